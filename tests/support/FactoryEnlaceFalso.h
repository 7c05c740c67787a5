#pragma once

#include "FakeLink.h"
#include "core/Factory.h"
#include "core/net/NetDealer.h"

#include <QPointer>
#include <memory>

namespace testkit {

// The common factory whose dealer talks over a fake link, kept in `link`.
class FactoryEnlaceFalso : public Factory {
public:
    QPointer<FakeLink> link;

protected:
    std::unique_ptr<NetDealer> nuevoNetDealer() override
    {
        auto l = std::make_unique<FakeLink>();
        link = l.get();
        return std::make_unique<NetDealer>(std::move(l));
    }
};

} // namespace testkit
