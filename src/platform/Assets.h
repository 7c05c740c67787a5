#pragma once

#include <QString>

#include <functional>

namespace platform {

class View;

// Creates views by name from builders registered at start; a name that is not registered gives
// nullptr and the caller goes on.
class Assets {
public:
    using Builder = std::function<View*()>;
    virtual ~Assets() = default;
    virtual void registerView(const QString& name, Builder builder) = 0;
    virtual bool has(const QString& name) const = 0;
    virtual View* create(const QString& name) const = 0;
};

} // namespace platform
