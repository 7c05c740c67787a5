#pragma once

#include <QString>

namespace platform {

// Base of every event the client dispatches; handlers downcast with as<T>().
class Event {
public:
    explicit Event(QString type) : type(std::move(type)) {}
    virtual ~Event() = default;

    template <class T> const T* as() const { return dynamic_cast<const T*>(this); }

    QString type;
};

} // namespace platform
