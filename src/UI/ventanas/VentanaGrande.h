#pragma once

#include "platform/View.h"

class BotonSimple;
class TurnoJugador;
namespace platform {
class TextField;
}

// The large notice: a title, a subtitle and a footer about a state of the game. Type 0: a
// player at the table is trying to reconnect; a countdown runs and the notice closes itself
// when it ends. Type 1: the user's chat is suspended, with the days left and a close button.
// Its texts are written once; it keeps them when the language changes.
class VentanaGrande : public platform::View {
public:
    static constexpr int DESCONEXION_JUGADOR_MESA = 0;
    static constexpr int AVISO_CHAT_SUSPENDIDO = 1;

    static QRectF panel();

    explicit VentanaGrande(const QString& name = QStringLiteral("ventanaGrande"),
                           platform::View* parent = nullptr);

    // Fills the notice for the type: the disconnected player's nickname and the seconds of the
    // countdown (type 0), or the days of suspension left (type 1). Call it once, before adding.
    void setearTipoVentana(int tipo, const QString& nick = {}, int n = 0);
    int tipoVentana() const { return tipoVentana_; }
    void setIdJugador(const QString& id) { idJugadorAsociado_ = id; }
    QString getIdJugador() const { return idJugadorAsociado_; }
    // Stops the countdown and takes the notice off its view (deleting it later).
    void cerrarVentana();

    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* subtitulo() const { return subtitulo_; }
    platform::TextField* pie() const { return pie_; }
    platform::View* fondo() const { return fondo_; }
    TurnoJugador* countdown() const { return countdown_; }
    platform::View* iconoChatSuspendido() const { return icono_; }
    BotonSimple* botonCerrar() const { return botonCerrar_; }

private:
    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* subtitulo_ = nullptr;
    platform::TextField* pie_ = nullptr;
    TurnoJugador* countdown_ = nullptr;
    platform::View* icono_ = nullptr;
    BotonSimple* botonCerrar_ = nullptr;
    QString idJugadorAsociado_;
    int tipoVentana_ = -1;
    bool cerrada_ = false;
};
