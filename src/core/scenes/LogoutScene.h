#pragma once

#include "core/scenes/baseScene.h"
#include "platform/View.h"

#include <QPointer>

namespace platform {
class View;
}

// The goodbye scene: closes the connection, signs the user out of the social network and shows
// the goodbye view on the main view. `voluntario` says whether the user left through the lobby's
// exit; it is kept, not acted on.
class LogoutScene : public baseScene {
    Q_OBJECT
public:
    static constexpr auto TYPE = "LogoutScene";
    // The goodbye view's name in the asset library, and where it goes on the main view.
    static constexpr auto VISTA_DESPEDIDA = "Logout";
    static constexpr double X_VISTA = 375;
    static constexpr double Y_VISTA = 275;

    explicit LogoutScene(bool voluntario);

    void setUp(Juego* owner) override;
    void tearDown() override;

    bool voluntario() const { return voluntario_; }
    platform::View* view() const { return _view; }

private:
    bool voluntario_;
    QPointer<platform::View> _view;
};
