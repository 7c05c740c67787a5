/*
 * Checks the message layer of ManejoComunicacion without a socket. Sonda opens the protected
 * methods and records what the link sends, so a test can pass in decoded text through
 * textoRecibido, or a scrambled payload through mensajeRecibido, and look at both listeners and
 * answers. The fixture installs fake device and page services, which the login record is built
 * from.
 */
#include "ComunicacionLogicaServidor/ManejoComunicacion.h"

#include "ComunicacionLogicaServidor/Cifrador.h"
#include "LinkFixture.h"
#include "Printers.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The base with its message layer opened up, sending into a list.
class Sonda : public ManejoComunicacion {
public:
    Sonda() { semilla = KEY; }
    using ManejoComunicacion::datosLogin;
    using ManejoComunicacion::EnviarMensaje;
    using ManejoComunicacion::mensajeRecibido;
    using ManejoComunicacion::textoRecibido;
    // Stands in for the base method, which throws; the link's own answers pass through here as
    // well, so they show up in the list.
    void EnviarMensaje(const QString& codigo, const QStringList& argumentos) override
    {
        enviados << (QStringList{codigo} + argumentos).join(QLatin1Char('|'));
    }
    QStringList enviados;
};

// Gives the listener tests a member function to register, and one that takes the game event type
// instead of the base event.
class Receptor : public QObject {
public:
    void onMensaje(const ComunicacionEventJuego& e)
    {
        vistos << e.type + QLatin1Char(':') + e.data.join(',');
    }
    QStringList vistos;
};

class ManejoComunicacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Services::setDevice(nuevoDevice());
        auto p = nuevaPagina();
        // The pointer is taken before the move empties p. The services own the page from then on,
        // so it must not be used after TearDown.
        page = p.get();
        platform::Services::setHostPage(std::move(p));
    }
    void TearDown() override { platform::Services::reset(); }
    testkit::FakeHostPage* page = nullptr;
};

} // namespace

TEST_F(ManejoComunicacionTest, theBaseMustBeOverridden)
{
    // The base class can be instantiated, so a missing override shows up at run time, not when
    // compiling.
    ManejoComunicacion base;
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { base.EnviarMensaje("2", {"hola"}); }, [&] { base.EnviarMensaje("4"); },
             [&] { base.closeConnection(); }, [&] { base.cambiarSala(); }}) {
        try {
            call();
            // Reached only if the call returned without throwing.
            ADD_FAILURE() << "no failure";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Must Override");
        }
    }
}

TEST_F(ManejoComunicacionTest, listenersAreWeakOrderedAndAddedOnce)
{
    Sonda link;
    QStringList calls;
    QObject a, b;
    auto c = std::make_unique<QObject>();
    Receptor r;
    EXPECT_TRUE(link.addEventListener("2", &a, [&](const ComunicacionEvent&) { calls << "a"; }));
    EXPECT_TRUE(link.addEventListener("2", c.get(), [&](const ComunicacionEvent&) { calls << "c"; }));
    EXPECT_TRUE(link.addEventListener("2", &b, [&](const ComunicacionEvent&) { calls << "b"; }));
    // Lambdas cannot be compared, so a second one for the same code and owner is refused although
    // its body differs; "a again" must never appear in calls.
    EXPECT_FALSE(link.addEventListener("2", &a, [&](const ComunicacionEvent&) { calls << "a again"; }));
    EXPECT_TRUE(link.addEventListener("2", &r, &Receptor::onMensaje));
    EXPECT_FALSE(link.addEventListener("2", &r, &Receptor::onMensaje));
    c.reset(); // its listener goes with it
    link.textoRecibido("x2|hola");
    EXPECT_EQ(calls, QStringList({"a", "b"}));
    EXPECT_EQ(r.vistos, QStringList({"2:hola"}));

    // Removal needs just the owner for a lambda, but the method too for a member function. Only b
    // is left for the second message, hence a, b, b.
    link.removeEventListener("2", &a);
    link.removeEventListener("2", &r, &Receptor::onMensaje);
    link.textoRecibido("x2|otra");
    EXPECT_EQ(calls, QStringList({"a", "b", "b"}));
    EXPECT_EQ(r.vistos.size(), 1);
}

