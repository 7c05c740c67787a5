/*
 * Gives tests a card table that runs the client's real frame and layout against a fake link. SetUp
 * resets the client's shared state, applies the configuration, registers the factory and builds
 * the game. A test then calls sentados to seat both players and repartir to deal, feeds further
 * messages in with llega, and reads the result through area and mano. What the client sends is
 * left on the link for inspection.
 */
#pragma once

#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaLayout.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "platform/QtAssets.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString YO = QStringLiteral("100");

class RaizConMesa : public RaizJuego {
public:
    // Members are initialised before this body runs, so the shell already exists when it is added
    // to the root.
    RaizConMesa() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = new FondoFijo();
};

// A Conga-family table of the given factory with the real frame, table area and own hand, its
// dealer on a fake link: the user (100) and Beto (201) seated at the two-seat table "m1".
template <class Familia, class Dealer> class MesaCongaReal : public ::testing::Test {
protected:
    using Fabrica = testkit::FactoryEnlaceFalsoDe<Familia, Dealer>;

    explicit MesaCongaReal(QString modo) : modo_(std::move(modo)) {}

    void SetUp() override
    {
        testkit::reiniciarCliente();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", YO}, {"nickWeb", "Ana Maria"}, {"passwordWeb", "pw"},
                         {"salas", "1|Norte"}, {"puertos", "8185"},      {"modalidadWeb", modo_},
                         {"idiomaWeb", "es"}};
        // Validation comes before the classes below read their settings from the same map.
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        fx.scheduler.advance(0);
        auto f = std::make_unique<Fabrica>();
        // The pointer is kept before the move, because f is empty afterwards and the registry
        // holds the factory.
        factory = f.get();
        Factory::registerFactory(std::move(f));
        raiz = std::make_unique<RaizConMesa>();
        juego = std::make_unique<Juego>(*raiz);
        // Taken only after Juego has been built, from the factory registered above.
        link = factory->link;
        frame()->setupLayout();
    }
    void TearDown() override
    {
        // The game was built on a reference to the root, so it has to go first.
        juego.reset();
        raiz.reset();
        testkit::reiniciarCliente();
        // Sends the pending deleteLater calls now, so that no object is left over for the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }
    void sentados(const QString& params = QStringLiteral("0;100;1;2"))
    {
        // The order matters to the state being built: login and user data, then the other player,
        // then the table, and only then the two seats at it.
        llega("0", {"OK"});
        llega("37", {YO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
        llega("4", {"201", "Beto Ruiz", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "2", "0", "1", "2", params});
        llega("23", {"m1", YO, "", "0", ""});
        llega("23", {"m1", "201", "", "1", ""});
        // Drops what the client sent while being seated, so a test sees only its own traffic.
        link->clearSent();
    }
    // Deals and lets the reveal and the sort end.
    void repartir(const QStringList& cartas)
    {
        llega("1006", cartas);
        fx.scheduler.advance(8000);
    }
    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }
    // Null if the frame holds another kind of layout. mano uses the result unchecked, so it needs
    // a Conga table in place.
    CongaLayout* area() const { return dynamic_cast<CongaLayout*>(frame()->layoutParticular()); }
    QStringList mano() const
    {
        QStringList r;
        // Skips empty entries and cards without data, so the result can be shorter than the list.
        for (const auto& c : area()->bazaPropia()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->toString();
        return r;
    }
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Fabrica* factory = nullptr;
    QString modo_;
    std::unique_ptr<RaizConMesa> raiz;
    std::unique_ptr<Juego> juego;
    // Turns null by itself if the link is deleted, instead of dangling.
    QPointer<testkit::FakeLink> link;
};
