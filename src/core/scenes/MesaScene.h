#pragma once

#include "core/net/MesaNetDelegate.h"
#include "core/scenes/baseScene.h"

#include <QPointer>

namespace platform {
class Event;
}

// The table scene base that each family's table scene extends: the mediator between the family
// dealer and the table views, for the table the user joined. While set up it is the dealer's
// table delegate and the lobby shell shows the table view; it pops itself when the user leaves
// the table (also when a restart clears the table registry). The table frame's reactions to the
// dealer's calls come with the table frame.
class MesaScene : public baseScene, public MesaNetDelegate {
    Q_OBJECT
public:
    static constexpr auto TYPE = "MesaScene";

    explicit MesaScene(Mesa* mesa);

    void setUp(Juego* owner) override;
    void tearDown() override;

    Mesa* mesa() const override;
    // The family scene calls it when a match starts at the table; after such a table the
    // tear-down offers the rewarded video.
    void comenzarPartido();
    bool partidoComenzado() const { return partidoComenzado_; }

    void timerDelegate_showTurno(Jugador* jugador, int flag, int segundos) override;
    void timerDelegate_showDesconexion(Jugador* jugador, int segundos) override;
    void timerDelegate_showReconexion(Jugador* jugador, int segundos) override;
    void mesa_confirmarPartido(const QStringList& argumentos) override;
    void mesa_respuestaConfirmacionPartido(const QStringList& argumentos) override;
    void mesa_mostrarAnimacion(const QString& id, Jugador* emisor, Jugador* destino) override;
    void actualizarCliente() override;

protected:
    // The table's own events while the scene is set up; the base does nothing, the family
    // scenes react.
    virtual void alEntrarJugador(const platform::Event& e);
    virtual void alSalirJugador(const platform::Event& e);
    virtual void alCambiarEstado(const platform::Event& e);

private:
    void alDejarMesa(const platform::Event& e);
    void escucharMesa();

    QPointer<Mesa> mesa_;
    bool partidoComenzado_ = false;
};
