#pragma once

#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "acedouce/AceDouceDealer.h"
#include "acedouce/AceDouceFactory.h"
#include "acedouce/AceDouceMesaScene.h"
#include "acedouce/UI/AceDouceBaza.h"
#include "acedouce/UI/AceDouceLayout.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "platform/QtAssets.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString YO_A2 = QStringLiteral("100");

class RaizA2 : public RaizJuego {
public:
    RaizA2() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = new FondoFijo();
};

// An Ace-Deuce client with the real frame, table area and hand slot, its dealer on a fake link.
class MesaA2 : public ::testing::Test {
protected:
    using Fabrica = testkit::FactoryEnlaceFalsoDe<AceDouceFactory, AceDouceDealer>;

    void SetUp() override
    {
        testkit::reiniciarCliente();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", YO_A2}, {"nickWeb", "Ana"},  {"passwordWeb", "pw"},
                         {"salas", "1|Norte"},    {"puertos", "8185"}, {"modalidadWeb", "acedouce"},
                         {"idiomaWeb", "es"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        fx.scheduler.advance(0);
        auto f = std::make_unique<Fabrica>();
        factory = f.get();
        Factory::registerFactory(std::move(f));
        raiz = std::make_unique<RaizA2>();
        juego = std::make_unique<Juego>(*raiz);
        link = factory->link;
        frame()->setupLayout();
    }
    void TearDown() override
    {
        juego.reset();
        raiz.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }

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
    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }
    AceDouceLayout* area() const { return dynamic_cast<AceDouceLayout*>(frame()->layoutParticular()); }
    AceDouceBaza* baza() const { return area() ? area()->A2Baza() : nullptr; }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Fabrica* factory = nullptr;
    std::unique_ptr<RaizA2> raiz;
    std::unique_ptr<Juego> juego;
    QPointer<testkit::FakeLink> link;
};
