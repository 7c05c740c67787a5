/*
 * Brings up a whole client around one Truco table, with a fake link standing where the server
 * would be. SetUp configures the client, registers the factory, builds the root view and Juego on
 * it, and then picks up the link; sentados() injects the messages that log the user in and fill
 * the seats. From there a test feeds messages with llega(), moves the clock with avanzar() and
 * reads the client's replies with enviados(). The factory, link and view pointers are borrowed,
 * and hold only between SetUp and TearDown.
 */
#pragma once

#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "platform/QtAssets.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/TrucoBaza.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace mesatruco {

inline const QString YO = QStringLiteral("100");

// The least root that Juego can run on: it offers the real shell to draw in, while reloading does
// nothing and a change of room is refused.
class Raiz : public RaizJuego {
public:
    Raiz() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = new FondoFijo();
};

} // namespace mesatruco

// A four-seat Truco table of a mode with the real frame, area, hand and panel, the family's
// dealer on a fake link. The user sits at position 0, the partner 202 at 2.
template <class Familia, class Dealer> class MesaTruco : public ::testing::Test {
protected:
    using Fabrica = testkit::FactoryEnlaceFalsoDe<Familia, Dealer>;

    explicit MesaTruco(QString modo) : modo_(std::move(modo)) {}

    void SetUp() override
    {
        testkit::reiniciarCliente();
        // The deployment values are applied before the start variables are read, so the readers
        // below find them in place.
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", mesatruco::YO},
                         {"nickWeb", "Ana"},
                         {"passwordWeb", "pw"},
                         {"salas", "1|Norte"},
                         {"puertos", "8185"},
                         {"modalidadWeb", modo_},
                         {"idiomaWeb", "es"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        // Runs the work already due after the language change without moving the clock.
        fx.scheduler.advance(0);
        auto f = std::make_unique<Fabrica>();
        // The plain pointer has to be taken before the move, which leaves f empty.
        factory = f.get();
        Factory::registerFactory(std::move(f));
        raiz = std::make_unique<mesatruco::Raiz>();
        juego = std::make_unique<Juego>(*raiz);
        // Copied once Juego is built on the registered factory; the fixture's pointer doesn't
        // follow a later change in the factory's.
        link = factory->link;
        frame()->setupLayout();
    }
    void TearDown() override
    {
        // Juego was given a reference to the root, so it must go first.
        juego.reset();
        raiz.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }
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
        // The user took position 0 just above; the loop puts 201, 202 and 203 at positions 1, 2
        // and 3, which makes 202 the partner.
        for (int p = 1; p <= 3; ++p)
            llega("23", {"m1", QString::number(200 + p), "", QString::number(p), ""});
        avanzar(1000); // the lobby page has slid away from the table
        // Drops what the client sent while logging in and sitting down, so a test sees only the
        // replies to its own steps.
        link->clearSent();
    }
    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }
    // Null if the frame's layout is of another class. panel() goes straight through it, so it
    // needs the Truco layout that SetUp installs.
    LayoutParticularTruco* area() const
    {
        return qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular());
    }
    ControlesTruco* panel() const { return area()->trucoBaza()->controles(); }
    // Returns the messages with this code but forgets those of all codes. A test that expects two
    // different codes from one step can't ask for them in two calls.
    QStringList enviados(const QString& code)
    {
        QStringList r = link->sent(code);
        link->clearSent();
        return r;
    }

    // Declared first and so destroyed last: the scheduler and the assets outlive the root and
    // Juego.
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Fabrica* factory = nullptr;
    QString modo_;
    std::unique_ptr<mesatruco::Raiz> raiz;
    std::unique_ptr<Juego> juego;
    // Becomes null by itself if the link is destroyed before the fixture.
    QPointer<testkit::FakeLink> link;
};
