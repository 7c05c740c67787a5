#pragma once

#include "platform/Ads.h"

#include <QObject>
#include <QPointer>

namespace platform {

class Scheduler;
class Stage;
class View;

// Adverts on the desktop: the facility behaves like the real one so the client's flow runs. A
// load completes on the next scheduler tick; a show reports Shown on the next tick and,
// limits::DESKTOP_AD_SHOW_MS later, Rewarded (videos, with limits::DESKTOP_AD_REWARD) and Closed.
// With a stage set, a placeholder covers it while the "advert" is on. The scheduler must outlive
// this object.
class DesktopAds final : public QObject, public Ads {
    Q_OBJECT
public:
    explicit DesktopAds(Scheduler& scheduler);
    ~DesktopAds() override;

    bool init(const QString& publisherId, Listener listener, const QObject* owner = nullptr) override;
    bool initialized() const override { return initialized_; }
    void load(Kind kind, const QString& unitId) override;
    bool ready(Kind kind) const override { return ready_[int(kind)]; }
    void show(Kind kind) override;
    // Where the placeholder is shown (none: nothing is shown).
    void setStage(Stage* stage);
    View* placeholder() const;

private:
    void notify(Kind kind, Status status, int amount = 0);
    void showPlaceholder(Kind kind);
    void hidePlaceholder();

    Scheduler& scheduler_;
    bool initialized_ = false;
    bool ready_[2] = {false, false};
    Listener listener_;
    const QObject* ownerAddress_ = nullptr;
    QPointer<const QObject> owner_;
    QPointer<Stage> stage_;
    QPointer<View> placeholder_;
};

} // namespace platform
