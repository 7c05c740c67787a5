#pragma once

#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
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
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "platform/QtAssets.h"
#include "rumy/RumyDealer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString USUARIO = QStringLiteral("100");

class RaizConShell : public RaizJuego {
public:
    RaizConShell() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = new FondoFijo();
};

// A rummy table of the given family factory with the real frame, table area and own hand, its
// dealer on a fake link, for the game mode given. Another family passes its dealer, or a factory
// of its own on the fake link.
template <class Familia, class Dealer = RumyDealer,
          class FabricaDe = testkit::FactoryEnlaceFalsoDe<Familia, Dealer>>
class MesaRumyReal : public ::testing::Test {
protected:
    using Fabrica = FabricaDe;

    explicit MesaRumyReal(QString modo) : modo_(std::move(modo)) {}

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
        fx.scheduler.advance(0);
        auto f = std::make_unique<Fabrica>();
        factory = f.get();
        Factory::registerFactory(std::move(f));
        raiz = std::make_unique<RaizConShell>();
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

    // The user and Beto seated at the two-seat Buraco table "m1".
    void sentados()
    {
        llega("0", {"OK"});
        llega("37", {USUARIO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500",
                     "30", "4", "1", "1"});
        llega("4", {"201", "Beto Ruiz", "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "2", "0", "1", "2", "0;2000;1;0;1;1"});
        llega("23", {"m1", USUARIO, "", "0", ""});
        llega("23", {"m1", "201", "", "1", ""});
        link->clearSent();
    }
    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }
    LayoutParticularJuego* area() const { return frame()->layoutParticular(); }
    BazaPropiaParticularJuego* baza() const { return area()->bazaPropia(); }
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : baza()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->toString();
        return r;
    }
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Fabrica* factory = nullptr;
    QString modo_;
    std::unique_ptr<RaizConShell> raiz;
    std::unique_ptr<Juego> juego;
    QPointer<testkit::FakeLink> link;
};
