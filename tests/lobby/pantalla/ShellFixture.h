/*
 * Builds a lobby shell on fake services, so that each test starts from the same client state.
 * preparar destroys the previous shell, resets the client, applies the start parameters, registers
 * the dealer and the table rules, loads the Spanish texts and only then constructs the shell.
 * Tests drive it through link, reglas and fx, then check what it sent, showed or asked of the
 * delegate. link and reglas point into objects given away to their registries, so a pointer saved
 * before another preparar must not be used after it.
 */
#pragma once

#include "ClienteConfigurado.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "config/Configuracion.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/lobby/LobbyDelegate.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "model/Mesa.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Table rules whose switches a test sets.
class ReglasDePrueba : public MesaRules {
public:
    // Leaving a table is penalized unless a test says otherwise; the other switches start off.
    bool penaliza = true;
    bool rummy = false;
    bool m2 = false, m3 = false, m4 = false, m5 = false, solo2 = false, solo4 = false;
    bool penalizarAbandono() const override { return penaliza; }
    bool hayParamsParticularesRummy() const override { return rummy; }
    bool has2Mode() const override { return m2; }
    bool has3Mode() const override { return m3; }
    bool has5Mode() const override { return m5; }
    bool only2Mode() const override { return solo2; }
    bool only4Mode() const override { return solo4; }
};

// The lobby scene as the shell sees it: what it was asked.
class DelegadoGrabador : public LobbyDelegate {
public:
    // Holds the names of the two recorded calls in call order. preparar does not clear it, so
    // entries add up over several shells in one test.
    QStringList pedidos;
    void lobby_Logout() override { pedidos << "lobby_Logout"; }
    void lobby_pedirSalirDeMesa() override { pedidos << "lobby_pedirSalirDeMesa"; }
    DataProvider* listaJugadores_lista() override { return nullptr; }
    void listaJugadores_filtrar(const QString&) override {}
    void listaJugadores_addFav(Jugador*) override {}
    void listaJugadores_removeFav(Jugador*) override {}
    void listaJugadores_showFavs() override {}
    void listaJugadores_setBlock(Jugador*, bool) override {}
    void listaJugadores_advSearch(double, double, const QString&, const QString&) override {}
    void listaJugadores_cambiarSala(const QString&) override {}
    void inviteFriends() override {}
};

// A lobby shell on the manual scheduler, for the web build unless a test asks for the app: the
// user configured, the Spanish texts loaded, table rules, a dealer on a fake link.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { preparar(false); }
    void TearDown() override
    {
        // The shell goes before the client state it was built on. The deferred deletions are
        // delivered last, so none carries over into the next test.
        shell.reset();
        testkit::reiniciarCliente();
        Configuracion::reiniciar();
        Opciones::setIsApp(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void preparar(bool app, QVariantMap extra = {})
    {
        shell.reset();
        testkit::reiniciarCliente();
        Opciones::setIsApp(app);
        QVariantMap vars{{"idJugadorWeb", "100"}, {"nickWeb", "Ana Maria"}, {"passwordWeb", "pw"},
                         {"salas", "1|Norte"},    {"puertos", "8185"},      {"idiomaWeb", "es"}};
        // insert replaces the value of an existing key, so extra can override a default as well as
        // add a parameter.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            vars.insert(it.key(), it.value());
        testkit::configurarCliente(vars);
        auto l = std::make_unique<testkit::FakeLink>();
        // The raw pointer is taken before the move, since l is empty afterwards.
        link = l.get();
        NetDealer::registerNetDealer(std::make_unique<NetDealer>(std::move(l)));
        auto r = std::make_unique<ReglasDePrueba>();
        reglas = r.get();
        MesaRules::registerRules(std::move(r));
        Idioma::getInstance().cambiarIdioma("es");
        fx.scheduler.flush();
        shell = std::make_unique<FondoFijo>();
        shell->setDelegate(&delegado);
    }

    // A table of four at which the user sits at seat 2, or only watches.
    Mesa* mesa(bool sentado)
    {
        Mesa* m = MesasOnline::getById("m7");
        m->setMaxJugadores(4);
        if (sentado)
            m->addJugador(2, Usuario::jugador());
        return m;
    }

    // Members are destroyed in reverse order, so the shell, declared last, goes before the
    // delegate and the services it uses.
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    testkit::FakeLink* link = nullptr;
    ReglasDePrueba* reglas = nullptr;
    DelegadoGrabador delegado;
    std::unique_ptr<FondoFijo> shell;
};
