#pragma once

#include "platform/HostPage.h"

#include <QHash>
#include <QPointer>

namespace platform {

// The page callbacks by name, each with its owner; shared by the desktop page and its test fake.
class HostCallbacks {
public:
    void add(const QString& name, HostPage::Callback cb, const QObject* owner);
    void remove(const QString& name) { entries_.remove(name); }
    bool has(const QString& name) const;
    // Calls the callback of that name; false when there is none (or its owner is gone).
    bool invoke(const QString& name, const QString& payload);

private:
    struct Entry {
        HostPage::Callback cb;
        const QObject* ownerAddress = nullptr;
        QPointer<const QObject> owner;
        bool alive() const { return cb && !(ownerAddress && owner.isNull()); }
    };
    QHash<QString, Entry> entries_;
};

} // namespace platform
