// Joining a table end to end: the seat request, the server's seating messages, the frame with
// its header and the rotated seats; a reconnection list that leaves seats free.
#include "ClienteFixture.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurTextInput.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TurnoJugador.h"
#include "UI/mesa/VentanaConfirmarPartido.h"
#include "UI/scroll/ContenedorTextArea.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/TextField.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

// A profile reply whose seventeen fields are read by position: the blank ones must stay so that
// those after them keep their place. Only the id changes between players.
QStringList perfil(const QString& id)
{
    return {id, "-", "Perez", "1990-01-01", "F",  "1250000", "10", "5", "1",
            "", "",  "2",     "1500",       "30", "4",       "1",  "1"};
}

// Plays the server against a real client: the peer waits for a message code from the client, sends
// its answer, and the test spins until the client's state shows the effect. Waiting on both sides
// matters because messages travel asynchronously. entrar() goes as far as the second scene, and
// sentado() continues from there to a full table.
class MesaE2E : public ClienteFixture {
protected:
    void SetUp() override { iniciarEnModo(QStringLiteral("conga"), {{"rozamientoGrande", "5"}}); }
    bool llego(const QString& codigo) { return llegoCodigo(codigo); }
    // Answers the client's first message with the given word, then its profile request. The word
    // decides what the client asks next: after "OK" it sends 12, after "RECONEXION" it sends 47.
    void entrar(const QString& respuesta)
    {
        ASSERT_TRUE(llego("0"));
        peer->sendText("0|" + respuesta);
        ASSERT_TRUE(llego("37"));
        peer->send("37", perfil(YO));
        ASSERT_TRUE(spin([&] { return escenas().size() >= 2; }));
    }
    // The user at position 1 of the four-seat table "Demo" with Beto (0), Carla (2), Dario (3).
    void sentado()
    {
        entrar("OK");
        ASSERT_TRUE(llego("12"));
        // Four fields for each player, beginning with id and name. This list goes before the
        // seating messages, which carry only ids.
        peer->send("4", {"201", "Beto", "2", "2", "202", "Carla", "2", "1", "203", "Dario", "2", "3"});
        peer->send("12", {"Demo", "1", "0", "-", "-", "1000", "-", "4", "0", "1", "2", "0;1"});
        // The table must be registered before joinMesa, which is given the result of this lookup.
        ASSERT_TRUE(spin([&] { return MesasOnline::getById("Demo") != nullptr; }));
        Usuario::joinMesa(MesasOnline::getById("Demo"), std::nullopt, 1);
        // One seating message per player, the user included, with the position at the table. The
        // loop ends with four players seated, which the wait below checks.
        for (const auto& [id, pos] :
             QList<QPair<QString, QString>>{{YO, "1"}, {"201", "0"}, {"202", "2"}, {"203", "3"}})
            peer->send("23", {"Demo", id, "", pos, ""});
        ASSERT_TRUE(spin([&] { return frame()->mesa() && frame()->mesa()->cantJugadores() == 4; }));
    }
    PuestoJugador* puestoDe(const QString& id) const
    {
        return frame()->getPuestoJugador(JugadoresOnline::getById(id));
    }
    GloboDialogo* globoDe(const QString& id) const
    {
        // Balloons are found by seat number, so the player is first turned into a seat.
        return frame()->globoDialogo(frame()->getPuesto(JugadoresOnline::getById(id)));
    }
    bool hayLinea(const QString& parte) const
    {
        // Looks in the whole text of the chat panel, so a match may lie in any line written so
        // far.
        return frame()->chatMesa()->panel()->campoTexto()->text().contains(parte);
    }
};

TEST_F(MesaE2E, aSeatRequestIsAnsweredBySeatingAndTheFrameShowsTheTable)
{
    entrar("OK");
    ASSERT_TRUE(llego("12"));
    peer->send("4", {"201", "Beto", "2", "2", "202", "Carla", "2", "1", "203", "Dario", "2", "3"});
    // The stake of 2500000000 does not fit in a signed 32-bit number, whose limit is 2147483647;
    // the header must show it as "2.50B". The 3 near the end returns as the flag state "n3".
    peer->send("12", {"Norte 1", "1", "0", "-", "-", "2500000000", "-", "4", "0", "1", "3", "0;1"});
    ASSERT_TRUE(spin([&] { return MesasOnline::getById("Norte 1")->maxJugadores() == 4; }));

    Usuario::joinMesa(MesasOnline::getById("Norte 1"), std::nullopt, 1);
    // Waits for the client's own seat request before the server seats anybody, so the test covers
    // the request as well as its answer.
    ASSERT_TRUE(llego("17"));
    EXPECT_TRUE(peer->messages().last().text.startsWith("17|Norte 1|"));
    peer->send("23", {"Norte 1", YO, "", "1", ""});
    peer->send("23", {"Norte 1", "201", "", "0", ""});
    peer->send("23", {"Norte 1", "202", "", "2", ""});
    peer->send("23", {"Norte 1", "203", "", "3", ""});
    ASSERT_TRUE(spin(
        [&] { return escenas().size() == 3 && frame()->mesa() && frame()->mesa()->cantJugadores() == 4; }));
    EXPECT_EQ(escenas().last(), "MesaScene");
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(testkit::textOf(frame(), "nombre"), "Norte 1");
    EXPECT_EQ(testkit::textOf(frame(), "cantJugadores"), "4");
    EXPECT_EQ(testkit::textOf(frame(), "puntosParaGanar"), "2.50B");
    EXPECT_EQ(testkit::stateOf(frame(), "banderaNivel"), "n3");
    // The user at position 1: position 0 sits in seat 4, 2 in seat 3, 3 in seat 2.
    EXPECT_EQ(puestos(), QStringList({"-", "Dario", "Carla", "Beto", "-", "-"}));
    // All four seats are taken, so the waiting notice must be gone.
    EXPECT_FALSE(frame()->texto()->isVisible());
    // Each seat asks for its player's data.
    ASSERT_TRUE(spin([&] { return peer->codes().count("37") >= 5; }));
}

