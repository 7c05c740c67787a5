/*
 * Plays the advert cycle on scheduler timers: init stores the listener, load marks a kind ready,
 * and show uses up that readiness, covers the stage and reports the steps through notify. The
 * timers capture this object and are registered under it as owner, which lets the destructor
 * cancel them.
 */
#include "platform/DesktopAds.h"

#include "platform/Limits.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Stage.h"
#include "platform/View.h"

#include <QPainter>

namespace platform {

DesktopAds::DesktopAds(Scheduler& scheduler) : scheduler_(scheduler) {}

DesktopAds::~DesktopAds()
{
    // Cancelled first, because the pending functions hold a plain pointer to this object.
    scheduler_.cancelOwner(this);
    hidePlaceholder();
}

void DesktopAds::setStage(Stage* stage)
{
    stage_ = stage;
}

View* DesktopAds::placeholder() const
{
    return placeholder_.data();
}

void DesktopAds::showPlaceholder(Kind kind)
{
    // Keeps at most one placeholder alive, even when a second show starts before the first has
    // ended.
    hidePlaceholder();
    if (!stage_)
        return;
    const QRectF area(0, 0, stage_->stageWidth(), stage_->stageHeight());
    const QString label = kind == Kind::RewardedVideo ? QStringLiteral("Video") : QStringLiteral("Advert");
    auto* v = new View(QStringLiteral("desktopAdvert"));
    // The painter runs later, so it takes copies of the area and label.
    v->setPainter(area, [area, label](QPainter& p) {
        p.fillRect(area, QColor(0, 0, 0, 200));
        QFont font = p.font();
        font.setPixelSize(32);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(area, Qt::AlignCenter, label);
    });
    stage_->add(v, Layer::Notices);
    placeholder_ = v;
}

void DesktopAds::hidePlaceholder()
{
    if (View* v = placeholder_.data()) {
        // The member is cleared before the view is detached, so nothing reached from the removal
        // sees a placeholder that is on its way out.
        placeholder_ = nullptr;
        v->removeFromParent();
        v->deleteLater();
    }
}

bool DesktopAds::init(const QString& publisherId, Listener listener, const QObject* owner)
{
    // Only the first init with a non-empty id takes effect; later calls return false and leave the
    // first listener in place.
    if (publisherId.isEmpty() || initialized_)
        return false;
    qCDebug(lcMobile) << "ads (desktop): init";
    initialized_ = true;
    listener_ = std::move(listener);
    ownerAddress_ = owner;
    owner_ = owner;
    return true;
}

void DesktopAds::notify(Kind kind, Status status, int amount)
{
    // A null owner_ alone could mean that no owner was given or that it has died. The raw address,
    // which is only tested and never dereferenced, tells the two apart: the listener is silenced
    // only in the second case.
    if (listener_ && !(ownerAddress_ && owner_.isNull()))
        listener_(Notice{kind, status, amount});
}

void DesktopAds::load(Kind kind, const QString& unitId)
{
    if (!initialized_)
        return;
    qCDebug(lcMobile) << "ads (desktop): load" << int(kind) << unitId;
    scheduler_.callLater(
        0,
        [this, kind] {
            ready_[int(kind)] = true;
            notify(kind, Status::Loaded);
        },
        this);
}

void DesktopAds::show(Kind kind)
{
    if (!initialized_ || !ready_[int(kind)])
        return;
    qCDebug(lcMobile) << "ads (desktop): show" << int(kind);
    // One load pays for one show; another show of this kind does nothing until a new load
    // completes.
    ready_[int(kind)] = false;
    showPlaceholder(kind);
    scheduler_.callLater(
        0, [this, kind] { notify(kind, Status::Shown); }, this);
    scheduler_.callLater(
        limits::DESKTOP_AD_SHOW_MS,
        [this, kind] {
            hidePlaceholder();
            // The reward is reported before Closed, so a listener has it by the time the advert
            // ends.
            if (kind == Kind::RewardedVideo)
                notify(kind, Status::Rewarded, limits::DESKTOP_AD_REWARD);
            notify(kind, Status::Closed);
        },
        this);
}

} // namespace platform
