#pragma once

#include "FactoryEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/TablaPuntaje.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/QtAssets.h"
#include "trickgame/TrickGameDealer.h"
#include "trickgame/TrickGameFactory.h"
#include "trickgame/TrickGameMesaScene.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString USUARIO = QStringLiteral("100");

class RaizTrick : public RaizJuego {
public:
    RaizTrick() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = new FondoFijo();
};

// A score table that writes every row it is given: "seconds:seat:v v v".
class TablaGrabadora : public TablaPuntaje {
public:
    QStringList filas;
    void cargarDatos(int ms, int columna, const QVariantList& valores) override
    {
        QStringList v;
        for (const QVariant& x : valores)
            v << x.toString();
        filas << QStringLiteral("%1:%2:%3").arg(ms).arg(columna).arg(v.join(u' '));
    }
};

// The common trick factory with the recording score table.
class FactoryTrickGrabadora : public TrickGameFactory {
protected:
    TablaPuntaje* nuevaTablaPuntaje() override { return new TablaGrabadora(); }
};

// A trick table of the given factory with the real frame, table area and own hand, its dealer on
// a fake link: the user and three players (201 to 203) at four seats, or Beto (201) at two.
template <class Familia, class Dealer> class MesaTrick : public ::testing::Test {
protected:
    using Fabrica = testkit::FactoryEnlaceFalsoDe<Familia, Dealer>;

    explicit MesaTrick(QString modo) : modo_(std::move(modo)) {}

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
        raiz = std::make_unique<RaizTrick>();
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
    void avanzar(int ms) { fx.scheduler.advance(ms); }

    void sentados(int asientos = 4)
    {
        llega("0", {"OK"});
        llega("37", {USUARIO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2", "1500",
                     "30", "4", "1", "1"});
        for (int i = 1; i < asientos; ++i)
            llega("4", {QString::number(200 + i), QStringLiteral("Jugador %1").arg(i), "2", "2"});
        llega("12", {"m1", "1", "0", "-", "-", "2000", "-", QString::number(asientos), "0", "1", "2", "0;1"});
        llega("23", {"m1", USUARIO, "", "0", ""});
        for (int i = 1; i < asientos; ++i)
            llega("23", {"m1", QString::number(200 + i), "", QString::number(i), ""});
        link->clearSent();
    }
    Jugador* jugador(int i) const
    {
        return JugadoresOnline::getById(i == 0 ? USUARIO : QString::number(200 + i));
    }

    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }
    LayoutParticularTrickGame* area() const
    {
        return qobject_cast<LayoutParticularTrickGame*>(frame()->layoutParticular());
    }
    TrickBaza* baza() const { return area()->trickBaza(); }
    TrickGameMesaScene* escena() const { return area()->trickGameDelegate; }
    QStringList mano() const
    {
        QStringList r;
        for (const auto& c : baza()->listaCartasMano)
            if (c && c->carta())
                r << c->carta()->palo + c->carta()->valor;
        return r;
    }
    CartaJuego* cartaDeMano(const QString& palo, const QString& valor) const
    {
        return baza()->getCarta(Carta(valor, palo));
    }
    // A deal of these cards, played to its end (steps, sort).
    void repartidas(const QStringList& pares)
    {
        llega("1006", QStringList{USUARIO} + pares);
        avanzar(300 * int(pares.size() / 2 + 1) + 1000);
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Fabrica* factory = nullptr;
    QString modo_;
    std::unique_ptr<RaizTrick> raiz;
    std::unique_ptr<Juego> juego;
    QPointer<testkit::FakeLink> link;
};

class MesaTrickComun : public MesaTrick<FactoryTrickGrabadora, TrickGameDealer> {
protected:
    MesaTrickComun() : MesaTrick(QStringLiteral("tute")) {}
    TablaGrabadora* tabla() const { return dynamic_cast<TablaGrabadora*>(area()->tablaPuntaje()); }
};
