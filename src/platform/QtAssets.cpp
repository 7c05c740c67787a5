/*
 * Keeps two tables keyed by name, one of functions that build views and one of shared art, and
 * fills the art table during construction. Views come only from registerView, and each create call
 * runs the stored builder again. A later registration under the same name replaces the earlier one
 * in either table.
 */
#include "platform/QtAssets.h"

#include "platform/Art.h"
#include "platform/CardArt.h"
#include "platform/Log.h"
#include "platform/PackagedResources.h"
#include "platform/View.h"

#include <QDirIterator>
#include <QFileInfo>

namespace platform {

QtAssets::QtAssets()
{
    // Runs before the walk over ":/art", which can list only resources registered by then.
    initPackagedResources();
    for (auto& a : CardArt::all())
        registerArt(a);
    // Our SVG art: ":/art/<name>.svg" is the art "<name>".
    QDirIterator it(QStringLiteral(":/art"), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts the six characters of ":/art/" and then the four of ".svg", so ":/art/ui/ok.svg"
        // becomes "ui/ok": a subfolder stays in the name.
        QString name = path.mid(6);
        name.chop(4);
        if (auto a = Art::fromSvg(name, path))
            registerArt(a);
        else
            qCDebug(lcPlatform) << "unreadable art" << path;
    }
}

void QtAssets::registerView(const QString& name, Builder builder)
{
    if (builder)
        builders_.insert(name, std::move(builder));
}

bool QtAssets::has(const QString& name) const
{
    return builders_.contains(name);
}

View* QtAssets::create(const QString& name) const
{
    auto it = builders_.constFind(name);
    if (it == builders_.cend()) {
        qCDebug(lcPlatform) << "no view named" << name << "in the asset library";
        return nullptr;
    }
    return (*it)();
}

void QtAssets::registerArt(std::shared_ptr<const Art> art)
{
    if (art)
        art_.insert(art->name(), std::move(art));
}

bool QtAssets::hasArt(const QString& name) const
{
    return art_.contains(name);
}

std::shared_ptr<const Art> QtAssets::art(const QString& name) const
{
    // An unknown name gives a null pointer.
    return art_.value(name);
}

} // namespace platform
