#pragma once

#include "FactoryEnlaceFalso.h"
#include "MesaReal.h"
#include "acedouce/AceDouceDealer.h"
#include "acedouce/AceDouceFactory.h"
#include "acedouce/AceDouceMesaScene.h"
#include "acedouce/UI/AceDouceBaza.h"
#include "acedouce/UI/AceDouceLayout.h"

inline const QString& YO_A2 = testkit::USUARIO_MESA;

// An Ace-Deuce client with the real frame, table area and hand slot, its dealer on a fake link.
class MesaA2 : public testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<AceDouceFactory, AceDouceDealer>> {
protected:
    MesaA2() : MesaReal(QStringLiteral("acedouce"), QStringLiteral("es"), QStringLiteral("Ana")) {}

    // The user (balance `saldo`) and two others at the six-seat table "m1" of stake 100.
    void sentados(const QString& saldo = QStringLiteral("1000"))
    {
        llega("0", {"OK"});
        llega("37", {YO_A2, "-", "Perez", "1990-01-01", "F", saldo, "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
        llega("4", {"201", "Beto", "2", "2"});
        llega("4", {"202", "Carla", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "100", "-", "6", "0", "1", "2", "0"});
        llega("23", {"m1", YO_A2, "", "0", ""});
        llega("23", {"m1", "201", "", "1", ""});
        llega("23", {"m1", "202", "", "3", ""});
        // The shell's change from the lobby to the table view ends.
        fx.scheduler.advance(1000);
        link->clearSent();
    }
    AceDouceLayout* area() const { return dynamic_cast<AceDouceLayout*>(frame()->layoutParticular()); }
    AceDouceBaza* baza() const { return area() ? area()->A2Baza() : nullptr; }
};
