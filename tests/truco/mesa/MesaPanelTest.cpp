#include "../MesaTrucoReal.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/CheckboxCustom.h"
#include "platform/TextField.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoFactory.h"
#include "truco/UI/VentanaPerrosEchados.h"
#include "truco/truco_uy/TrucoUYFactory.h"

// The four-seat table of the panel's tests, the user "Ana" at position 0 and the partner 202 at 2.
template <class Familia, class Dealer> class MesaPanel : public MesaTrucoReal<Familia, Dealer> {
protected:
    explicit MesaPanel(QString modo) : MesaTrucoReal<Familia, Dealer>(std::move(modo), QStringLiteral("Ana"))
    {
    }

    // The user, two rivals and the partner seated; `beto` is the nickname of the rival at 1.
    void sentados(const QString& beto = QStringLiteral("Beto"))
    {
        this->llega("0", {"OK"});
        this->llega("37", {USUARIO, "-", "Perez", "1990-01-01", "F", "2500", "10", "5", "1", "", "", "2",
                           "1500", "30", "4", "1", "1"});
        this->llega("4", {"201", beto, "2", "2", "202", "Caro", "2", "2", "203", "Dani", "2", "2"});
        this->llega("12", {"m1", "1", "0", "-", "-", "2000", "-", "4", "0", "1", "2", "0;30;0;1"});
        this->llega("23", {"m1", USUARIO, "", "0", ""});
        for (int p = 1; p <= 3; ++p)
            this->llega("23", {"m1", QString::number(200 + p), "", QString::number(p), ""});
        this->avanzar(1000); // the lobby page has slid away from the table
        this->link->clearSent();
    }
    ControlesTruco* panel() const { return this->controles(); }
};

class MesaArTest : public MesaPanel<TrucoFactory, TrucoDealer> {
protected:
    MesaArTest() : MesaPanel("truco_ar") {}
};

class MesaUyTest : public MesaPanel<TrucoUYFactory, TrucoDealer> {
protected:
    MesaUyTest() : MesaPanel("truco_uy") {}
};

TEST_F(MesaArTest, theAnswerPromptSendsWhileOpenAndNothingOnceClosed)
{
    sentados("<b>B</b>&");
    ASSERT_NE(area(), nullptr);
    llega("1011", {"201", "T"});
    llega("1008", {"Q", "NQ"});
    avanzar(600);
    ControlesTruco* c = panel();
    ASSERT_TRUE(c->getPromptActivo());
    // The rival's nickname shows as typed, never as markup.
    EXPECT_EQ(c->titulo()->text(), "<b>B</b>& cantó " + Idioma::getAccion("T") + "!");
    testkit::press(c->botonQuiero());
    EXPECT_EQ(enviados("1010"), QStringList{"1010|Q"});

    // The server's notice of the user's answer closes the prompt; its buttons stay active, but
    // a press there reaches nothing.
    llega("1011", {USUARIO, "Q"});
    avanzar(600);
    EXPECT_FALSE(c->getPromptActivo());
    EXPECT_EQ(c->botonQuiero()->alpha(), 1.0);
    testkit::press(c->botonQuiero());
    testkit::press(c->botonNoQuiero());
    EXPECT_TRUE(enviados("1010").isEmpty());
}

TEST_F(MesaArTest, offeredCallsGoOutOnThePressAndTheNoticeClosesThePanel)
{
    sentados();
    llega("1008", {"T", "E", "I", "TC"});
    ControlesTruco* c = panel();
    testkit::press(c->botonTruco());
    EXPECT_EQ(enviados("1010"), QStringList{"1010|T"});
    EXPECT_EQ(c->botonTruco()->alpha(), 1.0); // the press alone changes nothing
    testkit::press(c->botonToques());
    avanzar(500);
    testkit::press(c->botonEnvido());
    EXPECT_EQ(enviados("1010"), QStringList{"1010|E"});
    llega("1011", {USUARIO, "E"});
    avanzar(500);
    EXPECT_FALSE(c->toquesActivo());
    EXPECT_LT(c->botonTruco()->alpha(), 1.0);
    testkit::press(c->botonCalcularPuntos());
    EXPECT_EQ(enviados("1013"), QStringList{"1013|"});
}

TEST_F(MesaUyTest, aSecondDogsOfferReplacesTheWindowAndTheTurnEndRemovesIt)
{
    sentados();
    llega("1035", {"CF"});
    QPointer<VentanaPerrosEchados> primera = area()->ventanaPerros();
    ASSERT_TRUE(primera);
    llega("1035", {"FE"});
    avanzar(0);
    QPointer<VentanaPerrosEchados> segunda = area()->ventanaPerros();
    ASSERT_TRUE(segunda);
    EXPECT_NE(primera.data(), segunda.data());
    EXPECT_TRUE(!primera || !primera->isVisible());
    EXPECT_TRUE(enviados("1036").isEmpty());

    testkit::press(segunda->checkbox1());
    testkit::press(segunda->botonAceptar());
    avanzar(0);
    EXPECT_EQ(enviados("1036"), QStringList{"1036|Q|NQ"});
    EXPECT_FALSE(segunda);
    EXPECT_EQ(area()->ventanaPerros(), nullptr);

    // The user's turn runs out with a window open: it goes, and nothing is sent.
    llega("26", {USUARIO, "jugada", "0", "30"});
    llega("1035", {"CF"});
    QPointer<VentanaPerrosEchados> tercera = area()->ventanaPerros();
    llega("26", {"201", "jugada", "0", "30"});
    avanzar(0);
    EXPECT_TRUE(!tercera || !tercera->isVisible());
    EXPECT_EQ(area()->ventanaPerros(), nullptr);
    EXPECT_TRUE(enviados("1036").isEmpty());
}
