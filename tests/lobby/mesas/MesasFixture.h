/*
 * Gives the table tests a fresh client for each case and helpers that stand in for server
 * messages. SetUp clears the client's global state, configures it and makes the stage; a test may
 * then change the start parameters with configurar or the rules with reglas. The helpers mesa,
 * jugador, sentar and cambiarEstado work on the same global registries that the views read. lista
 * returns a list on which init has not been called, so the test decides when tiles appear.
 */
#pragma once

#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/clipMesa.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "event/JugadorPosEvent.h"
#include "event/MesaEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

// A configured user (id 100) on a dealer over a fake link, the packaged Spanish texts, a stage,
// and tables made in the registry. The start parameters can be given again per test.
class MesasFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        configurar({});
        stage = std::make_unique<platform::Stage>();
    }

    void TearDown() override
    {
        // The views go first, while the registries they refer to still exist; the last call then
        // carries out deletions queued with deleteLater.
        stage.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void configurar(QVariantMap extra)
    {
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idJugadorWeb", "100"},   {"nickWeb", "Yo Mismo"}, {"passwordWeb", "s3creto"},
                         {"salas", "1|Norte"},      {"puertos", "8185"},     {"idiomaWeb", "es"},
                         {"modalidadWeb", "buraco"}};
        // insert replaces an existing key, so a test can override a default such as modalidadWeb
        // and keep the rest.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            vars.insert(it.key(), it.value());
        // Options from an earlier call are cleared before the new ones are read, or they could mix
        // when a test configures twice.
        Opciones::reiniciar();
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        // A dealer that is already registered stays, so link remains usable after a second call.
        // The raw pointer is taken before the dealer receives ownership. Rules are treated alike:
        // those chosen with reglas are kept.
        if (!NetDealer::hayInstancia()) {
            auto l = std::make_unique<testkit::FakeLink>();
            link = l.get();
            NetDealer::registerNetDealer(std::make_unique<NetDealer>(std::move(l)));
        }
        if (!MesaRules::registradas())
            MesaRules::registerRules(std::make_unique<MesaRules>());
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        fx.scheduler.flush();
    }

    template <class R> static void reglas() { MesaRules::registerRules(std::make_unique<R>()); }

    // A registry table: name, state, seats, stake and option texts.
    static Mesa* mesa(const QString& nombre, double estado = 1, int asientos = 4, double apuesta = 100,
                      const QString& params = QStringLiteral("0;1000"))
    {
        // The registry returns the same table for the same name, and the setters below run again
        // at each call. Calling this just to look a table up therefore puts its state back to the
        // default 1; after a state change, keep the pointer instead.
        Mesa* m = MesasOnline::getById(nombre);
        m->setEstado(estado);
        m->setMaxJugadores(asientos);
        m->setApuesta(apuesta);
        m->setParamsTexto(params);
        return m;
    }
    static Jugador* jugador(const QString& id, const QString& nick,
                            const QString& nivel = QStringLiteral("2"))
    {
        Jugador* j = JugadoresOnline::getById(id);
        j->setNickname(nick);
        j->data().nivel = nivel;
        return j;
    }
    // Seats a player as the dealer does on message 23.
    static void sentar(Mesa* m, Jugador* j, int asiento)
    {
        m->addJugador(asiento, j);
        m->dispatchEvent(JugadorPosEvent(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), j, asiento));
    }
    static void cambiarEstado(Mesa* m, double estado)
    {
        // The state is set before the event goes out, so a listener that files the table by its
        // state finds the new value.
        m->setEstado(estado);
        m->dispatchEvent(MesaEvent(QString::fromLatin1(Mesa::EVENT_STATE_CHANGE), m));
    }

    // The shell stand-in "lobby" under a root, on the stage, holding a list.
    ContenedorMesas* lista(double alto = ContenedorMesas::ALTO_VENTANA)
    {
        raiz = new platform::View(QStringLiteral("raiz"));
        auto* lobby = new platform::View(QStringLiteral("lobby"), raiz);
        stage->add(raiz);
        return new ContenedorMesas(lobby, alto);
    }
    static QString texto(const platform::View* v, const QString& path) { return testkit::textOf(v, path); }
    void frame() { fx.scheduler.frames(1); }

    // Declared first and so destroyed last, after the stage that uses these services.
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    std::unique_ptr<platform::Stage> stage;
    // Not owned: the registered dealer holds the link, and this pointer only reads what was sent.
    testkit::FakeLink* link = nullptr;
    platform::View* raiz = nullptr;
};
