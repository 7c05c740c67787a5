#pragma once

#include <QString>

namespace platform {
class View;
}

// What the running game needs of the main view that made it: the view itself (its children
// "login" and "lobby" are the login view and the lobby shell) and the restart in place.
class RaizJuego {
public:
    virtual ~RaizJuego() = default;

    virtual platform::View* vistaRaiz() = 0;
    // Restarts the client in place; `completo` also runs the installed app's social login again.
    virtual void reloadImpl(bool completo) = 0;
    // The room becomes the current one and the client restarts in place; false for a room the
    // room list does not hold.
    virtual bool gotoSala(const QString& sala) = 0;
};
