// The Conga dealer: what each message calls on the scene, and what each request sends.
#include "conga/CongaDealer.h"

#include "../EscenaGrabadora.h"
#include "DealerEnlaceFalso.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "conga/CongaNetMsg.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

const QString YO = QStringLiteral("100");

QStringList args(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << QString::fromLatin1(s);
    return r;
}

} // namespace

// Joins a dealer on a fake link to a recording scene over a three-seat table. Server messages go
// in through llega(), and what the dealer made of them comes out of the scene as text lines.
// Requests go the other way, from a call on the dealer to link->sent().
class CongaDealerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dealer = testkit::dealerEnlaceFalso<CongaDealer>(link);
        mesa = std::make_unique<Mesa>(QStringLiteral("m1"));
        mesa->setMaxJugadores(3);
        // Seat 0 goes to the user and seats 1 and 2 to 201 and 202. The messages in the tests name
        // players by these ids.
        for (int s = 0; s < 3; ++s)
            mesa->addJugador(s, JugadoresOnline::getById(s == 0 ? YO : QString::number(200 + s)));
        escena = std::make_unique<EscenaGrabadora>(mesa.get());
        // The scene has to be the dealer's delegate before messages arrive, since the lines the
        // tests compare are the calls made on it.
        dealer->setMesaDelegate(escena.get());
        dealer->setUpConga();
    }
    void TearDown() override
    {
        // The scene goes while the table it points to still exists. Deferred deletes are delivered
        // last, so that whatever the client reset leaves to deleteLater is gone before the next
        // test.
        escena.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void llega(const char* code, const QStringList& a = {}) { link->inject(QString::fromLatin1(code), a); }
    // Takes the scene's lines right after the message, so a result holds the calls of that message
    // alone and the rows of a table don't affect each other.
    QStringList tras(const char* code, const QStringList& a = {})
    {
        llega(code, a);
        return escena->tomar();
    }

    // Declared first so that it is destroyed last: members go in reverse order, and the scene and
    // the table may still need the services while they are torn down.
    testkit::FakeServices fx;
    testkit::FakeLink* link = nullptr;
    CongaDealer* dealer = nullptr;
    std::unique_ptr<Mesa> mesa;
    std::unique_ptr<EscenaGrabadora> escena;
};

