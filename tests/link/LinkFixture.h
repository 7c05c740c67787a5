#pragma once

#include "ComunicacionLogicaServidor/BajoNivel.h"
#include "ComunicacionLogicaServidor/ComunicacionEvent.h"
#include "ManualScheduler.h"
#include "Printers.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "FakeDeviceFacts.h"
#include "FakeHostPage.h"
#include "platform/Services.h"

#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>

// The runtime facts of the login record, as the tests expect them.
inline std::unique_ptr<testkit::FakeDeviceFacts> nuevoDevice()
{
    auto d = std::make_unique<testkit::FakeDeviceFacts>();
    d->os = QStringLiteral("TestOS 1.0");
    d->runtime = QStringLiteral("6.4.2");
    d->player = QStringLiteral("Desktop");
    d->lang = QStringLiteral("es");
    return d;
}

inline std::unique_ptr<testkit::FakeHostPage> nuevaPagina()
{
    auto p = std::make_unique<testkit::FakeHostPage>();
    p->setUserAgent(QStringLiteral("Mozilla/5.0 (X11) AppleWebKit Chrome/120 Safari/537"));
    return p;
}

inline const QString KEY = QStringLiteral("abcdefg");

// A link on loopback against the scripted peer. Socket I/O runs on the Qt event loop, every delay
// of the link on the manual scheduler, which the test moves.
class LinkTest : public ::testing::Test {
protected:
    using Resume = testkit::ScriptedPeer::Resume;

    void SetUp() override
    {
        notices.clear();
        delivered.clear();
        auto reloj = std::make_unique<testkit::ManualScheduler>();
        sched = reloj.get();
        platform::Services::setScheduler(std::move(reloj));
        platform::Services::setDevice(nuevoDevice());
        auto pagina = nuevaPagina();
        page = pagina.get();
        platform::Services::setHostPage(std::move(pagina));
        peer = std::make_unique<testkit::ScriptedPeer>(KEY);
        ASSERT_TRUE(peer->listen());
    }

    void TearDown() override
    {
        link.reset();
        peer.reset();
        testkit::spinPending();
        platform::Services::reset();
    }

    BajoNivel& open(quint16 port = 0)
    {
        link =
            std::make_unique<BajoNivel>(DatosEnlace{QStringLiteral("127.0.0.1"), port ? port : peer->port(),
                                                    KEY, QStringLiteral("1234"), QStringLiteral("secreto")});
        for (const auto nombre :
             {ComunicacionEvent::EVENT_PROBLEMAS_CONEXION, ComunicacionEvent::EVENT_CONEXION_REESTABLECIDA,
              ComunicacionEvent::EVENT_RECONEXION_ALTO_NIVEL, ComunicacionEvent::EVENT_TAPA_FINAL})
            link->addEventListener(nombre, &owner, [this](const ComunicacionEvent& e) { notices << e.type; });
        return *link;
    }

    // Open, identified and logged in: the peer holds the login as the client's message 1.
    BajoNivel& loggedIn()
    {
        open();
        EXPECT_TRUE(spin([&] { return peer->messages().size() == 1; }));
        return *link;
    }

    // Records the messages of these codes as "code|arg|arg".
    void listen(std::initializer_list<QString> codes)
    {
        for (const QString& code : codes)
            link->addEventListener(code, &owner, [this](const ComunicacionEvent& e) {
                delivered << (QStringList{e.type} + e.data).join(QLatin1Char('|'));
            });
    }

    // The server goes away without a word; the ping silence starts a low-level reconnection.
    void loseConnection()
    {
        const int before = int(notices.count(QString(ComunicacionEvent::EVENT_PROBLEMAS_CONEXION)));
        peer->drop();
        ASSERT_TRUE(spin([&] { return !peer->isConnected(); }));
        for (int tick = 0; tick < 6 && problems() == before; ++tick) {
            sched->advance(LimitesEnlace::TIMER_PING);
            testkit::spinPending();
        }
        ASSERT_EQ(problems(), before + 1);
    }

    // The next connection attempt, 2 s after a low-level reconnection, reaches the peer.
    void nextAttempt()
    {
        const int before = peer->connections();
        sched->advance(LimitesEnlace::ESPERA_REINTENTO_MS);
        ASSERT_TRUE(spin([&] { return peer->connections() == before + 1; }));
    }

    // The text of the first frame of this type the peer received.
    QString firstRaw(const QString& type) const
    {
        for (const auto& f : peer->received())
            if (f.type == type)
                return f.raw;
        return {};
    }

    int problems() const { return int(notices.count(QString(ComunicacionEvent::EVENT_PROBLEMAS_CONEXION))); }
    int count(QLatin1StringView notice) const { return int(notices.count(QString(notice))); }

    static bool spin(const std::function<bool()>& cond) { return testkit::spinUntil(cond, 15000); }

    testkit::ManualScheduler* sched = nullptr;
    testkit::FakeHostPage* page = nullptr;
    std::unique_ptr<testkit::ScriptedPeer> peer;
    std::unique_ptr<BajoNivel> link;
    QObject owner;
    QStringList notices;
    QStringList delivered;
};
