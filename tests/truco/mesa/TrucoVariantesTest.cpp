// The variants' tables: truco_pa's controls, numeric board, covered card and mano de once;
// truco_uy's dogs; the silent modes.
#include "../MesaTrucoReal.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/PuestoJugador.h"
#include "platform/TextField.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoFactory.h"
#include "truco/UI/LayoutTrucoPA.h"
#include "truco/UI/TablaPuntosChica.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/truco_pa/TrucoPADealer.h"
#include "truco/truco_pa/TrucoPAFactory.h"
#include "truco/truco_uy/TrucoUYFactory.h"

namespace {

// The same reading as in the truco_ar tests, but free of any fixture so that the truco_pa and
// truco_uy tables can share it. The argument is a seat number, and "-" means no visible balloon.
QString globoDe(LayoutJuegoGral* marco, int puesto)
{
    GloboDialogo* g = marco->globoDialogo(puesto);
    return g && g->isVisible() ? g->texto()->text().trimmed() : QStringLiteral("-");
}

class TrucoPA : public MesaTrucoReal<TrucoPAFactory, TrucoPADealer> {
protected:
    TrucoPA() : MesaTrucoReal(QStringLiteral("truco_pa")) {}
    // Null unless the factory built the truco_pa layout; the tests use the result unchecked, so
    // they depend on TrucoPAFactory.
    LayoutTrucoPA* pa() const { return qobject_cast<LayoutTrucoPA*>(area()); }
};

class TrucoUY : public MesaTrucoReal<TrucoUYFactory, TrucoDealer> {
protected:
    TrucoUY() : MesaTrucoReal(QStringLiteral("truco_uy")) {}
};

// Factory and dealer are the same as in TrucoUY, so whatever differs in behaviour comes from the
// mode name alone.
class TrucoUY2 : public MesaTrucoReal<TrucoUYFactory, TrucoDealer> {
protected:
    TrucoUY2() : MesaTrucoReal(QStringLiteral("truco_uy2")) {}
};

} // namespace

TEST_F(TrucoPA, theRowHoldsTrucoTheCoveredCardAndFoldOnly)
{
    sentados(4, QStringLiteral("0;12;1;1"));
    ControlesTruco* c = controles();
    EXPECT_TRUE(c->botonCartaTapada()->isVisible());
    // Hidden buttons leave no hole in the row: the covered-card button stands at 37 and the fold
    // button follows it directly, 54 further on.
    EXPECT_DOUBLE_EQ(c->botonCartaTapada()->x(), 37);
    EXPECT_DOUBLE_EQ(c->botonIrseMazo()->x(), 91);
    // The loop's braced list needs one element type, hence the casts of the buttons to the common
    // base.
    for (platform::View* v : {static_cast<platform::View*>(c->botonEcharPerros()),
                              static_cast<platform::View*>(c->botonCalcularPuntos()),
                              static_cast<platform::View*>(c->botonCantos()),
                              static_cast<platform::View*>(c->botonToques()), c->cantos(), c->toques()})
        EXPECT_FALSE(v->isVisible()) << qPrintable(v->name());
    // The fourth option is 1 here, which shows the badge in truco_ar; this mode keeps it hidden
    // regardless.
    EXPECT_FALSE(area()->child(QStringLiteral("florTruco"))->isVisible()) << "never in truco_pa";
}

TEST_F(TrucoPA, scoresMoveTheNumericBoardAndRaisesShowTheirOwnTexts)
{
    sentados(4, QStringLiteral("0;12;1;1"));
    EXPECT_FALSE(pa()->tablaPuntosTruco()->isVisible());
    // Each side sends three fields, and the board shows the sum of the last two: 2 + 1 gives 3 for
    // the first side and 0 + 1 gives 1 for the second.
    llega("1012", {"x", "2", "1", "y", "0", "1"});
    fx.scheduler.advance(1000);
    EXPECT_EQ(pa()->tablaPuntosSimple()->valorActual1(), 3);
    EXPECT_EQ(pa()->tablaPuntosSimple()->valorActual2(), 1);

    llega("1011", {id(1), "RT"});
    // The call codes are shared with the other modes and only their wording changes: RT reads
    // "Retruco" in truco_ar and "Vale 6!" here, with a voice of its own.
    EXPECT_EQ(globoDe(frame(), 3), QStringLiteral("Vale 6!"));
    EXPECT_TRUE(fx.sound.names().contains(QStringLiteral("M_V6_pt")));
    llega("1011", {id(1), "V4"});
    EXPECT_EQ(globoDe(frame(), 3), QStringLiteral("Vale 9"));
}

TEST_F(TrucoPA, aNewHandDealsFaceDownCardsToThePartnerToo)
{
    sentados(4, QStringLiteral("0;12;1;1"));
    llega("1006", {USUARIO, "P", "1", "C", "2", "T", "3"});
    QList<int> r;
    for (int p = 2; p <= 6; ++p)
        if (frame()->getPuestoAt(p)->cantCartasGrandes() == 3)
            r << p;
    // The truco_ar table of four gives {3, 4}; here seat 2, the partner's, gets three cards as
    // well.
    EXPECT_EQ(r, (QList<int>{2, 3, 4}));
    EXPECT_FALSE(controles()->botonVoy()->isVisible()) << "no talk buttons in truco_pa";
}