TEST_F(CongaDealerTest, eachMessageMakesItsSceneCall)
{
    struct Caso {
        const char* code;
        QStringList args;
        QStringList esperado;
    };
    // Card fields arrive suit first but print value first, so "O", "1" reads [1|O|0], the last 0
    // standing in when no third field came. An empty expectation means that the message is
    // dropped, as 1015 is with two fields or 1012 with a blank player. Bad numbers differ by
    // message: 1013 turns "muchas" into 0, while 1041 ignores "nada" and also "inf", which parses
    // as a number but isn't finite. In 1008 the unknown "XX" is skipped and the other seven words
    // still take effect, in their order.
    const Caso casos[] = {
        {"1006", args({"O", "1", "E", "12"}), {"repartir:[1|O|0][12|E|0]"}},
        {"1007", {}, {"limpiarPozo"}},
        {"1007", args({"O", "3", "1"}), {"muestra:[3|O|1],-"}},
        {"1007", args({"O", "3", "1", "201"}), {"muestra:[3|O|1],201"}},
        {"1007", args({"O", "3"}), {}},
        {"1008",
         args({"CM", "RC", "XX", "TC", "C", "BJ", "CO", "P"}),
         {"hMazo", "hPozo", "hTirar", "hCortar", "hBajar", "hColocar", "hPasar"}},
        {"1012", args({"201", "37"}), {"puntaje:201,37"}},
        {"1012", args({"", "37"}), {}},
        {"1013", args({"12"}), {"cantMazo:12"}},
        {"1013", args({"muchas"}), {"cantMazo:0"}},
        {"1014", args({"201", "2", "O", "5", "O", "6", "O", "7"}), {"exponer:201,2,[5|O|0][6|O|0][7|O|0]"}},
        {"1015", args({"201", "202"}), {}},
        {"1015", args({"201", "202", "4", "O", "5", "N"}), {"colocar:201,202,4,[5|O|0],1"}},
        {"1016", args({"3", "1", "O", "5", "0", "O", "6", "0"}), {"validar:3,1,[5|O|0][6|O|0]"}},
        {"1016", args({"3", "0", "O", "5", "0"}), {"validar:3,0,[5|O|0]"}},
        {"1017", args({"202", "7"}), {"cartasJugador:202,7"}},
        {"1019", args({"100", "201"}), {"abandono:100 201,1"}},
        {"1021", args({"201", "", "202"}), {"perdedor:201", "perdedor:202"}},
        {"1022", args({"202"}), {"conga:202"}},
        {"1025", args({"201", "1"}), {"respuesta:201,1"}},
        {"1025", args({"201", "si"}), {"respuesta:201,0"}},
        {"1026", {}, {"esperando"}},
        {"1027", args({"45", "2"}), {"reenganche:45,2"}},
        {"1028", args({"1"}), {"cantReenganches:1"}},
        {"1031", {}, {"vuelta"}},
        {"1034", {}, {"ultimaVez"}},
        {"1038", args({"201", "-50"}), {"bonus:201,-50"}},
        {"1039", args({"3000", "2", "201", "40", "100", "20"}), {"ordenados:3000 2 201 40 100 20"}},
        {"1041", args({"2500.5"}), {"apuesta:2500.5"}},
        {"1041", args({"inf"}), {}},
        {"1041", args({"nada"}), {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tras(c.code, c.args), c.esperado) << c.code << " " << c.args.join(u'|').toStdString();
}

TEST_F(CongaDealerTest, actionNoticesTellTheUserFromTheOthers)
{
    struct Caso {
        QStringList args;
        QStringList esperado;
    };
    // The first field is who acted, the second the action, and a card may follow. A deck draw by
    // 201 becomes mazoJugador:201 even when the message carries the card, so another player's card
    // doesn't reach the scene. A discard is shown for both, but one with the unknown suit "Q" is
    // dropped whole. A "BJ" notice, a missing action and a blank player make no call.
    const Caso casos[] = {
        {args({"201", "RC", "O", "4"}), {"robaPozo:[4|O|0],201"}},
        {args({"100", "RC", "O", "4", "1"}), {"robaPozo:[4|O|1],100"}},
        {args({"100", "CM", "B", "7", "1"}), {"mazoUsuario:[7|B|1]"}},
        {args({"100", "CM", "B", "7"}), {"mazoUsuario:[7|B|0]"}},
        // The user's draw without a card shows like another player's.
        {args({"100", "CM"}), {"mazoJugador:100"}},
        {args({"201", "CM", "B", "7"}), {"mazoJugador:201"}},
        {args({"100", "TC", "C", "12", "0"}), {"tiraUsuario:[12|C|0]"}},
        {args({"201", "TC", "C", "12"}), {"tiraJugador:[12|C|0],201"}},
        {args({"201", "TC", "Q", "12"}), {}},
        {args({"100", "C"}), {"cortaUsuario"}},
        {args({"202", "C"}), {"cortaJugador:202"}},
        {args({"201", "BJ"}), {}},
        {args({"201"}), {}},
        {args({"", "C"}), {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tras("1011", c.args), c.esperado) << c.args.join(u'|').toStdString();
}

TEST_F(CongaDealerTest, winnersArriveTwoSecondsLaterAndOnlyToALiveScene)
{
    llega("1018", args({"201"}));
    // One millisecond short of the delay nothing may have come; the next one completes the 2000.
    fx.scheduler.advance(1999);
    EXPECT_TRUE(escena->tomar().isEmpty());
    fx.scheduler.advance(1);
    EXPECT_EQ(escena->tomar(), QStringList{"ganadores:201,0"});

    // A message with no winners still makes the call, with an empty list of players.
    llega("1018");
    fx.scheduler.advance(2000);
    EXPECT_EQ(escena->tomar(), QStringList{"ganadores:,0"});

    // A scene destroyed meanwhile gets nothing.
    llega("1018", args({"100"}));
    // The delegate is cleared before the scene is freed, as the dealer holds a raw pointer to it.
    // The delayed call then falls due with no scene, and the check is that it runs through without
    // touching the old one.
    dealer->setMesaDelegate(nullptr);
    escena.reset();
    fx.scheduler.advance(2000);
}

TEST_F(CongaDealerTest, requestsGoOutAsTheServerReadsThem)
{
    dealer->enviarPeticion(CongaNetMsg::PARAM_CARTA_MAZO);
    dealer->enviarPeticion(CongaNetMsg::PARAM_TIRAR_CARTA, Carta("12", "E", "1"));
    // The final bar has to survive: it makes an empty last field, and the line sent ends in a bar
    // too. The same text without it goes out without it.
    dealer->enviarCortar("O|7|0|O|1|0|E|12|0|");
    dealer->enviarCortar("O|7|0|O|1|0|E|12|0");
    dealer->enviarCortar("O|7|0|99|x|y"); // refused: nothing goes out
    dealer->bajarJuego(args({"3", "O", "1", "0"}));
    dealer->colocarCartas(4, args({"O", "5", "0"}));
    // An index of -1 is left out of the request, giving 1016|O|1|0|O|2|0, while 2 goes before the
    // cards, giving 1016|2|O|3|0.
    dealer->enviarJuegoAValidarV2({Carta("1", "O"), Carta("2", "O")}, -1);
    dealer->enviarJuegoAValidarV2({Carta("3", "O")}, 2);
    dealer->enviarLevantarJuego(2);
    dealer->enviarRespuestaReenganche("1");
    EXPECT_EQ(link->sent(), QStringList({"1010|CM", "1010|TC|E|12|1", "1010|C|O|7|0|O|1|0|E|12|0|",
                                         "1010|C|O|7|0|O|1|0|E|12|0", "1014|3|O|1|0", "1015|4|O|5|0",
                                         "1016|O|1|0|O|2|0", "1016|2|O|3|0", "1047|2", "1025|1"}));
}

TEST_F(CongaDealerTest, everyErrorReachesTheSceneAfterTheCommonRouting)
{
    llega("666", args({"1010E915", ""}));
    llega("666", args({"1047E999", ""}));
    EXPECT_EQ(escena->tomar(), QStringList({"error:1010E915", "error:1047E999"}));
}

TEST_F(CongaDealerTest, tearDownRemovesTheFamilysHandlers)
{
    // The scene stays attached as delegate, and both messages make a call while the table is set
    // up. Silence here therefore comes from the handlers being gone.
    dealer->tearDownCongaGame();
    llega("1013", args({"5"}));
    llega("1022", args({"201"}));
    EXPECT_TRUE(escena->tomar().isEmpty());
}
