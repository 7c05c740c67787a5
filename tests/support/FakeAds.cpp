/*
 * Records calls and keeps a readiness flag per kind, which a Loaded notice sets and a show clears.
 */
#include "FakeAds.h"

namespace testkit {

bool FakeAds::init(const QString& publisherId, Listener listener, const QObject* owner)
{
    initIds.append(publisherId);
    if (publisherId.isEmpty())
        return false;
    initialized_ = true;
    listener_ = std::move(listener);
    // The raw address tells "no owner given" from "owner destroyed", since the QPointer is null in
    // both cases.
    ownerAddress_ = owner;
    owner_ = owner;
    return true;
}

void FakeAds::show(Kind kind)
{
    shows.append(kind);
    ready_[int(kind)] = false;
}

void FakeAds::notify(Kind kind, Status status, int amount)
{
    if (status == Status::Loaded)
        ready_[int(kind)] = true;
    if (listener_ && !(ownerAddress_ && owner_.isNull()))
        listener_(Notice{kind, status, amount});
}

} // namespace testkit
