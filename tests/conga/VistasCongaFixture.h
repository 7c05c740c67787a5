/*
 * Builds a conga hand, its deck and its table area on a stage with no server behind them, so that
 * tests can deal, click and read back what the hand asks for. SetUp goes from the client's options
 * to the factory and rules, then to the table, and last to the area, because the area's set-up
 * relies on all of them. The hand comes from the registered factory and is fetched from the area,
 * and the deck from the hand. Requests end in the recording scene, from which the helpers take
 * them as plain strings.
 */
#pragma once

#include "EscenaGrabadora.h"
#include "RecordingSound.h"
#include "ReinicioCliente.h"
#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "UI/mesa/CartaJuego.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Usuario.h"
#include "conga/CongaFactory.h"
#include "conga/CongaRules.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>

// The conga hand with its protected steps open to the tests.
class BazaAbierta : public CongaBaza {
public:
    using CongaBaza::clickCartaPozoDescartar;
    using CongaBaza::habilitarCartasDelay;
    using CongaBaza::mouseUp;
    using CongaBaza::reacomodarCartas;
};

// Makes the hand a BazaAbierta, which is what allows SetUp to cast congaBaza() with static_cast.
// With another factory registered that cast would be undefined behaviour.
class FabricaPrueba : public CongaFactory {
protected:
    BazaPropiaParticularJuego* nuevaBaza() override { return new BazaAbierta(); }
};

// A conga table area whose players sit at the seats the test gives, each seat view at a point
// of its own.
class AreaConga : public CongaLayout {
public:
    QHash<const Jugador*, int> puestos;
    int puestoDe(Jugador* j) const override { return puestos.value(j, 0); }
    std::optional<QPointF> sitioPuesto(Jugador* j) const override
    {
        // A player not in puestos counts as seat 0, and seats 0 and 1 have no point. Seat 3 gives
        // (300, 40).
        const int p = puestoDe(j);
        if (p < 2)
            return std::nullopt;
        return QPointF(100.0 * p, 40);
    }
};

// The conga factory and rules, the Spanish texts, a 3-seat table with jokers and 2 re-entries,
// and a conga table area on the stage linked to a recording scene.
class VistasCongaTest : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        platform::Services::setSound(std::make_unique<testkit::RecordingSound>());
        Opciones::setIsApp(false);
        QVariantMap vars{{"idJugadorWeb", "1"},
                         {"nickWeb", "Ana Maria"},
                         {"passwordWeb", "pw"},
                         {"idiomaWeb", "es"},
                         {"modalidadWeb", "conga"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        scheduler().flush();
        Factory::registerFactory(std::make_unique<FabricaPrueba>());
        MesaRules::registerRules(std::make_unique<CongaRules>());
        mesa.setMaxJugadores(3);
        mesa.setParams({"0", "100", "1", "2"});
        escena = std::make_unique<EscenaGrabadora>(&mesa);
        area = new AreaConga();
        // One player more than the table's three seats gets a place, numbered from 1: jugadores[0]
        // is at seat 1 and has no point, jugadores[3] is at seat 4 with the point (400, 40).
        for (int i = 0; i < 4; ++i)
            area->puestos.insert(&jugadores[i], i + 1);
        stage().add(area, platform::Layer::Cards);
        area->setUp(&mesa);
        area->setCongaGameDelegate(escena.get());
        baza = static_cast<BazaAbierta*>(area->congaBaza());
        mazo = baza->mazoConga();
    }
    void TearDown() override
    {
        // The area goes before the scene because it was given a raw pointer to it as its delegate.
        // The deferred deletes are then delivered by hand, since no event loop runs here to do it.
        delete area;
        escena.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testkit::reiniciarCliente();
        platform::Services::setSound(nullptr);
    }
    static QList<Carta> cartas(std::initializer_list<const char*> vs, const char* palo = "O")
    {
        QList<Carta> r;
        for (const char* v : vs)
            r << Carta(QLatin1String(v), QLatin1String(palo));
        return r;
    }
    // Deals and lets the reveal end.
    void repartir(const QList<Carta>& cs)
    {
        baza->repartirCartasJugador(cs);
        advance(3000);
    }
    QStringList mano() const
    {
        QStringList r;
        // A locked 7 of O reads "7O*". A "-" stands for a place whose card object is already
        // destroyed, which the QPointer reports as null.
        for (const QPointer<CartaJuego>& c : baza->listaCartasMano)
            r << (c ? c->valor() + c->palo() + (c->isLocked() ? QStringLiteral("*") : QString()) : "-");
        return r;
    }
    // An index outside the hand gives a null pointer, because value() returns a default there
    // instead of asserting.
    CartaJuego* enMano(int i) const { return baza->listaCartasMano.value(i); }
    // Empties the record as it reads it, so each call shows just the requests made since the one
    // before.
    QStringList pedidos()
    {
        QStringList r = escena->pedidos;
        escena->pedidos.clear();
        return r;
    }
    int cartasEnMazo() const
    {
        int n = 0;
        // Each true condition adds 1. The two cards that the deck exposes through carta() and
        // cartaMazo() are left out of the count.
        for (platform::View* v : mazo->childViews())
            n += dynamic_cast<CartaJuego*>(v) && v != mazo->carta() && v != mazo->cartaMazo();
        return n;
    }

    Jugador jugadores[4] = {Jugador("1", "Ana"), Jugador("2", "Beto"), Jugador("3", "Cora"),
                            Jugador("4", "Dani")};
    Mesa mesa;
    std::unique_ptr<EscenaGrabadora> escena;
    AreaConga* area = nullptr;
    BazaAbierta* baza = nullptr;
    MazoConga* mazo = nullptr;
};
