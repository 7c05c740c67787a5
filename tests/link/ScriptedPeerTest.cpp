#include "LinkFixture.h"
#include "Printers.h"

TEST_F(LinkTest, aScriptWithAnUnknownStepIsRefusedWhole)
{
    QString error;
    EXPECT_FALSE(peer->loadScript("send 2|hola\n  # fine\nresume sometimes\n", &error));
    EXPECT_EQ(error, "line 3: resume sometimes");
    EXPECT_FALSE(peer->loadScript("gap x", &error));
    EXPECT_FALSE(peer->loadScript("pause", &error));
    EXPECT_FALSE(peer->loadScript("expect", &error));
    EXPECT_TRUE(peer->done());
    EXPECT_EQ(peer->lastNumberSent(), -1); // nothing of the refused scripts ran
}

TEST_F(LinkTest, aScriptPlaysTheServerAgainstTheClient)
{
    const QString script = QStringLiteral(R"(# a login, a chat line, a lost message and a close
wait-connection
expect-frame I
expect 0
send 0|OK
send-b 2|Ana|hola
expect 2|hola Ana
gap
send 2|Ana|perdido
send 2|Ana|recuperado
expect-frame R
expect 2|hola Ana
pause 0
close
)");
    ASSERT_TRUE(peer->loadScript(script));
    auto& l = open();
    listen({"0", "2"});
    QObject replier; // one listener per owner and key
    link->addEventListener("2", &replier, [&](const ComunicacionEvent& e) {
        if (e.data.value(1) == "hola")
            l.EnviarMensaje("2", {"hola " + e.data.value(0)});
    });
    sched->advance(1500); // the first attempt stays the only one: the connection is made at once
    ASSERT_TRUE(spin([&] { return delivered.size() >= 1; }));
    // The second expect wants a message sent after the resume.
    ASSERT_TRUE(spin([&] { return peer->stepsLeft() == 3; })) << peer->currentStep().toStdString();
    EXPECT_EQ(peer->currentStep(), "expect 2|hola Ana");
    l.EnviarMensaje("2", {"hola Ana"});
    ASSERT_TRUE(spin([&] { return peer->done(); })) << peer->currentStep().toStdString();
    ASSERT_TRUE(spin([&] { return count(ComunicacionEvent::EVENT_RECONEXION_ALTO_NIVEL) == 1; }));
    EXPECT_EQ(delivered, QStringList({"0|OK", "2|Ana|hola", "2|Ana|perdido", "2|Ana|recuperado"}));
    EXPECT_EQ(peer->connections(), 2);
}
