#pragma once

#include "FakeLink.h"
#include "JuegoParticular/FactoryComun.h"
#include "core/Factory.h"
#include "core/net/NetDealer.h"

#include <QPointer>
#include <memory>

namespace testkit {

// A factory (the common one, or a family's) whose dealer, of the given class, talks over a fake
// link, kept in `link`.
template <class Base, class Dealer> class FactoryEnlaceFalsoDe : public Base {
public:
    QPointer<FakeLink> link;

protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override
    {
        auto l = std::make_unique<FakeLink>();
        link = l.get();
        return std::make_unique<Dealer>(std::move(l));
    }
};

// The common factory on a fake link.
using FactoryEnlaceFalso = FactoryEnlaceFalsoDe<FactoryComun, NetDealer>;

} // namespace testkit
