/*
 * Builds a whole trick-game table for tests, with the real frame, area and hand but a fake link
 * and a scheduler moved by hand. SetUp starts the client from start variables, registers the
 * game's factory and creates the Juego, whose link the tests then feed. A test seats the players
 * with sentados(), injects messages with llega(), moves time with avanzar() or a helper that does
 * so, and reads the views through the accessors. The client's global state is reset before and
 * after each test, so one table cannot affect the next.
 */
#pragma once

#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "RecordingSound.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/TablaPuntaje.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "platform/QtAssets.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString USUARIO = QStringLiteral("100");

// The least root a Juego can run on: it holds the shell that carries the table's frame, ignores
// reloads and answers false to a change of room.
class RaizTrick : public RaizJuego {
public:
    RaizTrick() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = new FondoFijo();
};

// A trick table of a family's factory with the real frame, table area and own hand, its dealer
// on a fake link, in the given game mode.
template <class Familia, class Dealer> class MesaTrickReal : public ::testing::Test {
protected:
    using Fabrica = testkit::FactoryEnlaceFalsoDe<Familia, Dealer>;

    explicit MesaTrickReal(QString modo) : modo_(std::move(modo)) {}

    // The order matters: the start variables are validated before the classes that read them, and
    // the factory is registered before the Juego is built.
    void SetUp() override
    {
        testkit::reiniciarCliente();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", USUARIO}, {"nickWeb", "Ana Maria"}, {"passwordWeb", "pw"},
                         {"salas", "1|Norte"},      {"puertos", "8185"},      {"modalidadWeb", modo_},
                         {"idiomaWeb", "es"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        // Runs what is already due, such as work queued by the language change, without moving the
        // clock.
        fx.scheduler.advance(0);
        auto f = std::make_unique<Fabrica>();
        // registerFactory() takes ownership, so a plain pointer is kept to reach the factory's
        // link once the Juego exists.
        factory = f.get();
        Factory::registerFactory(std::move(f));
        raiz = std::make_unique<RaizTrick>();
        juego = std::make_unique<Juego>(*raiz);
        link = factory->link;
        frame()->setupLayout();
    }
    // The Juego holds a reference to the root and must go first. The deferred deletions are
    // carried out last, so that no view of this test is deleted during the next one.
    void TearDown() override
    {
        juego.reset();
        raiz.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }
    void llega(const char* texto)
    {
        // Empty fields are kept by the split, so each later field stays in its place; the first
        // one is the message code.
        QStringList campos = QString::fromUtf8(texto).split('|');
        const QString code = campos.takeFirst();
        link->inject(code, campos);
    }

    // The user at seat 0 of the table "m1" with `asientos` seats; the others are 201, 202, ...
    // (201 "Beto Ruiz"). With `sentado` false the user only watches.
    void sentados(int asientos = 2, const QString& params = QStringLiteral("0;1"), bool sentado = true)
    {
        // The messages follow a real session: login, the user's own data, the other players, the
        // table, then the seats. The players have to be known before seats name them, and the
        // table before anyone sits.
        llega("0", {"OK"});
        llega("37", {USUARIO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500",
                     "30", "4", "1", "1"});
        for (int s = 1; s < asientos; ++s)
            llega("4",
                  {QString::number(200 + s),
                   s == 1 ? QStringLiteral("Beto Ruiz") : QStringLiteral("Jugador %1").arg(s), "2", "2"});
        // The table is announced with its seat count and the given parameters.
        llega("12",
              {"m1", "1", "0", "-", "-", "2000", "-", QString::number(asientos), "0", "1", "2", params});
        if (sentado)
            llega("23", {"m1", USUARIO, "", "0", ""});
        else
            llega("27", {"m1"});
        for (int s = 1; s < asientos; ++s)
            llega("23", {"m1", QString::number(200 + s), "", QString::number(s), ""});
        // The shell slides from the lobby page to the table.
        avanzar(3000);
        // Forgets what was sent on the way to the table, so a test's comparison holds only its own
        // messages.
        link->clearSent();
    }
    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }
    LayoutParticularTrickGame* area() const
    {
        return qobject_cast<LayoutParticularTrickGame*>(frame()->layoutParticular());
    }
    TrickBaza* baza() const { return area()->trickBaza(); }
    TablaPuntaje* hoja() const { return area()->tablaPuntaje(); }
    // The hand's cards as "valuesuit", in display order.
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : baza()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->valor + c->carta()->palo;
        return r;
    }
    void avanzar(qint64 ms) { fx.scheduler.advance(ms); }
    // The user's deal ("suit|value|..."), run to its end.
    void repartidas(const char* pares)
    {
        const QStringList campos = QString::fromLatin1(pares).split('|');
        llega("1006", QStringList{USUARIO} + campos);
        // Allows 300 ms a card, one step more and a second to settle: O|1|C|3 is two cards, so 300
        // * 3 + 1000 = 1900 ms.
        avanzar(300 * int(campos.size() / 2 + 1) + 1000);
    }
    // Null when the hand does not hold the card; the text is value then suit, as in mano(), so
    // "1O" is the ace of O.
    CartaJuego* cartaDeMano(const char* valorPalo) const
    {
        for (const auto& c : baza()->listaCartasMano)
            if (c && c->carta() && c->carta()->valor + c->carta()->palo == QLatin1String(valorPalo))
                return c;
        return nullptr;
    }
    // The cards that a press would play now (the others are shaded).
    QStringList jugables()
    {
        // The shading needs time to settle before the tint is read, so calling this moves the
        // clock by 300 ms.
        avanzar(300);
        QStringList r;
        for (const auto& c : baza()->listaCartasMano)
            if (c && c->carta() && c->tintStrength() == 0.0)
                r << c->carta()->valor + c->carta()->palo;
        return r;
    }

    // Declared before the root and the Juego, so the services are built first and destroyed after
    // both.
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Fabrica* factory = nullptr;
    QString modo_;
    std::unique_ptr<RaizTrick> raiz;
    std::unique_ptr<Juego> juego;
    // A QPointer, because the link can be destroyed before the fixture; it then reads as null
    // instead of dangling.
    QPointer<testkit::FakeLink> link;
};
