#pragma once

#include "ClienteConfigurado.h"
#include "FakeLink.h"
#include "ReinicioCliente.h"
#include "core/net/NetDealer.h"

#include <memory>

namespace testkit {

// A fresh client with the user "100" ("Yo") configured and a family's dealer, of the given class,
// registered on a new fake link, kept in `link`. Returns the dealer.
template <class Dealer> Dealer* dealerEnlaceFalso(FakeLink*& link)
{
    reiniciarCliente();
    configurarCliente({{"idJugadorWeb", QStringLiteral("100")}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}});
    auto l = std::make_unique<FakeLink>();
    link = l.get();
    auto d = std::make_unique<Dealer>(std::move(l));
    Dealer* r = d.get();
    NetDealer::registerNetDealer(std::move(d));
    return r;
}

} // namespace testkit
