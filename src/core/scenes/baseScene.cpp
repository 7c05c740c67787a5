/*
 * Holds the owner from setUp to tearDown; through the QPointer, owner() also becomes null if the
 * game is destroyed earlier.
 */
#include "core/scenes/baseScene.h"

#include "core/Juego.h"
#include "platform/Log.h"

baseScene::baseScene(QString type) : type_(std::move(type)) {}

baseScene::~baseScene() = default;

Juego* baseScene::owner() const
{
    return owner_;
}

void baseScene::setUp(Juego* owner)
{
    owner_ = owner;
    qCDebug(lcStart) << "SETTING UP" << type_;
}

void baseScene::tearDown()
{
    qCDebug(lcStart) << "TEARING DOWN" << type_;
    owner_ = nullptr;
}
