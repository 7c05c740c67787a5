#pragma once

#include "../rumy/MesaRumyReal.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaLayout.h"

inline const QString& YO = USUARIO;

// A Conga-family table of the given factory and dealer with the real frame, table area and own
// hand, the dealer on a fake link: the user (100) and Beto (201) seated at the two-seat table "m1".
template <class Familia, class Dealer> class MesaCongaReal : public MesaRumyReal<Familia, Dealer> {
protected:
    using Base = MesaRumyReal<Familia, Dealer>;
    using Base::fx;
    using Base::link;
    using Base::llega;
    using Base::raiz;

    explicit MesaCongaReal(QString modo) : Base(std::move(modo)) {}

    void sentados(const QString& params = QStringLiteral("0;100;1;2"))
    {
        llega("0", {"OK"});
        llega("37", {YO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
        llega("4", {"201", "Beto Ruiz", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "2", "0", "1", "2", params});
        llega("23", {"m1", YO, "", "0", ""});
        llega("23", {"m1", "201", "", "1", ""});
        link->clearSent();
    }
    // Deals and lets the reveal and the sort end.
    void repartir(const QStringList& cartas)
    {
        llega("1006", cartas);
        fx.scheduler.advance(8000);
    }
    LayoutJuegoGral* frame() const { return Base::frame(); }
    CongaLayout* area() const { return dynamic_cast<CongaLayout*>(frame()->layoutParticular()); }
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : area()->bazaPropia()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->toString();
        return r;
    }
};