TEST_F(TrucoPA, theCoveredToggleSendsTheNextCardFaceDown)
{
    sentados(4, QStringLiteral("0;12;1;1"));
    llega("1006", {USUARIO, "P", "1", "C", "2", "T", "3"});
    fx.scheduler.advance(3000);
    // Both ways of playing are offered, so the toggle alone decides which code the press sends.
    // Without "CC" in the offer a covered card would not be among the permitted plays.
    llega("1008", {"TC", "CC"});
    testkit::press(controles()->botonCartaTapada());
    EXPECT_TRUE(controles()->isCartaTapada());
    testkit::press(baza()->getCarta(Carta("3", "T")));
    // The whole list of sent messages is compared, so this also shows that pressing the toggle
    // sends nothing by itself.
    EXPECT_EQ(link->sent(), QStringList{"1010|CC|T|3"});
    EXPECT_FALSE(controles()->isCartaTapada()) << "released after the card";
}

TEST_F(TrucoPA, theManoDeOnceAsksWaitsOrShowsThePartnersCardsByFieldCount)
{
    struct Caso {
        QStringList campos;
        bool pregunta;
        bool voz;
        bool cartas;
    };
    // The number of fields selects the case. None asks the user with the voice; seven, a first
    // field plus three suit and number pairs, asks while showing the partner's cards and stays
    // silent; three only makes the user wait, with the voice.
    const Caso casos[] = {
        {{}, true, true, false},
        {{"x", "P", "1", "C", "2", "T", "3"}, true, false, true},
        {{"x", "P", "1"}, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(qPrintable(c.campos.join(u',')));
        TearDown();
        SetUp();
        sentados(4, QStringLiteral("0;12;1;1"));
        // Counted before the message so that just the voice it causes is judged, whatever was
        // played while the table was set up.
        const qsizetype voces = fx.sound.names().count(QStringLiteral("F_MO_pt"));
        llega("1026", c.campos);
        EXPECT_EQ(frame()->texto()->text(), QStringLiteral("Mano de once"));
        EXPECT_EQ(controles()->manoDeOnce(), c.pregunta);
        // The details line and the question exclude each other: the line is shown exactly when the
        // user is not asked.
        EXPECT_EQ(frame()->detalles()->isVisible(), !c.pregunta);
        EXPECT_EQ(fx.sound.names().count(QStringLiteral("F_MO_pt")) > voces, c.voz) << "the user's own voice";
        EXPECT_EQ(frame()->getPuestoAt(2)->cartasGrandes()->copias().size() > 0, c.cartas);
    }
    // Another player's answer closes the prompt; the user's own is not shown.
    llega("1027", {id(2), "Q"});
    // Runs on the table the last case left up. The answer "Q" from position 2 is worded as the
    // decision to play the hand.
    EXPECT_EQ(frame()->detalles()->text(), QStringLiteral("Se juega la mano"));
    EXPECT_FALSE(controles()->getPromptActivo());
}

TEST_F(TrucoUY, theDogsButtonJoinsTheRowAndTheDogsWindowAnswersOnce)
{
    sentados(4);
    ControlesTruco* c = controles();
    EXPECT_TRUE(c->botonEcharPerros()->isVisible());
    EXPECT_FALSE(c->botonCartaTapada()->isVisible());
    EXPECT_DOUBLE_EQ(c->botonCalcularPuntos()->x(), 7);
    EXPECT_DOUBLE_EQ(c->botonEcharPerros()->x(), 61);
    // The dogs button sits between the points button at 7 and the fold button, which therefore
    // stands at 122.5 and not at the 91 it has in truco_pa.
    EXPECT_DOUBLE_EQ(c->botonIrseMazo()->x(), 122.5);

    // The last field switches the state: "1" announces the dogs and sets it, "0" clears it again.
    llega("1034", {id(1), "1"});
    EXPECT_EQ(globoDe(frame(), 3), QStringLiteral("¡Echó los perros!"));
    EXPECT_TRUE(c->perrosEchados());
    llega("1034", {id(1), "0"});
    EXPECT_FALSE(c->perrosEchados());

    llega("1035", {"FE"});
    ASSERT_NE(area()->ventanaPerros(), nullptr);
    testkit::press(area()->ventanaPerros()->botonCancelar());
    // The answer has two places, one per choice of the window, and cancelling refuses both. With
    // the first box ticked and accepted, the first would be "Q".
    EXPECT_EQ(link->sent(QStringLiteral("1036")), QStringList{"1036|NQ|NQ"});
    EXPECT_EQ(area()->ventanaPerros(), nullptr);

    // The user's turn ending removes an open window and sends nothing.
    link->clearSent();
    llega("1035", {"CF"});
    QPointer<VentanaPerrosEchados> ventana = area()->ventanaPerros();
    ASSERT_TRUE(ventana);
    // Calls the end of the turn directly, without a turn message from the server.
    area()->terminoTurnoJugador();
    // Advancing by zero runs what is already due, and the window's removal is among it; the
    // guarded pointer turns null only after that.
    fx.scheduler.advance(0);
    EXPECT_TRUE(ventana.isNull());
    EXPECT_TRUE(link->sent(QStringLiteral("1036")).isEmpty());
}

TEST_F(TrucoUY2, callsAreSilent)
{
    sentados(2);
    llega("1011", {id(1), "T"});
    // Other sounds may be played, so the check is on the voice prefixes, M_ and F_, and not on an
    // empty list.
    for (const QString& n : fx.sound.names())
        EXPECT_FALSE(n.startsWith(QStringLiteral("M_")) || n.startsWith(QStringLiteral("F_")))
            << qPrintable(n);
    // The silent mode drops the voices but keeps the dogs of truco_uy.
    EXPECT_TRUE(controles()->botonEcharPerros()->isVisible());
}
