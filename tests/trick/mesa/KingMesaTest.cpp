/*
 * Plays the server's side of a King table and checks what the user sees and what is sent back. A
 * test passes a message number and its fields to llega(), then reads views through the fixture's
 * helpers and replies through enviados(). Message 1120 carries the bidding steps, picked by its
 * first field: SUB opens the auction, MO reports an offer, REG, PB and ULT ask questions, PT opens
 * the trump window. Reading enviados() also empties it, so an expectation holds just the replies
 * since the last read. Closed windows go by deferred deletion, which tests flush before checking
 * old pointers.
 */
#include "../MesaTrick.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "UI/ventanas/Ventana.h"
#include "model/Mesa.h"
#include "model/registry/MesasOnline.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionManos.h"
#include "trickgame/king/KingDealer.h"
#include "trickgame/king/KingFactory.h"
#include "trickgame/king/UI/KingLayout.h"
#include "trickgame/king/UI/TablaPuntajeKing.h"
#include "trickgame/king/UI/Ventana8Nulos.h"
#include "trickgame/king/UI/VentanaSeleccionTriunfoSimple.h"
#include "trickgame/king/UI/VentanaSubastaKing.h"

namespace {

using testkit::click;

// The helpers look their views up at each call, so they stay right after a message replaces a
// view. king() is null if the area is not a KingLayout, and subasta() relies on it being one.
class KingMesaTest : public MesaTrickReal<KingFactory, KingDealer> {
protected:
    KingMesaTest() : MesaTrickReal(QStringLiteral("king"), QStringLiteral("en")) {}
    void SetUp() override
    {
        MesaTrickReal::SetUp();
        // The second figure picks the form of the score sheet: "0;10" makes its tipo() 10, and the
        // last test moves it to 5 with "0;5".
        sentados(QStringLiteral("0;10"));
    }
    KingLayout* king() const { return qobject_cast<KingLayout*>(area()); }
    VentanaSubastaKing* subasta() const { return king()->seleccionContrato(); }
    QStringList habilitadas() const
    {
        QStringList r;
        // The bids are probed in this order, positive ones first and then -1 to -3, so expected
        // lists must be written in the same order.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, -1, -2, -3})
            if (subasta()->getBoton(n)->habilitado)
                r << QString::number(n);
        return r;
    }
    MarcadorPuntajeTrick* oferta(const char* id) const
    {
        return frame()->getMarcadorPuntajeJugador(jugador(id));
    }
    MarcadorTrick* bazas(const char* id) const { return frame()->getMarcadorTrick(jugador(id)); }
    QString etiquetaMuestra() const { return testkit::textOf(baza()->etiquetaMuestra()); }
};

TEST_F(KingMesaTest, TheAuctionWindowEnablesBidsWorthMoreThanTheMinimum)
{
    // The fields are the minimum bid and a flag that admits bids equal to it. The labels 200p for
    // 8 and 150p for -2 fit 25 per positive step and 75 per negative one, which puts 3 and -1
    // level at 75. With flag 0 both are therefore disabled.
    llega("1120", {"SUB", "3", "0"});
    ASSERT_TRUE(visible(subasta()));
    EXPECT_EQ(habilitadas(), (QStringList{"4", "5", "6", "7", "8", "-2", "-3"}));
    EXPECT_EQ(subasta()->getBoton(-2)->textoDescripcion(), "(150p)");
    // A disabled bid must neither send nor close the window; the enabled 4 below does both at
    // once, without waiting for the server.
    click(subasta()->getBoton(3));
    EXPECT_EQ(enviados(), QStringList());
    EXPECT_TRUE(visible(subasta()));
    click(subasta()->getBoton(4));
    EXPECT_EQ(enviados(), QStringList{"1120|4"});
    EXPECT_FALSE(subasta()->isVisible());

    // Flag 1 admits equal worth, so 3 and -1 come back while 1 and 2 stay out.
    llega("1120", {"SUB", "3", "1"});
    EXPECT_EQ(habilitadas(), (QStringList{"3", "4", "5", "6", "7", "8", "-1", "-2", "-3"}));
    // Over -3 the 8 is still allowed, although its label reads 200p against 225p: it outranks by
    // rule, not by points.
    llega("1120", {"SUB", "-3", "0"});
    EXPECT_EQ(habilitadas(), QStringList{"8"});
    click(subasta()->botonPasar());
    EXPECT_EQ(enviados(), QStringList{"1120|0"});
    // No minimum at all: every bid.
    llega("1120", {"SUB"});
    EXPECT_EQ(habilitadas().size(), 11);
}

TEST_F(KingMesaTest, AnOfferShowsAloneOnItsPlayersMarkerAndClosesTheUsersWindows)
{
    // Three windows are opened first, so that the offer below has something to close.
    llega("1120", {"SUB", "0", "0"});
    llega("1120", {"REG", "5", "1"});
    llega("1120", {"PT", "1"});
    llega("1120", {"MO", "202", "-3"});
    EXPECT_EQ(oferta("202")->valor1()->text(), "-3");
    EXPECT_EQ(oferta("202")->valor2()->text(), "225p");
    EXPECT_TRUE(oferta("202")->isVisible());
    EXPECT_FALSE(subasta()->isVisible());
    // This window is dropped and its pointer becomes null, while the auction and trump windows are
    // kept and just hidden.
    EXPECT_EQ(king()->ventana8Nulos(), nullptr);
    EXPECT_FALSE(king()->seleccionTriunfo()->isVisible());

    llega("1120", {"MO", "201", "8"});
    EXPECT_EQ(oferta("201")->valor2()->text(), "200p");
    EXPECT_FALSE(oferta("202")->isVisible());
    // An offer of 0 clears the markers, the bidder's own included.
    llega("1120", {"MO", "201", "0"});
    for (const char* id : {"100", "201", "202", "203"})
        EXPECT_FALSE(oferta(id)->isVisible()) << id;
    // A player not seated here writes nothing; the rest still acts.
    llega("1120", {"MO", "999", "4"});
    llega("1120", {"MO", "", "4"});
}

TEST_F(KingMesaTest, TheQuestionsSendOneAnswerEachAndReplaceOneAnother)
{
    // The number fills the "%" of the question, and the last field decides whether the 8 button
    // shows.
    llega("1120", {"REG", "5", "0"});
    Ventana8Nulos* o = king()->ventana8Nulos();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->mensaje()->text(), Idioma::reemplazar(et("ofertabazas"), "%", "5"));
    EXPECT_FALSE(o->boton8Nulos()->isVisible());
    llega("1120", {"REG", "6", "1"});
    // The second REG replaces the window, so the pointer has to be fetched again.
    o = king()->ventana8Nulos();
    EXPECT_TRUE(o->boton8Nulos()->isVisible());
    ASSERT_TRUE(click(o->boton8Nulos()));
    EXPECT_EQ(enviados(), QStringList{"1120|ULTIMATUM"});
    EXPECT_EQ(king()->ventana8Nulos(), nullptr);