TEST_F(ManejoComunicacionTest, serverMessagesAreGameEventsAndSomeCodesAreTheLinks)
{
    Sonda link;
    QObject owner;
    QStringList seen;
    for (const QString code : {"0", "1", "2", "98", "8", "99999"})
        link.addEventListener(code, &owner, [&](const ComunicacionEvent& e) {
            EXPECT_NE(e.as<ComunicacionEventJuego>(), nullptr);
            seen << (QStringList{e.type} + e.data).join('|');
        });
    // A type of one character stays as it is, a longer one loses its first: "12|a" arrives as 2.
    // The link keeps 98 to itself and answers 1 with "1|timer". The last three texts reach none of
    // these listeners.
    for (const QString text : {"0|OK", "x0|RECONEXION", "12|a", "x98|z", "x1|", "x", "|nada", ""})
        link.textoRecibido(text);
    // Such a payload decodes to the fixed text "999999", which loses its first character like any
    // long type and so arrives as 99999.
    link.mensajeRecibido(u"7"); // a payload of one character
    EXPECT_EQ(seen, QStringList({"0|OK", "0|RECONEXION", "2|a", "99999"}));
    EXPECT_EQ(link.enviados, QStringList({"1|timer"})); // exactly one answer, and no listener
}

TEST_F(ManejoComunicacionTest, aPayloadWithAnOddPieceStillArrives)
{
    Sonda link;
    QObject owner;
    QStringList seen;
    link.addEventListener("2", &owner, [&](const ComunicacionEvent& e) { seen << e.data.join('|'); });
    // Six characters make six pieces, so the appended one is at position 6 and meets key letter (6
    // + 6) % 7 = 5, the 'f' used below. The closing bar gives the odd character an argument of its
    // own.
    const QString ok = Cifrador::encriptar(u"x2|ok|", KEY);
    link.mensajeRecibido(ok + "-1");                                // ignored last piece
    link.mensajeRecibido(ok + "70000,");                            // beyond one unit
    // 0xD800 ^ 'f' is 55398, which unscrambles to 0xD800 with no low surrogate after it and is
    // replaced by U+FFFD.
    link.mensajeRecibido(ok + QString::number(0xD800 ^ 'f') + ","); // a lone surrogate
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], "ok|");
    EXPECT_EQ(seen[1], "ok|" + QString(QChar(char16_t((70000 & 0xFFFF) ^ 'f'))));
    EXPECT_EQ(seen[2], "ok|" + QString(QChar(char16_t(0xFFFD))));
}

TEST_F(ManejoComunicacionTest, theLoginRecordNamesTheBrowserOrElseThePlayer)
{
    Sonda link;
    struct Case {
        bool available;
        QString userAgent;
        QString sixth;
    };
    // Chrome wins although its user agent also names Safari. An unknown browser is still reported
    // as one; the player's name is used when the agent is empty or the page unavailable, even if
    // an agent is set.
    const QList<Case> cases{
        {true, "Mozilla AppleWebKit Chrome/1 Safari/2", "TestOS 1.0 >> Chrome"},
        {true, "Lynx", "TestOS 1.0 >> [Unknown Browser]"},
        {true, "", "TestOS 1.0 >> Desktop"},
        {false, "Firefox", "TestOS 1.0 >> Desktop"},
    };
    for (const Case& c : cases) {
        // The link already exists here, so the record has to read the page anew at each call.
        page->setAvailable(c.available);
        page->setUserAgent(c.userAgent);
        const QStringList datos = link.datosLogin();
        // Stops the test before the indexing below could run past a shorter list.
        ASSERT_EQ(datos.size(), 8);
        EXPECT_EQ(datos[5], c.sixth);
        EXPECT_EQ(datos[3], "Qt");
        EXPECT_EQ(datos[4], "6.4.2");
    }
}
