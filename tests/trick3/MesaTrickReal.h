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
#include "model/registry/JugadoresOnline.h"
#include "platform/QtAssets.h"
#include "trickgame/UI/LayoutParticularTrickGame.h"
#include "trickgame/UI/TrickBaza.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

inline const QString YO = QStringLiteral("100");

class RaizTrick : public RaizJuego {
public:
    RaizTrick() { root.addChild(shell); }
    platform::View* vistaRaiz() override { return &root; }
    void reloadImpl(bool) override {}
    bool gotoSala(const QString&) override { return false; }
    platform::View root{QStringLiteral("main")};
    FondoFijo* shell = new FondoFijo();
};

// A four-seat trick table of a game's factory and dealer with the real frame, table area and own
// hand, the dealer on a fake link, in English. The user sits at position 0, "201" to the right
// (seat 3), "202" opposite (seat 2) and "203" to the left (seat 4).
template <class Familia, class Dealer> class MesaTrickReal : public ::testing::Test {
protected:
    using Fabrica = testkit::FactoryEnlaceFalsoDe<Familia, Dealer>;

    explicit MesaTrickReal(QString modo) : modo_(std::move(modo)) {}

    void SetUp() override
    {
        testkit::reiniciarCliente();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", YO}, {"nickWeb", "Ana Maria"}, {"passwordWeb", "pw"},
                         {"salas", "1|Norte"}, {"puertos", "8185"},      {"modalidadWeb", modo_},
                         {"idiomaWeb", "en"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("en"));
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
    LayoutJuegoGral* frame() const { return raiz->shell->layoutJuegoGral(); }
    LayoutParticularTrickGame* area() const
    {
        return qobject_cast<LayoutParticularTrickGame*>(frame()->layoutParticular());
    }
    TrickBaza* baza() const { return area()->trickBaza(); }
    static QString et(const char* clave) { return Idioma::getEtiqueta(QLatin1String(clave)); }
    // Visible on screen: the view and every ancestor.
    static bool visible(const platform::View* v) { return v && v->isVisible(); }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Fabrica* factory = nullptr;
    QString modo_;
    std::unique_ptr<RaizTrick> raiz;
    std::unique_ptr<Juego> juego;
    QPointer<testkit::FakeLink> link;
};
