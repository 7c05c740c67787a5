#pragma once

#include "platform/SoftKeyboard.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace platform {

// The soft keyboard's listeners by owner, notified in the order they were added. A listener
// removed during a notice is not called by it.
class KeyboardListeners {
public:
    void add(const QObject* owner, SoftKeyboard::Listener listener);
    void remove(const QObject* owner);
    void notify(bool open);
    int count() const;

private:
    struct Entry {
        const QObject* ownerAddress = nullptr;
        QPointer<const QObject> owner;
        SoftKeyboard::Listener fn;
        bool removed = false;
        bool alive() const { return !removed && fn && !(ownerAddress && owner.isNull()); }
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace platform
