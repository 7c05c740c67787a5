#pragma once

#include "FactoryEnlaceFalso.h"
#include "MesaReal.h"
#include "ViewHelpers.h"
#include "model/registry/JugadoresOnline.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"

inline const QString& YO = testkit::USUARIO_MESA;

// A four-seat trick table of a game's factory and dealer with the real frame, table area and own
// hand, the dealer on a fake link, in English. The user sits at position 0, "201" to the right
// (seat 3), "202" opposite (seat 2) and "203" to the left (seat 4).
template <class Familia, class Dealer>
class MesaTrickReal : public testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>> {
protected:
    using Base = testkit::MesaReal<testkit::FactoryEnlaceFalsoDe<Familia, Dealer>>;
    using Base::frame;
    using Base::fx;
    using Base::link;
    using Base::llega;
    using typename Base::Fabrica;

    explicit MesaTrickReal(QString modo) : Base(std::move(modo), QStringLiteral("en")) {}

    // The four players at table "m1" with the option texts given; `conUsuario` false has the user
    // watch the table, with "204" in the user's place.
    void sentados(const QString& params, bool conUsuario = true)
    {
        llega("0", {"OK"});
        llega("37", {YO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
        llega("4", {"201", "Beto Ruiz", "2", "2", "202", "Carla", "2", "2", "203", "Dani", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "4", "0", "1", "2", params});
        if (conUsuario) {
            llega("23", {"m1", YO, "", "0", ""});
        } else {
            llega("27", {"m1"});
            llega("23", {"m1", "204", "", "0", ""});
        }
        for (int s = 1; s <= 3; ++s)
            llega("23", {"m1", QString::number(200 + s), "", QString::number(s), ""});
        // The lobby page slides away.
        fx.scheduler.advance(2000);
        link->clearSent();
    }
    // Sends and clears what went out since the last call.
    QStringList enviados()
    {
        QStringList r = link->sent();
        link->clearSent();
        return r;
    }
    static Jugador* jugador(const char* id) { return JugadoresOnline::getById(QLatin1String(id)); }
    LayoutParticularTrickGame* area() const
    {
        return qobject_cast<LayoutParticularTrickGame*>(frame()->layoutParticular());
    }
    TrickBaza* baza() const { return area()->trickBaza(); }
    static QString et(const char* clave) { return Idioma::getEtiqueta(QLatin1String(clave)); }
    // Visible on screen: the view and every ancestor.
    static bool visible(const platform::View* v) { return v && v->isVisible(); }
};
