/*
 * Runs the scene stack and passes the dealer's connection notices on to the lobby shell. Every
 * scene change comes down to pushScene and popScene; going to login or logout empties the stack
 * first. Most notices look the shell up afresh in the display tree and are dropped when it is
 * absent, so none of them depends on a stored view.
 */
#include "core/Juego.h"

#include "core/Factory.h"
#include "core/RaizJuego.h"
#include "core/lobby/VistaLobby.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "core/scenes/LoginScene.h"
#include "core/scenes/LogoutScene.h"
#include "core/scenes/baseScene.h"
#include "platform/Log.h"
#include "platform/Stage.h"
#include "platform/View.h"

#include <QPointer>
#include <algorithm>

namespace {
constexpr auto NOMBRE_LOBBY = "lobby";
}

Juego::Juego(RaizJuego& root) : raiz_(root)
{
    // The order counts: the dealer is registered before instance() is used, and this game becomes
    // its delegate before the login scene is set up, so notices have a receiver by then.
    MesaRules::registerDefault();
    NetDealer::registerDefault();
    NetDealer::instance().setJuegoDelegate(this);
    gotoLogin();
}

Juego::~Juego()
{
    // Done here because plain destruction of the vector would delete the scenes without tearing
    // them down.
    dispose();
}

void Juego::pushScene(std::unique_ptr<baseScene> scene)
{
    if (!scene)
        return;
    // Taken before the move, which leaves `scene` null. The scene is already on the stack when
    // setUp runs, so scene() returns it from inside setUp.
    baseScene* s = scene.get();
    escenas_.push_back(std::move(scene));
    s->setUp(this);
}

void Juego::popScene()
{
    if (escenas_.empty())
        return;
    baseScene* arriba = escenas_.back().get();
    arriba->tearDown();
    // Take off the scene that was torn down, wherever its tear-down left it.
    const auto it =
        std::find_if(escenas_.begin(), escenas_.end(), [arriba](const auto& s) { return s.get() == arriba; });
    // The tear-down may itself have changed the stack; if it already removed this scene, nothing
    // is left to release.
    if (it == escenas_.end())
        return;
    // Ownership is given up before the erase, which would otherwise delete the scene on the spot.
    it->release()->deleteLater();
    escenas_.erase(it);
}

void Juego::swapScene(std::unique_ptr<baseScene> scene)
{
    // Tested before the pop, so a null replacement leaves the current scene in place.
    if (!scene)
        return;
    popScene();
    pushScene(std::move(scene));
}

void Juego::dispose()
{
    // The stack is tested again on each turn, so a scene pushed by another's tear-down is popped
    // too.
    while (!escenas_.empty())
        popScene();
}

void Juego::gotoLogin()
{
    dispose();
    pushScene(Factory::crearLoginScene());
}

void Juego::gotoLogout()
{
    dispose();
    pushScene(Factory::crearLogoutScene(false));
}

void Juego::reload()
{
    raiz_.reloadImpl(false);
}

baseScene* Juego::scene() const
{
    return escenas_.empty() ? nullptr : escenas_.back().get();
}

baseScene* Juego::sceneAt(int i) const
{
    // The range is checked before the cast, which would turn -1 into a huge index. With two
    // scenes, 0 is the bottom, 1 the top, and 2 gives null.
    return i >= 0 && i < numScenes() ? escenas_[size_t(i)].get() : nullptr;
}

QStringList Juego::tiposEscenas() const
{
    QStringList tipos;
    for (const auto& s : escenas_)
        tipos << s->type();
    return tipos;
}

platform::View* Juego::root() const
{
    return raiz_.vistaRaiz();
}

platform::Stage* Juego::stage() const
{
    return platform::Stage::of(root());
}

VistaLobby* Juego::lobbyUI() const
{
    platform::View* r = root();
    // The cast also gives null for a missing child or one of another class under that name, so
    // callers need a single test.
    return r ? dynamic_cast<VistaLobby*>(r->child(QLatin1String(NOMBRE_LOBBY))) : nullptr;
}

void Juego::srv_mantenimiento(bool enMantenimiento)
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->setCartelMantenimiento(enMantenimiento);
}

void Juego::error_invalidArgs()
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->informarFormatoIncorrecto();
}

void Juego::net_chatSuspendido(int dias)
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->avisoChatSuspendido(dias);
}

void Juego::error_problemasConexion()
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->informarProblemasConexion();
}

void Juego::conexionRestablecida()
{
    if (VistaLobby* lobby = lobbyUI())
        lobby->informarConexonRestablecida();
}

void Juego::error_willAltoNivel()
{
    VistaLobby* lobby = lobbyUI();
    if (!lobby)
        return;
    // The shell may outlive this game by a moment (a restart removes it later); the restart then
    // goes through whichever game is running.
    lobby->informarReconexionAltoNivel([juego = QPointer<Juego>(this)] {
        if (juego)
            juego->reload();
    });
}

void Juego::error_cantConnect()
{
    VistaLobby* lobby = lobbyUI();
    if (!lobby) {
        qCDebug(lcStart) << "cannot connect, no lobby shell to tell";
        return;
    }
    // The guarded pointer turns null once the game is destroyed, so a late callback does nothing.
    lobby->informarErrorConectar([juego = QPointer<Juego>(this)] {
        if (juego)
            juego->gotoLogout();
    });
}
