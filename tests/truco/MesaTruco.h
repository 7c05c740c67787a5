#pragma once

#include "FactoryEnlaceFalso.h"
#include "MesaReal.h"
#include "ViewHelpers.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TrucoBaza.h"

namespace mesatruco {

inline const QString& YO = testkit::USUARIO_MESA;

} // namespace mesatruco

// A four-seat Truco table of a mode with the real frame, area, hand and panel, the family's
// dealer on a fake link. The user sits at position 0, the partner 202 at 2.
template <class Familia, class Dealer>
class MesaTruco : public testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>> {
protected:
    using Base = testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>>;
    using Base::frame;
    using Base::fx;
    using Base::link;
    using Base::llega;
    using typename Base::Fabrica;

    explicit MesaTruco(QString modo) : Base(std::move(modo), QStringLiteral("es"), QStringLiteral("Ana")) {}

    void avanzar(qint64 ms) { fx.scheduler.advance(ms); }

    // The user, two rivals and the partner seated; `beto` is the nickname of the rival at 1.
    void sentados(const QString& beto = QStringLiteral("Beto"))
    {
        llega("0", {"OK"});
        llega("37", {mesatruco::YO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2",
                     "1500", "30", "4", "1", "1"});
        llega("4", {"201", beto, "2", "2", "202", "Caro", "2", "2", "203", "Dani", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "4", "0", "1", "2", "0;30;0;1"});
        llega("23", {"m1", mesatruco::YO, "", "0", ""});
        for (int p = 1; p <= 3; ++p)
            llega("23", {"m1", QString::number(200 + p), "", QString::number(p), ""});
        avanzar(1000); // the lobby page has slid away from the table
        link->clearSent();
    }
    LayoutParticularTruco* area() const
    {
        return qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular());
    }
    ControlesTruco* panel() const { return area()->trucoBaza()->controles(); }
    QStringList enviados(const QString& code)
    {
        QStringList r = link->sent(code);
        link->clearSent();
        return r;
    }
};
