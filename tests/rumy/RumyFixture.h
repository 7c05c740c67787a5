/*
 * Drives a rummy dealer without a server and turns what it tells the scene into text a test can
 * compare. A test injects a message through llega(), the dealer calls the recording scene, each
 * rummy call becomes one string, and llamadas() hands the strings over and empties the list. The
 * scene holds a raw pointer to the table that sentarEn() builds, so the two must change together.
 * SetUp() has to run first, since the link and the dealer are null until then.
 */
#pragma once

#include "DealerEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "RecordingDelegates.h"
#include "ReinicioCliente.h"
#include "TextoLlamadas.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "rumy/RumyDealer.h"
#include "rumy/RumyDelegate.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

inline const QString YO = QStringLiteral("100");

// A rummy scene that writes every call it gets as one line: "name:arg,arg".
class RumyGrabador : public testkit::RecordingDelegates, public RumyDelegate, public testkit::TextoLlamadas {
public:
    QStringList rumy;

    // Joins with spaces because commas already separate the arguments of a line: 1, 2 and -1
    // become "1 2 -1" and still count as one argument.
    static QString enteros(const QList<int>& v)
    {
        QStringList t;
        for (int i : v)
            t << QString::number(i);
        return t.join(QLatin1Char(' '));
    }
    // The colon stays when there are no arguments and an empty argument keeps its comma, so
    // "repartidor:" and "robarPozo:201," are both complete lines. Expected texts must match this
    // exactly.
    void anotar(const char* op, const QStringList& args)
    {
        rumy << QLatin1StringView(op) + u':' + args.join(u',');
    }

    void rumy_repartirCartas(const QList<Carta>& c) override { anotar("repartir", {cartas(c)}); }
    void rumy_hayGanadores(const QList<Jugador*>& js, bool gano, bool abandono) override
    {
        QStringList ids;
        for (auto* j : js)
            ids << id(j);
        // The ids keep the order received and the flags are written as 1 or 0, as in
        // "ganadores:202 100,1,0".
        anotar("ganadores", {ids.join(u' '), QString::number(gano), QString::number(abandono)});
    }
    void rumy_hayRepartidor() override { anotar("repartidor", {}); }
    void rumy_numeroCartasJugador(Jugador* j, int n) override
    {
        anotar("numeroCartas", {id(j), QString::number(n)});
    }
    void rumy_resultadoMano(int cd, int col, const QList<int>& items) override
    {
        anotar("resultado", {QString::number(cd), QString::number(col), enteros(items)});
    }
    void rumy_resultadoManoTotalPartido(int cd, int col, const QList<int>& items, int total) override
    {
        anotar("resultadoTotal",
               {QString::number(cd), QString::number(col), enteros(items), QString::number(total)});
    }
    void rumy_cartasRestantesMazo(int n) override { anotar("mazo", {QString::number(n)}); }
    void rumy_llevaMuerto(Jugador* j) override { anotar("llevaMuerto", {id(j)}); }
    // The words are the argument list itself, so an empty list leaves just "habilitar:".
    void rumy_habilitarPeticiones(const QStringList& p) override { anotar("habilitar", p); }
    void rumy_robarCartas(const QList<Carta>& c) override { anotar("robar", {cartas(c)}); }
    void rumy_otroRobaCartas(Jugador* j, int n) override { anotar("otroRoba", {id(j), QString::number(n)}); }
    void rumy_robarPozo(Jugador* j, const QList<Carta>& c) override
    {
        anotar("robarPozo", {id(j), cartas(c)});
    }
    void rumy_tirarCarta(Jugador* j, const Carta& c) override { anotar("tirar", {id(j), c.toString()}); }
    void rumy_cartasPozo(const QList<Carta>& c) override { anotar("pozo", {cartas(c)}); }
    void rumy_muertoRobado(const QList<Carta>& c) override { anotar("muerto", {cartas(c)}); }
    void rumy_cantidadMuertos(int n) override { anotar("cantMuertos", {QString::number(n)}); }
    void rumy_puntajeActualMano(int a, int b) override
    {
        anotar("actual", {QString::number(a), QString::number(b)});
    }
    void rumy_puntajeTotalMano(int a, int b) override
    {
        anotar("total", {QString::number(a), QString::number(b)});
    }
    void rumy_bajadaMinima(int p, int m) override
    {
        anotar("minima", {QString::number(p), QString::number(m)});
    }
    void rumy_rollback(Jugador* j, const QString& n) override { anotar("rollback", {id(j), n}); }
    void rumy_colocarCartas(Jugador* j, int n, int t, const QList<Carta>& c,
                            const QList<bool>& nuevas) override
    {
        QStringList f;
        for (bool b : nuevas)
            f << QString::number(b);
        // The flags are joined with no separator, one digit per entry of nuevas: false then true
        // gives "01".
        anotar("colocar", {id(j), QString::number(n), QString::number(t), cartas(c), f.join(QString())});
    }
    void rumy_exponerJuego(Jugador* j, int n, int t, const QList<Carta>& c) override
    {
        // A refused meld is recorded here too, as "exponer:-,0,0,", with no player, zeros and no
        // cards.
        anotar("exponer", {id(j), QString::number(n), QString::number(t), cartas(c)});
    }
    void error_accionError(const QString& e, const QString& p) override { anotar("errAccion", {e, p}); }
    void error_tirarCartaError(const QString& e, const QString& p) override { anotar("errTirar", {e, p}); }
    void error_exponerJuego(const QString& e, const QString& p) override { anotar("errExponer", {e, p}); }
    void error_ColocarCarta(const QString& e, const QString& p) override { anotar("errColocar", {e, p}); }
};

// A configured user, a rummy dealer on a fake link with its rummy handlers on, and a recording
// rummy scene at a table of `asientos` seats where the user sits at seat 0.
class RumyDealerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sets link as well as returning the dealer; llega() goes through that pointer.
        dealer = testkit::dealerEnlaceFalso<RumyDealer>(link);
        sentarEn(2);
        dealer->setMesaDelegate(&escena);
        dealer->setUpRumy();
    }
    void TearDown() override
    {
        testkit::reiniciarCliente();
        // No event loop runs in the fixture, so objects released with deleteLater() would outlive
        // the test. Flushing after the reset also catches those the reset itself releases.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void sentarEn(int asientos, const QStringList& params = {})
    {
        mesa = std::make_unique<Mesa>(QStringLiteral("m1"));
        mesa->setMaxJugadores(asientos);
        mesa->setParams(params);
        // Seat 0 is the user and seat s gets id 200 + s, so four seats hold 100, 201, 202 and 203.
        for (int s = 0; s < asientos; ++s)
            mesa->addJugador(s, JugadoresOnline::getById(s == 0 ? YO : QString::number(200 + s)));
        // The assignment to mesa destroyed the previous table, so the scene must be pointed at the
        // new one before the next message comes in.
        escena.mesaMostrada = mesa.get();
    }
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }
    // Emptying the list on each read lets a test check one message after another without seeing
    // earlier calls again.
    QStringList llamadas()
    {
        QStringList r = escena.rumy;
        escena.rumy.clear();
        return r;
    }

    testkit::FakeServices fx;
    testkit::FakeLink* link = nullptr;
    RumyDealer* dealer = nullptr;
    RumyGrabador escena;
    std::unique_ptr<Mesa> mesa;
};
