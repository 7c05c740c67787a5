#include "core/scenes/LogoutScene.h"

#include "config/air/Facebook.h"
#include "core/Juego.h"
#include "core/net/NetDealer.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/View.h"

LogoutScene::LogoutScene(bool voluntario) : baseScene(QString::fromLatin1(TYPE)), voluntario_(voluntario) {}

void LogoutScene::setUp(Juego* owner)
{
    baseScene::setUp(owner);
    // A closing notice raised here (the running game opens its cannot-connect window) is handled
    // before the goodbye view goes on, so the view lies above that window.
    if (NetDealer::hayInstancia())
        NetDealer::instance().Logout();
    Facebook::logout();
    platform::View* root = owner ? owner->root() : nullptr;
    if (!root)
        return;
    _view = platform::Services::assets().create(QLatin1String(VISTA_DESPEDIDA));
    if (!_view) {
        qCDebug(lcStart) << "no goodbye view in the asset library";
        return;
    }
    _view->setPos(X_VISTA, Y_VISTA);
    root->addChild(_view);
}

void LogoutScene::tearDown()
{
    if (_view) {
        // The view's own button may be what started this tear-down.
        _view->removeFromParent();
        _view->deleteLater();
        _view = nullptr;
    }
    baseScene::tearDown();
}
