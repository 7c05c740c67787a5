#pragma once

#include "FactoryEnlaceFalso.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "MesaReal.h"
#include "UI/mesa/CartaJuego.h"
#include "ViewHelpers.h"
#include "rumy/RumyDealer.h"

inline const QString& USUARIO = testkit::USUARIO_MESA;

// A rummy table of the given family factory with the real frame, table area and own hand, its
// dealer on a fake link, for the game mode given. Another family passes its dealer, or a factory
// of its own on the fake link.
template <class Familia, class Dealer = RumyDealer,
          class FabricaDe = testkit::FactoryEnlaceFalsoDe<Familia, Dealer>>
class MesaRumyReal : public testkit::MesaReal<FabricaDe> {
protected:
    using Base = testkit::MesaReal<FabricaDe>;
    using Base::frame;
    using Base::link;
    using Base::llega;
    using typename Base::Fabrica;

    explicit MesaRumyReal(QString modo) : Base(std::move(modo)) {}

    // The user and Beto seated at the two-seat Buraco table "m1".
    void sentados()
    {
        llega("0", {"OK"});
        llega("37", {USUARIO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500",
                     "30", "4", "1", "1"});
        llega("4", {"201", "Beto Ruiz", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "2", "0", "1", "2", "0;2000;1;0;1;1"});
        llega("23", {"m1", USUARIO, "", "0", ""});
        llega("23", {"m1", "201", "", "1", ""});
        link->clearSent();
    }
    LayoutParticularJuego* area() const { return frame()->layoutParticular(); }
    BazaPropiaParticularJuego* baza() const { return area()->bazaPropia(); }
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : baza()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->toString();
        return r;
    }
};
