/*
 * Serves scripted HTTP replies: get and post both go through add, which records the request, then
 * either schedules the table's answer or parks the callback in pending_ until reply picks it. Both
 * ways end in deliver, which marks the request answered and runs the callback. A Pending refers to
 * its request by index into requests_, since appending may move the elements.
 */
#include "FakeHttp.h"

namespace testkit {

using platform::HttpReply;

QString FakeHttp::Request::field(const QString& name) const
{
    for (const auto& [n, v] : fields)
        if (n == name)
            return v;
    return {};
}

FakeHttp::FakeHttp(platform::Scheduler& scheduler) : scheduler_(scheduler) {}

FakeHttp::~FakeHttp()
{
    scheduler_.cancelOwner(this);
}

const HttpReply* FakeHttp::lookup(const QString& url) const
{
    if (auto it = table_.constFind(url); it != table_.constEnd())
        return &*it;
    for (auto it = table_.constBegin(); it != table_.constEnd(); ++it)
        if (it.key().endsWith(QLatin1Char('*')) && url.startsWith(it.key().chopped(1)))
            return &*it;
    return nullptr;
}

void FakeHttp::add(Request r, Callback cb, const QObject* owner)
{
    // Taken before r is moved from on the next line.
    const QString url = r.url.toString();
    requests_.append(std::move(r));
    // The owner goes in twice: the plain address tells whether one was given, the QPointer whether
    // it still lives.
    Pending p{int(requests_.size() - 1), std::move(cb), owner, owner};
    if (const HttpReply* reply = lookup(url)) {
        // The reply is copied at request time, so later changes to table_ don't affect it.
        scheduler_.callLater(
            0, [this, p, answer = *reply] { deliver(p, answer); }, this);
        return;
    }
    pending_.append(std::move(p));
}

void FakeHttp::deliver(Pending p, const HttpReply& reply)
{
    requests_[p.index].answered = true;
    if (p.cb && !(p.ownerAddress && p.owner.isNull()))
        p.cb(reply);
}

bool FakeHttp::reply(const QString& url, const HttpReply& reply)
{
    for (qsizetype i = 0; i < pending_.size(); ++i) {
        if (url.isEmpty() || requests_[pending_[i].index].url.toString() == url) {
            // Removed before the callback runs, so a callback that makes new requests finds the
            // list already consistent.
            Pending p = pending_.takeAt(i);
            deliver(std::move(p), reply);
            return true;
        }
    }
    return false;
}

QList<FakeHttp::Request> FakeHttp::requestsTo(const QString& url) const
{
    QList<Request> out;
    for (const auto& r : requests_)
        if (r.url.toString() == url)
            out.append(r);
    return out;
}

int FakeHttp::pendingCount() const
{
    return int(pending_.size());
}

void FakeHttp::get(const QUrl& url, Callback cb, const QObject* owner, const platform::HttpLimits& limits)
{
    add(Request{QStringLiteral("GET"), url, {}, limits}, std::move(cb), owner);
}

void FakeHttp::post(const QUrl& url, const platform::FormFields& fields, Callback cb, const QObject* owner,
                    const platform::HttpLimits& limits)
{
    add(Request{QStringLiteral("POST"), url, fields, limits}, std::move(cb), owner);
}

} // namespace testkit
