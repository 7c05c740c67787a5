#pragma once

#include "ClienteConfigurado.h"
#include "FactoryEnlaceFalso.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "MesaReal.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/GloboDialogo.h"
#include "ViewHelpers.h"
#include "conga/CongaDealer.h"
#include "conga/CongaFactory.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/UI/MesaAuxiliarRummy.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

inline const QString& YO = testkit::USUARIO_MESA;

// A Conga-family table of the given factory and dealer with the real frame, table area and own
// hand, the dealer on a fake link (or a factory of its own on it): the user (100) and Beto (201)
// seated at the two-seat table "m1".
template <class Familia, class Dealer, class FabricaDe = testkit::FactoryEnlaceFalsoDe<Familia, Dealer>>
class MesaConga : public testkit::MesaReal<FabricaDe> {
protected:
    using Base = testkit::MesaReal<FabricaDe>;
    using Base::frame;
    using Base::fx;
    using Base::juego;
    using Base::link;
    using Base::llega;
    using Base::raiz;

    explicit MesaConga(QString modo) : Base(std::move(modo)) {}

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

// The Conga hand with its meld matrix, release and cut steps in reach of the tests.
class CongaBazaAbierta : public CongaBaza {
public:
    using CongaBaza::_cartaDRAG;
    using CongaBaza::_cartaDRAG_ID;
    using CongaBaza::CongaBaza;
    using CongaBaza::desplegarJuegosMatriz;
    using CongaBaza::juegosDe;
    using CongaBaza::mouseUp;
    using CongaBaza::TURNO_COLOCAR;
};

// The factory of a Conga-family table on the fake link, making the open hand.
template <class Familia, class Dealer>
class FabricaConga : public testkit::FactoryEnlaceFalsoDe<Familia, Dealer> {
protected:
    BazaPropiaParticularJuego* nuevaBaza() override { return new CongaBazaAbierta(); }
};

// The Conga table with the open hand: up to four seats, the deal as short texts, the melds.
template <class Familia = CongaFactory, class Dealer = CongaDealer>
class MesaCongaReal : public MesaConga<Familia, Dealer, FabricaConga<Familia, Dealer>> {
protected:
    using Base = MesaConga<Familia, Dealer, FabricaConga<Familia, Dealer>>;
    using Base::area;
    using Base::frame;
    using Base::fx;
    using Base::link;
    using Base::llega;

    explicit MesaCongaReal(QString modo = QStringLiteral("conga")) : Base(std::move(modo)) {}

    void advance(int ms) { fx.scheduler.advance(ms); }

    // The user at seat 0 of table "m1" with `asientos` seats, the others (201, 202, 203) after.
    void sentados(int asientos = 2)
    {
        llega("0", {"OK"});
        llega("37", {YO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
        const QStringList nombres{"Beto Ruiz", "Carla Sosa", "Dario Paz"};
        for (int i = 0; i < asientos - 1; ++i)
            llega("4", {QString::number(201 + i), nombres[i], "2", "2"});
        llega("12",
              {"m1", "1", "0", "-", "-", "2000", "-", QString::number(asientos), "0", "1", "2", "0;50;1;2"});
        llega("23", {"m1", YO, "", "0", ""});
        for (int i = 0; i < asientos - 1; ++i)
            llega("23", {"m1", QString::number(201 + i), "", QString::number(i + 1), ""});
        link->clearSent();
    }
    // The deal of these cards ("O1 O2 E12"), revealed and enabled.
    void reparto(const QString& cartas)
    {
        QStringList args;
        for (const QString& c : cartas.split(u' ', Qt::SkipEmptyParts))
            args << c.left(1) << c.mid(1) << "0";
        llega("1006", args);
        advance(300 * (int(args.size()) / 3 + 2) + 1000);
        link->clearSent();
    }

    CongaBazaAbierta* baza() const { return dynamic_cast<CongaBazaAbierta*>(area()->congaBaza()); }
    MazoConga* mazo() const { return baza()->mazoConga(); }
    // The hand card showing that card ("O1"), or none.
    CartaJuego* carta(const QString& c) const { return baza()->getCarta(Carta(c.mid(1), c.left(1), "0")); }
    static QString texto(const CartaJuego* c)
    {
        return c && c->carta() ? c->palo() + c->valor() : QStringLiteral("-");
    }
    // The cards shown by a list of sprites, "O1 O2".
    static QString textos(const QList<QPointer<CartaJuego>>& cs)
    {
        QStringList r;
        for (const auto& c : cs)
            r << texto(c);
        return r.join(u' ');
    }
    QString mano() const { return textos(baza()->listaCartasMano); }
    QList<JuegoBuraco*>& juegos(int puesto) const { return baza()->juegosDe(puesto); }
    // Locks the cards and clicks the own-meld area; the server then answers the check.
    void privado(int numero, bool valido, const QString& cartas)
    {
        QStringList args{QString::number(numero), valido ? "1" : "0"};
        for (const QString& c : cartas.split(u' ')) {
            carta(c)->lock();
            args << c.left(1) << c.mid(1) << "0";
        }
        testkit::click(baza()->fondoJuegosPropios());
        llega("1016", args);
        link->clearSent();
    }
    void bloquear(std::initializer_list<const char*> cs)
    {
        for (const char* c : cs)
            carta(QLatin1String(c))->lock();
    }
};
