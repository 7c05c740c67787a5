#pragma once

#include "platform/Assets.h"

#include <QHash>

namespace platform {

// The asset library of the running client: starts with our art (every card face, back and tile
// of CardArt, and the SVG art packaged under :/art/) and takes the views the client registers.
class QtAssets final : public Assets {
public:
    QtAssets();

    void registerView(const QString& name, Builder builder) override;
    bool has(const QString& name) const override;
    View* create(const QString& name) const override;

    void registerArt(std::shared_ptr<const Art> art) override;
    bool hasArt(const QString& name) const override;
    std::shared_ptr<const Art> art(const QString& name) const override;

private:
    QHash<QString, Builder> builders_;
    QHash<QString, std::shared_ptr<const Art>> art_;
};

} // namespace platform
