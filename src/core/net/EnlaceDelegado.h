#pragma once

#include <QObject>
#include <QPointer>

// One delegate link of the network dealer. A scene clears its link in its tear-down; when the
// delegate is also a QObject, a link whose object has been destroyed reads as not set as well, so
// a scene that went away without its tear-down is never called.
template <class T> class EnlaceDelegado {
public:
    void set(T* delegado)
    {
        ptr_ = delegado;
        objeto_ = dynamic_cast<QObject*>(delegado);
        vigilado_ = !objeto_.isNull();
    }
    T* get() const
    {
        if (vigilado_ && objeto_.isNull())
            return nullptr;
        return ptr_;
    }

private:
    T* ptr_ = nullptr;
    QPointer<QObject> objeto_;
    bool vigilado_ = false;
};
