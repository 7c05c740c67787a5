#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform {

class Art;
class View;

// The client's library of named views and art. Views are created by name from builders
// registered at start; art (card faces, backs, tiles, icons, backgrounds) is drawn by us. A name
// that is not in the library gives nullptr (with one debug line) and the caller goes on.
class Assets {
public:
    using Builder = std::function<View*()>;
    virtual ~Assets() = default;

    virtual void registerView(const QString& name, Builder builder) = 0;
    virtual bool has(const QString& name) const = 0;
    // A new view, owned by the caller; nullptr for an unknown name.
    virtual View* create(const QString& name) const = 0;
    template <class T> T* createAs(const QString& name) const
    {
        View* v = create(name);
        T* t = dynamic_cast<T*>(v);
        if (v && !t)
            deleteView(v);
        return t;
    }

    virtual void registerArt(std::shared_ptr<const Art> art) = 0;
    virtual bool hasArt(const QString& name) const = 0;
    // nullptr for an unknown name.
    virtual std::shared_ptr<const Art> art(const QString& name) const = 0;

private:
    static void deleteView(View* v);
};

} // namespace platform
