/*
 * Builds a complete client without a network for the dealer tests: settings, user and registries
 * are reset, a dealer is registered on a fake link, and recording delegates stand in for the
 * scenes. A test pushes server messages in with llega and reads the results in three places:
 * escenas for delegate calls, link for what was sent, and eventos for model events. The last stays
 * empty until a test subscribes with oir, oirEn or oirTodo.
 */
#pragma once

#include "ReinicioCliente.h"
#include "ComunicacionLogicaServidor/ComunicacionEvent.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "RecordingDelegates.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/net/NetDealer.h"
#include "event/JugadorChatEvent.h"
#include "event/JugadorPosEvent.h"
#include "event/MesaEvent.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

// The id, nickname and password of the test user.
inline const QString YO = QStringLiteral("100");
inline const QString PASSWORD_USUARIO = QStringLiteral("s3creto-usuario");

// Fresh settings, user, registries and a registered dealer on a fake link, with recording
// delegates. Events of the model are written into `eventos` in order, as "type" or
// "type:payload" (player id, table name, seat).
class DealerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reiniciarTodo();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
        // The rooms are id and name pairs, so the known ids are 1 and 2. The room redirect tests
        // depend on these values.
        QVariantMap vars{
            {"idJugadorWeb", YO},       {"nickWeb", "Yo Mismo"},  {"passwordWeb", PASSWORD_USUARIO},
            {"salas", "1|Norte|2|Sur"}, {"puertos", "8185|8186"}, {"idiomaWeb", "es"}};
        // The map is validated before the three readers below take their settings from it.
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Usuario::fromStartVars(vars);
        auto l = std::make_unique<testkit::FakeLink>();
        // Both raw pointers are taken before the move, since ownership passes from the link to the
        // dealer and from the dealer to the registry.
        link = l.get();
        auto d = std::make_unique<NetDealer>(std::move(l));
        dealer = d.get();
        NetDealer::registerNetDealer(std::move(d));
        escenas.attach(*dealer);
    }

    void TearDown() override
    {
        reiniciarTodo();
        // No event loop runs between tests, so whatever the reset left to deleteLater has to be
        // destroyed here or it would live on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void reiniciarTodo()
    {
        testkit::reiniciarCliente();
    }

    // Acts as the server: the message enters through the link, so the dealer handles it just as it
    // would a received one.
    void llega(const QString& code, const QStringList& args = {}) { link->inject(code, args); }

    // Records these event types of an emitter (a player, a table) in `eventos`.
    void oir(EmisorEventos& emisor, std::initializer_list<const char*> tipos)
    {
        // The owner member is the context object, which ties these listeners to the lifetime of
        // the fixture.
        for (const char* t : tipos)
            emisor.addEventListener(QString::fromLatin1(t), &owner,
                                    [this](const platform::Event& e) { anotar(e); });
    }
    // The same for the registries, the ranking store, the user and the chat hub.
    template <class Fuente> void oirEn(std::initializer_list<const char*> tipos)
    {
        // Fuente has to offer a static addEventListener, since these sources are used without an
        // instance.
        for (const char* t : tipos)
            Fuente::addEventListener(QString::fromLatin1(t), &owner,
                                     [this](const platform::Event& e) { anotar(e); });
    }
    // Covers the player and table registries, the user and the ranking. Chat events and those of
    // single players or tables are left out and need their own call.
    void oirTodo()
    {
        oirEn<JugadoresOnline>({JugadoresOnline::EVENT_READY, JugadoresOnline::EVENT_PLAYER_ONLINE,
                                JugadoresOnline::EVENT_PLAYER_OFFLINE, JugadoresOnline::EVENT_FAV_UPDATED});
        oirEn<MesasOnline>(
            {MesasOnline::EVENT_READY, MesasOnline::EVENT_MESA_CREATED, MesasOnline::EVENT_MESA_REMOVED});
        oirEn<Usuario>({Usuario::EVENT_JOIN_MESA, Usuario::EVENT_LEFT_MESA});
        oirEn<Ranking>({Ranking::EVENT_UPDATED, Ranking::EVENT_SHOW});
    }
    static constexpr std::initializer_list<const char*> EVENTOS_JUGADOR = {
        Jugador::EVENT_UPDATED,      Jugador::EVENT_STATE_CHANGED, Jugador::EVENT_BLOCK_CHANGED,
        Jugador::EVENT_CHAT_UPDATED, Jugador::EVENT_VIDAS_UPDATED, Jugador::EVENT_VIP_UPDATED};
    static constexpr std::initializer_list<const char*> EVENTOS_MESA = {
        Mesa::EVENT_JOIN_JUGADOR, Mesa::EVENT_LEAVE_JUGADOR, Mesa::EVENT_STATE_CHANGE};

    // A player in a seat is written "type:7@2", a chat line "type:7>hola", and a missing player or
    // table "-". An event of another class leaves just its type.
    void anotar(const platform::Event& e)
    {
        QString linea = e.type;
        // The seat and chat events are tried before the plain player event, because an event that
        // matched both would otherwise lose its seat or its text.
        if (const auto* p = e.as<JugadorPosEvent>())
            linea += QStringLiteral(":%1@%2").arg(p->jugador ? p->jugador->ID() : "-").arg(p->pos);
        else if (const auto* c = e.as<JugadorChatEvent>())
            linea += QStringLiteral(":%1>%2").arg(c->jugador ? c->jugador->ID() : "-", c->msg);
        else if (const auto* j = e.as<JugadorEvent>())
            linea += QLatin1Char(':') + (j->jugador ? j->jugador->ID() : QStringLiteral("-"));
        else if (const auto* m = e.as<MesaEvent>())
            linea += QLatin1Char(':') + (m->mesa ? m->mesa->nombre() : QStringLiteral("-"));
        eventos << linea;
    }

    // Asking for an unknown id creates the player, so a test for absence has to use
    // JugadoresOnline::contains instead.
    static Jugador* jugador(const QString& id) { return JugadoresOnline::getById(id); }
    static Mesa* mesa(const QString& nombre) { return MesasOnline::getById(nombre); }

    // Declared first, so the services exist before the other members are built and go away after
    // them.
    testkit::FakeServices fx;
    // Neither pointer owns anything; both stop being usable once the registry is reset or another
    // dealer is registered.
    testkit::FakeLink* link = nullptr;
    NetDealer* dealer = nullptr;
    testkit::RecordingDelegates escenas;
    QObject owner;
    QStringList eventos;
};
