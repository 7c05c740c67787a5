// The vintage dealer: what the group replies, the verdict and the cut notices call on the scene,
// what the requests put on the wire, and which handlers live while a table is set up.
#include "conga/vintage/CongaVintageDealer.h"

#include "DealerEnlaceFalso.h"
#include "FakeLink.h"
#include "ReinicioCliente.h"
#include "conga/vintage/CongaVintageScene.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/registry/JugadoresOnline.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

const QString YO = QStringLiteral("100");

// Writes a group as its flag followed by its cards, so "0[5|C|0]" is a group flagged "0" with one
// card. A "-" means that no flag came at all, which is different from a flag of "0".
QString texto(const GruposVintage::Grupo& g)
{
    QString t = g.bandera ? *g.bandera : QStringLiteral("-");
    for (const Carta& c : g.cartas)
        t += c.toString();
    return t;
}

// The vintage scene's notices as lines; nothing reaches a view.
class EscenaVintage : public CongaVintageScene {
public:
    using CongaVintageScene::CongaVintageScene;
    QStringList avisos;
    void netCongaVintage_avisoSolicitudCortar(const GruposVintage::Grupo& a, const GruposVintage::Grupo& b,
                                              const GruposVintage::Grupo& c,
                                              const std::optional<Carta>& corte) override
    {
        avisos << "cortar:" + texto(a) + "," + texto(b) + "," + texto(c) + "," +
                      (corte ? corte->toString() : "-");
    }
    void netCongaVintage_avisoSolicitudBajada(const GruposVintage::Grupo& a, const GruposVintage::Grupo& b,
                                              const GruposVintage::Grupo& c) override
    {
        avisos << "bajada:" + texto(a) + "," + texto(b) + "," + texto(c);
    }
    void netCongaVintage_avisoValidoCortar(bool a, bool b, bool c, bool d) override
    {
        // The four results print as digits in order, so true, false, true, false gives
        // "valido:1010".
        avisos << QStringLiteral("valido:%1%2%3%4").arg(a).arg(b).arg(c).arg(d);
    }
    void netCongaVintage_avisoCortaUsuario(const Carta& c) override
    {
        avisos << "cortaUsuarioCarta:" + c.toString();
    }
    void netConga_avisoCortaUsuario() override { avisos << "cortaUsuario"; }
    void netConga_avisoCortaJugador(Jugador* j) override { avisos << "cortaJugador:" + j->ID(); }
    void netConga_avisoTiraCartaJugador(const Carta& c, Jugador* j) override
    {
        avisos << "tira:" + j->ID() + c.toString();
    }
    // Returns the notices and leaves the list empty, so that the next message starts from nothing.
    QStringList tomar() { return std::exchange(avisos, {}); }
};

// The codes that must have a listener while a table is set up and none after it is torn down. A
// code added to the dealer has to be added here as well, or its removal goes unchecked.
const QStringList CODIGOS{"1007", "1006", "1008", "1013", "1011", "1014", "1015", "1018", "1019",
                          "1041", "1022", "1012", "1025", "1026", "1027", "1031", "1028", "1039",
                          "1021", "1034", "1038", "1017", "1016", "1046", "1050"};

