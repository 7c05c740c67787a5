#pragma once

#include "core/net/MesaNetDelegate.h"
#include "core/scenes/baseScene.h"

#include <QPointer>

class VistaLobby;
class VistaMesa;
namespace platform {
class Event;
}

// The table scene base that each family's table scene extends: the mediator between the family
// dealer and the table views, for the table the user joined or watches. While set up it is the
// table frame's delegate and the dealer's table delegate, and the lobby shell shows the table
// view; it pops itself when the user leaves the table (also when a restart clears the table
// registry). It holds no game logic and no timers.
class MesaScene : public baseScene, public MesaNetDelegate {
    Q_OBJECT
public:
    static constexpr auto TYPE = "MesaScene";
    // The hosting page's function that publishes a result on the web build.
    static constexpr auto FUNCION_PUBLICAR = "publicarDesdeCliente";

    explicit MesaScene(Mesa* mesa);

    Mesa* mesa() const override;
    // Links the frame, shows the table view, then takes the dealer's table messages: in that order
    // no turn message reaches a frame that is not set up.
    void setUp(Juego* owner) override;
    // Family scenes unlink their own views and dealer first and call this last.
    void tearDown() override;

    // The user's answers and gifts, from the frame, its panels and windows.
    virtual void mesaLayout_confirmarPartido(bool acepta);
    virtual void mesaLayout_enviarAnimacion(const QString& animacion, Jugador* destino);
    virtual void mesaLayout_activarAnimaciones(bool on);
    // Shares a result; on the web build the hosting page also gets the four values, as arguments.
    virtual void FBPublish(const QString& imagen, const QString& descripcion, const QString& caption,
                           int tipo);

    void timerDelegate_showTurno(Jugador* jugador, int flag, int segundos) override;
    void timerDelegate_showDesconexion(Jugador* jugador, int segundos) override;
    void timerDelegate_showReconexion(Jugador* jugador, int segundos) override;
    void mesa_confirmarPartido(const QStringList& argumentos) override;
    void mesa_respuestaConfirmacionPartido(const QStringList& argumentos) override;
    // The own hand calls it when it deals: after such a table the tear-down offers the rewarded
    // video.
    virtual void comenzarPartido();
    bool shouldShowVideo() const { return _shouldShowVideo; }
    void mesa_mostrarAnimacion(const QString& id, Jugador* emisor, Jugador* destino) override;
    // The lobby shell of the owning stack; none while the scene is not set up.
    VistaLobby* lobbyUI() const;
    // The lobby shell's table frame; none without a shell or frame.
    VistaMesa* mesaLayout() const;
    // The label of the key in the user's error balloon.
    virtual void showError(const QString& clave);
    void actualizarCliente() override;

protected:
    // The user's left-table event: the scene pops itself while it has an owner.
    virtual void onUsuarioLeave(const platform::Event& e);
    // The table's own events while the scene is set up (after the frame's reaction); the base does
    // nothing, the family scenes react.
    virtual void onJoinJugador(const platform::Event& e);
    virtual void onLeaveJugador(const platform::Event& e);
    virtual void onStateChange(const platform::Event& e);

private:
    void escucharMesa();

    QPointer<Mesa> mesa_;
    bool _shouldShowVideo = false;
};
