#pragma once

#include "platform/Ads.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace testkit {

// Adverts driven by the test: calls are recorded, and notify() plays the facility's notices
// (Loaded makes the kind ready, as a real load would). init with an empty id is recorded but
// refused, like the real facility.
class FakeAds final : public platform::Ads {
public:
    struct Load {
        Kind kind;
        QString unitId;
    };

    void notify(Kind kind, Status status, int amount = 0);
    void setReady(Kind kind, bool on) { ready_[int(kind)] = on; }

    QStringList initIds; // every init call's publisher id
    QList<Load> loads;
    QList<Kind> shows;

    bool init(const QString& publisherId, Listener listener, const QObject* owner = nullptr) override;
    bool initialized() const override { return initialized_; }
    void load(Kind kind, const QString& unitId) override { loads.append(Load{kind, unitId}); }
    bool ready(Kind kind) const override { return ready_[int(kind)]; }
    void show(Kind kind) override;

private:
    bool initialized_ = false;
    bool ready_[2] = {false, false};
    Listener listener_;
    const QObject* ownerAddress_ = nullptr;
    QPointer<const QObject> owner_;
};

} // namespace testkit