    llega("1120", {"PB"});
    // A QPointer turns null when its object is deleted, which lets the test see the old question
    // really go.
    QPointer<Ventana> pocas = king()->ventana();
    ASSERT_TRUE(pocas);
    EXPECT_FALSE(pocas->botonSalir()->isVisible());
    llega("1120", {"ULT"});
    // deleteLater() waits for the event loop, which does not run here, so the pending deletions
    // are forced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pocas);
    ASSERT_TRUE(king()->ventana());
    EXPECT_EQ(king()->ventana()->mensaje()->text(), et("8onulos"));
    click(king()->ventana()->botonAceptar());
    EXPECT_EQ(enviados(), QStringList{"1120|8"});
    EXPECT_EQ(king()->ventana(), nullptr);

    struct Caso {
        const char* paso;
        const char* boton;
        const char* respuesta;
    };
    // Accepting ULT was checked above and sends 8; these are the other answers. Each round opens a
    // new window because an answer closes it.
    for (const Caso& c : {Caso{"PB", "botonAceptar", "1120|SI"}, Caso{"PB", "botonCancelar", "1120|NO"},
                          Caso{"ULT", "botonCancelar", "1120|0"}}) {
        llega("1120", {c.paso});
        ASSERT_TRUE(king()->ventana());
        click(king()->ventana()->child(c.boton));
        EXPECT_EQ(enviados(), QStringList{c.respuesta}) << c.paso << c.boton;
    }
    llega("1120", {"REG", "2", "0"});
    click(king()->ventana8Nulos()->botonCancelar());
    llega("1120", {"REG", "2", "0"});
    click(king()->ventana8Nulos()->botonAceptar());
    // enviados() was not read between the two questions, so both answers arrive together, in click
    // order.
    EXPECT_EQ(enviados(), (QStringList{"1120|NO", "1120|SI"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KingMesaTest, TheTrumpWindowSendsEveryClickOn1120AndClosesOnTheTrumpNotice)
{
    llega("1120", {"PT", "0"});
    VentanaSeleccionTriunfoSimple* t = king()->seleccionTriunfo();
    ASSERT_TRUE(visible(t));
    EXPECT_FALSE(t->botonNulos()->isVisible());
    // A click does not close this window, so clicking boton(5) twice sends J twice.
    click(t->boton(5));
    click(t->boton(5));
    click(t->boton(2));
    EXPECT_EQ(enviados(), (QStringList{"1120|J", "1120|J", "1120|C"}));
    llega("1007", {"SEL"});
    llega("1120", {"PT", "1"});
    EXPECT_TRUE(t->botonNulos()->isVisible());
    click(t->botonNulos());
    EXPECT_EQ(enviados(), QStringList{"1120|-"});
    // A notice with a real card closes the window, and closing sends nothing by itself.
    llega("1007", {"C", "12"});
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(enviados(), QStringList());
}

TEST_F(KingMesaTest, TheDealerNoticeAnnouncesTheContractAndDashesTheTrickMarkers)
{
    EXPECT_FALSE(baza()->etiquetaMuestra()->isVisible());
    struct Caso {
        const char* contrato;
        const char* clave;
    };
    // The contract codes do not follow the numbers in the label keys: code 2 uses contrato4Corto.
    for (const Caso& c :
         {Caso{"2", "contrato4Corto"}, Caso{"3", "contrato3Corto"}, Caso{"6", "laMuestra"}, Caso{"12", ""}}) {
        llega("1004", {"201", c.contrato});
        EXPECT_EQ(etiquetaMuestra(), et(c.clave)) << c.contrato;
    }
    EXPECT_TRUE(baza()->etiquetaMuestra()->isVisible());
    for (const char* id : {"100", "201", "202", "203"}) {
        EXPECT_EQ(bazas(id)->campoTotal()->text(), "-") << id;
        EXPECT_TRUE(bazas(id)->isVisible()) << id;
    }
    // A trump card takes the label; a language load puts the contract back.
    llega("1004", {"201", "0"});
    llega("1007", {"C", "12"});
    EXPECT_EQ(etiquetaMuestra(), et("laMuestra"));
    Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
    // Runs work that was queued with no delay, so the label is read after the language change has
    // reached it.
    fx.scheduler.advance(0);
    EXPECT_EQ(etiquetaMuestra(), et("contrato1Corto"));
}

TEST_F(KingMesaTest, TrickAndHandMarkersFollowTheServersFigures)
{
    llega("1004", {"201", "7"});
    struct Caso {
        const char* n;
        const char* arriba;
    };
    // Positive figures gain a plus sign; zero and negative ones show as sent.
    for (const Caso& c : {Caso{"5", "+5"}, Caso{"0", "0"}, Caso{"-20", "-20"}}) {
        llega("1028", {"202", c.n});
        EXPECT_EQ(bazas("202")->campoTotal()->text(), c.arriba) << c.n;
        EXPECT_EQ(bazas("201")->campoTotal()->text(), "-");
    }
    // An entry is the player, the figures joined by "+", and the total after "=": -75+0+50=-25 for
    // 100. The 999 entry belongs to nobody seated and must not disturb the rest.
    llega("1034", {"10000", "100:-75+0+50=-25", "202:0+25+0=25", "999:5=5"});
    fx.scheduler.advance(2000);
    EXPECT_EQ(bazas("100")->campoParcial()->text(), "-25");
    EXPECT_EQ(bazas("202")->campoParcial()->text(), "25");
    auto* hoja = qobject_cast<TablaPuntajeKing*>(area()->tablaPuntaje());
    ASSERT_TRUE(hoja);
    EXPECT_EQ(hoja->celda(1, 1)->text(), "-75");
    EXPECT_EQ(hoja->total(2)->text(), "25");
    EXPECT_TRUE(visible(hoja));
}

TEST_F(KingMesaTest, RemarksAndTheLeadingPlayerShowWithEscapedNames)
{
    llega("1120", {"MSG", "201", "OFRECE", "4"});
    EXPECT_EQ(testkit::textOf(frame()->globoDialogo(3), "texto").trimmed(),
              Idioma::reemplazar(et("leiOfrece"), "%", "4"));
    llega("1120", {"MSG", "202", "PASAR"});
    // PASAR brings no number, so the placeholder is filled with 0.
    EXPECT_EQ(testkit::textOf(frame()->globoDialogo(2), "texto").trimmed(),
              Idioma::reemplazar(et("leiPaso"), "%", "0"));
    // The notice shows the nickname up to its first space, so " Ruiz" is dropped while the tags
    // stay as plain text.
    jugador("203")->setNickname(QStringLiteral("<b>Dani</b> Ruiz"));
    llega("1120", {"BEN", "203"});
    EXPECT_TRUE(area()->getMuertoAt(4)->isVisible());
    // The name shows as typed, not as markup.
    EXPECT_EQ(frame()->texto()->text(), Idioma::reemplazar(et("leiComienzo"), "%", "<b>Dani</b>"));
    // Unknown steps and kinds do nothing harmful.
    llega("1120", {"XYZ", "1"});
    llega("1120", {"MSG", "201", "NADA"});
    llega("1120", {});
}

TEST_F(KingMesaTest, APreferenceAnswerAfterAQuestionClosedTouchesNothing)
{
    // The colour is not held: the questions ask the server and wait.
    llega("1120", {"PB"});
    llega("1120", {"MO", "201", "2"});
    // The question must be truly deleted before the colour arrives, or a late answer would still
    // find a live window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(king()->ventana(), nullptr);
    // This delivers the awaited answer. Nothing may reach the deleted question, while an auction
    // window opened later still takes the colour.
    Usuario::setMeta(QStringLiteral("mesa"), QStringLiteral("azul"), false);
    llega("1120", {"SUB", "0", "0"});
    EXPECT_EQ(subasta()->fondo()->currentState(), "azul");
}

TEST_F(KingMesaTest, ASecondSetUpListensOnceAndTheSheetTakesTheTableForm)
{
    auto* hoja = qobject_cast<TablaPuntajeKing*>(area()->tablaPuntaje());
    EXPECT_EQ(hoja->tipo(), 10);
    llega("24", {"m1", YO});
    MesasOnline::getById(QStringLiteral("m1"))->setParamsTexto(QStringLiteral("0;5"));
    llega("23", {"m1", YO, "", "0", ""});
    EXPECT_EQ(hoja->tipo(), 5);
    // Drops what the second set-up sent, so the check below sees just the answer.
    link->clearSent();
    llega("1120", {"REG", "3", "0"});
    click(king()->ventana8Nulos()->botonAceptar());
    // A layout that had subscribed twice would react twice to the question; a single SI shows one
    // listener.
    EXPECT_EQ(enviados(), QStringList{"1120|SI"});
    llega("1004", {"201", "5"});
    EXPECT_EQ(etiquetaMuestra(), "");
}

} // namespace