// Seats the user and 201 at a two-seat table and puts the scene between the tests and the dealer
// in both directions. Injected messages become notices in the scene, and requests made on the
// scene pass through the dealer to link->sent().
class VintageDealer : public ::testing::Test {
protected:
    void SetUp() override
    {
        dealer = testkit::dealerEnlaceFalso<CongaVintageDealer>(link);
        mesa = std::make_unique<Mesa>(QStringLiteral("m1"));
        mesa->setMaxJugadores(2);
        mesa->addJugador(0, JugadoresOnline::getById(YO));
        mesa->addJugador(1, JugadoresOnline::getById("201"));
        escena = std::make_unique<EscenaVintage>(mesa.get());
        dealer->setMesaDelegate(escena.get());
        dealer->setUpConga();
    }
    void TearDown() override
    {
        // The scene goes first, while the table it was built on is still alive. The deferred
        // deletes come after the client reset so that they also cover what the reset posts.
        escena.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList tras(const char* code, const QStringList& a)
    {
        link->inject(QString::fromLatin1(code), a);
        return escena->tomar();
    }
    testkit::FakeLink* link = nullptr;
    CongaVintageDealer* dealer = nullptr;
    std::unique_ptr<Mesa> mesa;
    std::unique_ptr<EscenaVintage> escena;
};

TEST_F(VintageDealer, theGroupRepliesReachTheSceneAsGroups)
{
    // One flat list holds three groups and a cut card. Each group is a word, a flag and its cards
    // as triples up to the next word: "juego2", "0", C 5 0 becomes 0[5|C|0]. After "corte" there
    // is no flag, just the card.
    const QStringList corte{"x", "1", "O", "1",       "0", "O", "2", "0", "O",     "3", "0",  "juego2", "0",
                            "C", "5", "0", "sueltas", "1", "E", "7", "0", "corte", "B", "12", "0"};
    EXPECT_EQ(tras("1016", corte), QStringList{"cortar:1[1|O|0][2|O|0][3|O|0],0[5|C|0],1[7|E|0],[12|B|0]"});
    // The same fields under 1050 give the three groups and leave the cut card out, as that notice
    // has no place for it.
    EXPECT_EQ(tras("1050", corte), QStringList{"bajada:1[1|O|0][2|O|0][3|O|0],0[5|C|0],1[7|E|0]"});
    // An empty message still makes its notice, with groups that have neither flag nor cards and
    // with no cut card.
    EXPECT_EQ(tras("1016", {}), QStringList{"cortar:-,-,-,-"});
}

TEST_F(VintageDealer, theVerdictReadsThreeFlagsAndAFalseFourth)
{
    // The flags are the second, fourth and sixth fields, each after a word that isn't checked
    // here. Flags that don't come count as false, so "a", "1" alone gives 1000.
    EXPECT_EQ(tras("1046", {"a", "1", "b", "0", "c", "1"}), QStringList{"valido:1010"});
    EXPECT_EQ(tras("1046", {"a", "1"}), QStringList{"valido:1000"});
}

TEST_F(VintageDealer, onlyTheUsersCutWithItsCardGoesToTheVintageHand)
{
    EXPECT_EQ(tras("1011", {YO, "C"}), QStringList{"cortaUsuario"});
    // A suit without a value is not yet a card, so the cut is reported as one that came without
    // it. From the value on it counts, and a missing marker reads as 0.
    EXPECT_EQ(tras("1011", {YO, "C", "B"}), QStringList{"cortaUsuario"});
    EXPECT_EQ(tras("1011", {YO, "C", "B", "12", "0"}), QStringList{"cortaUsuarioCarta:[12|B|0]"});
    EXPECT_EQ(tras("1011", {YO, "C", "B", "12"}), QStringList{"cortaUsuarioCarta:[12|B|0]"});
    // Another player's cut takes the common notice, which has no card, although the message brings
    // one.
    EXPECT_EQ(tras("1011", {"201", "C", "B", "12", "0"}), QStringList{"cortaJugador:201"});
    EXPECT_EQ(tras("1011", {"201", "TC", "E", "3", "0"}), QStringList{"tira:201[3|E|0]"});
    // A cut card that is no card is skipped.
    EXPECT_EQ(tras("1011", {YO, "C", "Z", "12", "0"}), QStringList{});
    EXPECT_EQ(tras("1011", {"", "C", "B", "12", "0"}), QStringList{});
}

TEST_F(VintageDealer, theRequestsGoOutAsTheServerReadsThem)
{
    // Both ways of cutting share the wire form 1010|C and differ in the text that follows: "auto"
    // and the cards, or the named groups and the cut card.
    escena->mesaConga_enviarCortar("auto|O|1|0|C|5|0|");
    // split() keeps empty parts, so a text ending in a bar gives an empty last field and the bar
    // shows again on the line sent. Skipping empty parts would change the requests below.
    escena->mesaCongaVintage_enviarCortar(QString("juego1|O|1|0|juego2|sueltas|corte|B|12|0").split('|'));
    escena->mesaCongaVintage_enviarBajar(QString("juego1|juego2|sueltas|E|7|0|corte|").split('|'));
    escena->mesaCongaVintage_enviarValidarCorte(QString("juego1|juego2|sueltas|corte|").split('|'));
    escena->mesaCongaVintage_enviarValidarBajada(QString("O|1|0|").split('|'));
    // A list with one empty field is still sent, as "1050|": the bar stands before the empty
    // field.
    escena->mesaCongaVintage_enviarValidarBajada({QString()});
    escena->mesaConga_enviarValidarCartas("O|1|0|C|5|0|");
    escena->mesaCongaVintage_enviarPasar();
    EXPECT_EQ(link->sent(),
              (QStringList{"1010|C|auto|O|1|0|C|5|0|", "1010|C|juego1|O|1|0|juego2|sueltas|corte|B|12|0",
                           "1010|BJ|juego1|juego2|sueltas|E|7|0|corte|", "1046|juego1|juego2|sueltas|corte|",
                           "1050|O|1|0|", "1050|", "1016|O|1|0|C|5|0|", "1010|P"}));
}

TEST_F(VintageDealer, textsThatAreNotWhatTheySaySendNothing)
{
    // Each text breaks one rule: a value that isn't a number, a word after the last bar, the
    // missing juego2 and sueltas, a field too many after the cut card, no final bar, and a number
    // where the empty last field belongs. The list of sent lines is compared once at the end, so a
    // single text getting through fails the test.
    escena->mesaConga_enviarCortar("auto|O|1|0|C|x|0|");
    escena->mesaConga_enviarCortar("auto|O|1|0|C|5|0|P");
    escena->mesaCongaVintage_enviarCortar(QString("juego1|O|1|0|corte|").split('|'));
    escena->mesaCongaVintage_enviarValidarCorte(
        QString("juego1|juego2|sueltas|corte|B|12|0|1010").split('|'));
    escena->mesaCongaVintage_enviarValidarBajada(QString("O|1|0").split('|'));
    escena->mesaConga_enviarValidarCartas("O|1|0|C|5|0|1046");
    EXPECT_EQ(link->sent(), QStringList{});
}

TEST_F(VintageDealer, theHandlersLiveOnlyWhileATableIsSetUp)
{
    for (const QString& c : CODIGOS)
        EXPECT_TRUE(link->hasEventListener(c)) << c.toStdString();
    // Set up twice, each message is still handled once.
    dealer->setUpConga();
    // Exactly one notice shows that the second set-up didn't add a second listener beside the
    // first; with two, the scene would be told twice.
    EXPECT_EQ(tras("1046", {"a", "1"}).size(), 1);
    EXPECT_EQ(tras("1016", {}).size(), 1);
    dealer->tearDownCongaGame();
    for (const QString& c : CODIGOS)
        EXPECT_FALSE(link->hasEventListener(c)) << c.toStdString();
    // The scene is still the delegate, so the missing notice is due to the removed handlers.
    EXPECT_EQ(tras("1046", {"a", "1"}), QStringList{});
    dealer->setUpConga();
    for (const QString& c : CODIGOS)
        EXPECT_TRUE(link->hasEventListener(c)) << "again: " << c.toStdString();
    // After a teardown and a new set-up the message works again and is still handled once. An
    // empty 1050 is enough, as it makes a notice even without groups.
    EXPECT_EQ(tras("1050", {}).size(), 1);
}

} // namespace
