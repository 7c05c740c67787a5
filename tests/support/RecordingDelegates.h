#pragma once

#include "core/net/JuegoNetDelegate.h"
#include "core/net/LobbyNetDelegate.h"
#include "core/net/LoginNetDelegate.h"
#include "core/net/MesaNetDelegate.h"
#include "model/Mesa.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace testkit {

// Stands in for the running game and the login, lobby and table scenes as the network dealer's
// delegates, writing every call into one ordered log as "call" or "call:arg,arg" (players by id,
// none as "-"). attach() sets it as all four delegates of a dealer.
class RecordingDelegates : public QObject,
                           public JuegoNetDelegate,
                           public LoginNetDelegate,
                           public LobbyNetDelegate,
                           public MesaNetDelegate {
    Q_OBJECT
public:
    template <class Dealer> void attach(Dealer& d)
    {
        d.setJuegoDelegate(this);
        d.setLoginDelegate(this);
        d.setLobbyDelegate(this);
        d.setMesaDelegate(this);
    }

    QStringList calls;
    QPointer<Mesa> mesaMostrada;

    // JuegoNetDelegate
    void srv_mantenimiento(bool on) override;
    void gotoLogout() override;
    void error_invalidArgs() override;
    void net_chatSuspendido(int dias) override;
    void error_problemasConexion() override;
    void conexionRestablecida() override;
    void error_willAltoNivel() override;
    void error_cantConnect() override;
    // LoginNetDelegate
    void doLogin() override;
    void esReconexion() override;
    void error_login(const QString& errorText) override;
    // LobbyNetDelegate
    void error_IntegrarMesa(const QString& errorText) override;
    void error_CrearMesa(const QString& errorText) override;
    void error_cambiarNick(const QString& errorText) override;
    void exitoCambioNick() override;
    void habilitarCambioNick() override;
    void net_BusquedaReady(const QList<Jugador*>& jugadores) override;
    // MesaNetDelegate
    Mesa* mesa() const override { return mesaMostrada; }
    void timerDelegate_showTurno(Jugador* jugador, int flag, int segundos) override;
    void timerDelegate_showDesconexion(Jugador* jugador, int segundos) override;
    void timerDelegate_showReconexion(Jugador* jugador, int segundos) override;
    void mesa_confirmarPartido(const QStringList& argumentos) override;
    void mesa_respuestaConfirmacionPartido(const QStringList& argumentos) override;
    void mesa_mostrarAnimacion(const QString& id, Jugador* emisor, Jugador* destino) override;
    void actualizarCliente() override;

private:
    void log(const QString& call, const QStringList& args = {});
};

} // namespace testkit