TEST_F(MesaE2E, aReconnectionListWithFreeSeatsShowsTheWaitingMessage)
{
    entrar("RECONEXION");
    ASSERT_TRUE(llego("47"));
    // Conga tables keep a table with empty seats as it is; the common rules show the notice.
    MesaRules::registerRules(std::make_unique<MesaRules>());
    // The rules are replaced before this message, so they are in place when the table and its
    // players arrive.
    peer->send("15", {"m7", "-", "-", "-", "300", "4", "-", "pub", "con", "1", "0;x"});
    // Groups of four fields: id, name, position and a blank. Positions 0, 1 and 2 are filled and 3
    // stays free, which after turning the table to the user at 1 leaves seat 2 empty.
    peer->send("19", {"7", "Beto", "0", "", YO, "Ana Maria", "1", "", "8", "Caro", "2", ""});
    ASSERT_TRUE(spin([&] { return escenas().size() == 3; }));
    EXPECT_EQ(puestos(), QStringList({"-", "-", "Caro", "Beto", "-", "-"}));
    EXPECT_TRUE(frame()->texto()->isVisible());
    EXPECT_EQ(frame()->texto()->text(), Idioma::getEtiqueta("espera"));
    // Guards the comparison above, which would also pass if the label were missing and both texts
    // were empty.
    EXPECT_FALSE(Idioma::getEtiqueta("espera").isEmpty());
}

TEST_F(MesaE2E, aTurnRunsASeatClockAndTableChatGoesBothWays)
{
    sentado();
    // Gives the turn to Carla with a time of 24; the seat clock is expected to run with a total of
    // 22, two less than was sent.
    peer->send("26", {"202", "jugada", "0", "24"});
    ASSERT_TRUE(spin([&] { return puestoDe("202")->turno()->timer()->corriendo(); }));
    EXPECT_TRUE(puestoDe("202")->turno()->isVisible());
    EXPECT_EQ(puestoDe("202")->turno()->timer()->tiempoTotal(), 22);

    // A line from another player must reach both the chat panel and the balloon at that player's
    // seat.
    peer->send("20", {"Demo", "201", "-", "buenas"});
    ASSERT_TRUE(spin([&] { return hayLinea("buenas"); }));
    EXPECT_TRUE(globoDe("201")->isVisible());
    EXPECT_TRUE(globoDe("201")->texto()->text().contains("buenas"));

    ChatMesa* chat = frame()->chatMesa();
    testkit::typeInto(chat->textoMandar()->etiqueta(), "hola");
    testkit::pressEnter(chat->textoMandar()->etiqueta());
    ASSERT_TRUE(llego("20"));
    // The outgoing line names the table and the text but no sender, unlike the incoming message
    // with the same code.
    EXPECT_EQ(peer->messages().last().text, "20|Demo|hola");
}

TEST_F(MesaE2E, theMatchConfirmationIsAnsweredByAClickAndTheAnswersShowAsLinesAndBalloons)
{
    sentado();
    // The time arrives in milliseconds: 15000 becomes the 15 seconds shown in the window.
    peer->send("70", {"0", "15000", "0"});
    VentanaConfirmarPartido* ventana = frame()->ventanaConfirmarPartido();
    ASSERT_TRUE(spin([&] { return ventana->isVisible(); }));
    EXPECT_EQ(ventana->segundos(), 15);
    ASSERT_TRUE(testkit::click(ventana->botonAceptar()));
    ASSERT_TRUE(llego("70"));
    // The answer goes back under the code of the question.
    EXPECT_EQ(peer->messages().last().text, "70|SI");

    peer->send("71", {"201", "SI"});
    peer->send("71", {"203", "DUPLICAR"});
    // Dario's answer was sent second, so once his line is there Beto's has been handled too.
    ASSERT_TRUE(spin([&] { return hayLinea("Dario"); }));
    // The words sent are not shown as they come: SI reads as the "Jugar" label and DUPLICAR as the
    // "Duplicar" label.
    EXPECT_TRUE(hayLinea("Beto " + Idioma::getEtiqueta("Eligio") + " " + Idioma::getEtiqueta("Jugar")));
    EXPECT_TRUE(hayLinea("Dario " + Idioma::getEtiqueta("Eligio") + " " + Idioma::getEtiqueta("Duplicar")));
    // Both answers accept the match, so both balloons carry the same "juguemos" text, whether or
    // not the stake is doubled.
    for (const QString id : {"201", "203"})
        EXPECT_TRUE(globoDe(id)->texto()->text().contains(Idioma::getEtiqueta("juguemos")))
            << id.toStdString();
    // The same code with one field and no player id is no longer one player's answer: it opens the
    // doubled-stake notice.
    peer->send("71", {"DUPLICAR"});
    ASSERT_TRUE(spin([&] { return frame()->popUpDuplicoApuesta()->isVisible(); }));
}

} // namespace
