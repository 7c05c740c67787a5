// The Conga hand's private melds, laying down, placing and the meld matrix on the table, on a
// real table over a fake link.
#include "../MesaConga.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "platform/TextField.h"

namespace {

class CongaJuegos : public MesaCongaReal<> {
protected:
    QString etiqueta(JuegoBuraco* j) const
    {
        return j->membrete() && j->membrete()->isVisible() ? j->membrete()->texto() : QStringLiteral("-");
    }
    void jugando(const QString& cartas = QStringLiteral("O1 O2 O3 E12 B5 C7 C10"))
    {
        sentados(2);
        reparto(cartas);
        llega("1008", {"TC"});
        advance(400);
        link->clearSent();
    }
};

} // namespace

TEST_F(CongaJuegos, lockedCardsOnTheMeldAreaGoForACheckAndTheAnswerLabelsThem)
{
    jugando();
    bloquear({"O2", "O1", "O3"});
    testkit::click(baza()->fondoJuegosPropios());
    // Hand order, no meld number; the cards wait in the hand for the answer.
    EXPECT_EQ(link->sent(), QStringList{"1016|O|1|0|O|2|0|O|3|0"});
    EXPECT_EQ(juegos(1).size(), 0);

    llega("1016", {"7", "1", "O", "1", "0", "O", "2", "0", "O", "3", "0"});
    ASSERT_EQ(juegos(1).size(), 1);
    JuegoBuraco* j = juegos(1).first();
    EXPECT_EQ(j->numero(), 7);
    EXPECT_TRUE(j->isValid);
    EXPECT_EQ(textos(j->cartas()), "O1 O2 O3");
    EXPECT_EQ(mano(), "B5 C7 C10 E12");
    EXPECT_EQ(etiqueta(j), Idioma::getEtiqueta("valido"));
    EXPECT_EQ(j->membrete()->fondo()->tintColor(), QColor(0x2245FF));
    advance(3000);
    EXPECT_DOUBLE_EQ(j->membrete()->alpha(), 1.0);

    // A click on the area with nothing locked sends nothing.
    link->clearSent();
    testkit::click(baza()->fondoJuegosPropios());
    EXPECT_TRUE(link->sent().isEmpty());
}

TEST_F(CongaJuegos, aSecondAnswerForANumberRelabelsAndReordersOnly)
{
    jugando();
    privado(7, true, "O1 O2 O3");
    JuegoBuraco* j = juegos(1).first();
    llega("1016", {"7", "0", "O", "3", "0", "O", "1", "0", "O", "2", "0"});
    ASSERT_EQ(juegos(1).size(), 1);
    EXPECT_EQ(juegos(1).first(), j);
    EXPECT_FALSE(j->isValid);
    EXPECT_EQ(textos(j->cartas()), "O3 O1 O2");
    EXPECT_EQ(etiqueta(j), Idioma::getEtiqueta("invalido"));
    EXPECT_EQ(j->membrete()->fondo()->tintColor(), QColor(0xFF4500));
    // An answer without cards for a number the user does not have makes nothing.
    llega("1016", {"9", "1"});
    EXPECT_EQ(juegos(1).size(), 1);
}

TEST_F(CongaJuegos, aClickOnAPrivateMeldAbsorbsTheLockedCardsOrLiftsIt)
{
    jugando();
    privado(7, true, "O1 O2 O3");
    link->clearSent();
    carta("C7")->lock();
    testkit::press(juegos(1).first()->cartas().first());
    EXPECT_EQ(link->sent(), QStringList{"1016|7|O|1|0|O|2|0|O|3|0|C|7|0"});
    EXPECT_EQ(textos(juegos(1).first()->cartas()), "O1 O2 O3 C7");
    EXPECT_EQ(mano(), "B5 C10 E12");

    link->clearSent();
    testkit::press(juegos(1).first()->cartas().last());
    EXPECT_EQ(link->sent(), QStringList{"1047|7"});
    EXPECT_TRUE(juegos(1).isEmpty());
    EXPECT_EQ(mano(), "B5 C10 E12 O1 O2 O3 C7");
    for (const char* c : {"O1", "C7"})
        EXPECT_FALSE(carta(c)->isLocked()) << c;
    // Back in the hand the cards can be picked again.
    testkit::press(carta("O2"));
    EXPECT_EQ(texto(baza()->getCartaDRAG()), "O2");
}

// The laying-down phase names the pass button whichever code comes first, also after a language
// load.
TEST_F(CongaJuegos, theLayingDownPhaseNamesThePassButtonWhateverTheOrderOfItsCodes)
{
    jugando(QStringLiteral("O1 O2 O3 C7"));
    llega("1008", {"BJ", "P"});
    ASSERT_TRUE(baza()->botonPasarConga());
    EXPECT_EQ(baza()->botonPasarConga()->etiqueta()->text(), Idioma::getEtiqueta("confirmar"));
    Idioma::getInstance().cambiarIdioma(QStringLiteral("en"));
    advance(0);
    EXPECT_EQ(baza()->botonPasarConga()->etiqueta()->text(), Idioma::getEtiqueta("confirmar"));
    EXPECT_EQ(Idioma::getEtiqueta("confirmar"), "Confirm");
}

TEST_F(CongaJuegos, theConfirmLiftsEveryInvalidMeldAndLaysDownTheValidOnes)
{
    jugando(QStringLiteral("O1 O2 O3 E10 E11 E12 B5 B6 B7 C7"));
    privado(1, false, "E10 E11 E12");
    privado(2, true, "O1 O2 O3");
    privado(3, false, "B5 B6 B7");
    privado(4, false, "C7");
    llega("1008", {"P", "BJ"});
    EXPECT_FALSE(mazo()->pila()->isVisible());
    EXPECT_EQ(baza()->botonPasarConga()->etiqueta()->text(), Idioma::getEtiqueta("confirmar"));
    EXPECT_DOUBLE_EQ(frame()->texto()->y(), 270);
    EXPECT_DOUBLE_EQ(frame()->detalles()->y(), 316);
    // The phase lifts the invalid melds at once.
    EXPECT_EQ(juegos(1).size(), 1);
    advance(1000);
    EXPECT_EQ(frame()->texto()->text(), Idioma::getEtiqueta("bajaTusJuegos"));
    EXPECT_EQ(frame()->detalles()->text(), Idioma::getEtiqueta("hazClicEnCartasMesa"));

    // Two invalid melds side by side made again, then the confirm.
    privado(5, false, "E10 E11 E12");
    privado(6, false, "B5 B6 B7");
    link->clearSent();
    testkit::click(baza()->botonPasarConga());
    EXPECT_EQ(link->sent(), (QStringList{"1014|2|O|1|0|O|2|0|O|3|0", "1010|P"}));
    ASSERT_EQ(juegos(1).size(), 1);
    EXPECT_EQ(juegos(1).first()->numero(), 2);
    EXPECT_FALSE(baza()->botonPasarConga());
    EXPECT_FALSE(baza()->mesaAuxiliar()->isVisible());
    EXPECT_EQ(mano().split(u' ').size(), 7);

    // The server lays it down: fixed, unlabelled, no more lifting.
    llega("1014", {YO, "2", "O", "1", "0", "O", "2", "0", "O", "3", "0"});
    ASSERT_EQ(juegos(1).size(), 1);
    EXPECT_EQ(etiqueta(juegos(1).first()), "-");
    link->clearSent();
    testkit::press(juegos(1).first()->cartas().first());
    EXPECT_TRUE(link->sent().isEmpty());
}

TEST_F(CongaJuegos, placingSelectsByClicksAndSendsTheSelectionToTheClickedMeld)
{
    jugando();
    llega("1014", {"201", "5", "C", "1", "C", "2", "C", "3"});
    ASSERT_EQ(juegos(2).size(), 1);
    advance(2000);
    const QList<QPointer<CartaJuego>> antes = juegos(2).first()->cartas();
    llega("1008", {"P", "CO"});
    EXPECT_EQ(baza()->botonPasarConga()->etiqueta()->text(), Idioma::getEtiqueta("Pasar"));
    EXPECT_FALSE(baza()->fondoJuegosPropios()->isVisible());
    advance(1000);
    EXPECT_EQ(frame()->texto()->text(), Idioma::getEtiqueta("colocaCartas"));

    // Nothing selected: a meld click sends nothing.
    testkit::click(antes.first());
    EXPECT_TRUE(link->sent().isEmpty());
    // A press selects and never picks.
    testkit::click(carta("C7"));
    testkit::click(carta("E12"));
    testkit::click(carta("E12"));
    EXPECT_FALSE(baza()->getCartaDRAG());
    EXPECT_TRUE(carta("C7")->seleccionada());
    EXPECT_FALSE(carta("E12")->seleccionada());
    EXPECT_TRUE(testkit::click(antes.last()));
    EXPECT_EQ(link->sent(), QStringList{"1015|5|C|7|0"});
    EXPECT_EQ(mano(), "O1 O2 O3 B5 C7 C10 E12");

    // The server's notice keeps the meld's sprites and brings only the new card in.
    llega("1015",
          {YO, "201", "5", "C", "1", "0", "x", "C", "2", "0", "x", "C", "3", "0", "x", "C", "7", "0", "N"});
    const QList<QPointer<CartaJuego>> despues = juegos(2).first()->cartas();
    ASSERT_EQ(despues.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(despues[i], antes[i]) << i;
    EXPECT_EQ(texto(despues[3]), "C7");
    EXPECT_EQ(mano(), "O1 O2 O3 B5 C10 E12");
    // A card the server names as already there but the meld lacks is shown all the same.
    llega("1015", {"201", "201", "5", "C", "1", "0", "x", "C", "2",  "0", "x", "C",
                   "3",   "0",   "x", "C", "7", "0", "x", "C", "10", "0", "x"});
    EXPECT_EQ(textos(juegos(2).first()->cartas()), "C1 C2 C3 C7 C10");
    // Malformed: a meld number that is no number, an owner without a seat.
    llega("1015", {"201", "201", "x5", "C", "4", "0", "N"});
    llega("1015", {"201", "999", "5", "C", "4", "0", "N"});
    EXPECT_EQ(textos(juegos(2).first()->cartas()), "C1 C2 C3 C7 C10");
}

TEST_F(CongaJuegos, eachSeatLaysItsMeldsOutInItsOwnShareOfTheTableTop)
{
    sentados(4);
    reparto(QStringLiteral("O1 O2 O3 E10 E11 E12 B5"));
    llega("1008", {"TC"});
    advance(400);
    // At four seats 201 sits at seat 3, 202 at seat 2 and 203 at seat 4.
    for (const char* id : {"201", "202", "203"}) {
        llega("1014", {id, QString(id) + "1", "C", "1", "C", "2", "C", "3"});
        llega("1014", {id, QString(id) + "2", "B", "10", "B", "11"});
    }
    privado(1, true, "O1 O2 O3");
    privado(2, false, "E10 E11 E12");
    advance(5000);
    // On the stage: the left seat's share, the top seat's, the right seat's; the first melds on
    // one row under the header, cards 17 apart, the second meld after the first or, where
    // something stands in the way (the gift at the right), on a row below.
    const struct {
        int puesto;
        double izquierda, derecha;
    } casos[] = {{4, 20, 220}, {2, 220, 560}, {3, 560, 742}};
    std::optional<double> fila;
    for (const auto& c : casos) {
        ASSERT_EQ(juegos(c.puesto).size(), 2) << c.puesto;
        const auto en = [&](int j, int k) {
            return baza()->mapToScene(juegos(c.puesto)[j]->cartas()[k]->pos());
        };
        const QPointF a0 = en(0, 0), a2 = en(0, 2), b0 = en(1, 0), b1 = en(1, 1);
        if (!fila)
            fila = a0.y();
        EXPECT_DOUBLE_EQ(a0.y(), *fila) << c.puesto;
        EXPECT_GE(*fila, LayoutJuegoGral::CABECERA.bottom()) << c.puesto;
        EXPECT_EQ(a2 - a0, QPointF(34, 0)) << c.puesto;
        EXPECT_GE(a0.x(), c.izquierda) << c.puesto;
        if (b0.y() == *fila)
            EXPECT_GT(b0.x(), a2.x() + 35) << c.puesto;
        else
            EXPECT_GT(b0.y(), *fila + juegos(c.puesto)[0]->cartas()[0]->height()) << c.puesto;
        EXPECT_GE(b0.x(), c.izquierda) << c.puesto;
        EXPECT_LE(b1.x() + 35, c.derecha) << c.puesto;
        EXPECT_DOUBLE_EQ(juegos(c.puesto)[1]->cartas()[0]->width(), 35);
    }
    // The user's two melds centred in the own-meld area, 34 apart, labelled above.
    // The area is 680 x 128 at (-40, -180); placing hides it, and they stay where they are.
    llega("1008", {"CO"});
    baza()->desplegarJuegosMatriz(1, false);
    advance(3000);
    const double total = 34 + 17 * 6;
    const double x0 = std::trunc(-40 + (680 - total) / 2);
    const double y = std::trunc(-180 + 128 / 2 + 19);
    JuegoBuraco* a = juegos(1)[0];
    JuegoBuraco* b = juegos(1)[1];
    EXPECT_EQ(a->cartas()[0]->pos(), QPointF(x0, y));
    EXPECT_EQ(b->cartas()[0]->pos(), QPointF(x0 + 3 * 17 + 34, y));
    EXPECT_EQ(b->membrete()->pos(), QPointF(x0 + 3 * 17 + 34 - 6, y - 17));
    EXPECT_DOUBLE_EQ(b->membrete()->anchoFondo(), 3 * 17 + 35 - 15);
}

TEST_F(CongaJuegos, aDropOnAPrivateMealdCardAddsTheCardAndChecksTheMeld)
{
    jugando();
    privado(7, true, "O1 O2 O3");
    advance(2000);
    link->clearSent();
    CartaJuego* c = carta("C7");
    testkit::press(c);
    ASSERT_EQ(baza()->getCartaDRAG(), c);
    CartaJuego* destino = juegos(1).first()->cartas().last();
    const QPointF p = testkit::centreOf(destino);
    c->setPos(baza()->mapFromScene(p) - QPointF(10, 10));
    baza()->mouseUp(p);
    EXPECT_EQ(link->sent(), QStringList{"1016|7|O|1|0|O|2|0|O|3|0|C|7|0"});
    EXPECT_EQ(textos(juegos(1).first()->cartas()), "O1 O2 O3 C7");
    EXPECT_FALSE(baza()->getCartaDRAG());
    EXPECT_EQ(mano(), "B5 C10 E12");
}

TEST_F(CongaJuegos, meldNumbersThatAreNoNumbersAndSeatsOutsideTheMatrixAreSkipped)
{
    jugando();
    privado(7, true, "O1 O2 O3");
    // Read as 0 these would all land in one meld.
    llega("1016", {"x", "1", "E", "12", "0"});
    llega("1014", {"201", "", "C", "1", "C", "2", "C", "3"});
    llega("1014", {"999", "4", "C", "1", "C", "2", "C", "3"});
    ASSERT_EQ(juegos(1).size(), 1);
    EXPECT_TRUE(juegos(1).first()->isValid);
    EXPECT_EQ(textos(juegos(1).first()->cartas()), "O1 O2 O3");
    EXPECT_TRUE(juegos(2).isEmpty());
    EXPECT_EQ(mano(), "B5 C7 C10 E12");
}

// Laying down as the player sees it: the valid meld's label blue, the invalid one's red-orange,
// both with white text, over their cards, sharp at pixel ratio 2.
TEST_F(CongaJuegos, CapturaDeBajadaConJuegoValidoEInvalido)
{
    jugando();
    privado(1, true, "O1 O2 O3");
    llega("1008", {"P", "BJ"});
    // Made while laying down: the phase's start lifted none.
    privado(2, false, "C7 C10");
    advance(3000);
    const QImage img = testkit::render(area(), 1.0, 2.0);
    const QPointF origen = area()->bounds().topLeft();
    auto rect = [&](const platform::View* v) {
        const QRectF r = v->bounds(area()).translated(-origen);
        return QRect((r.topLeft() * 2).toPoint(), (r.size() * 2).toSize());
    };
    const auto cerca = [](QRgb objetivo) {
        return [objetivo](QRgb c) {
            return std::abs(qRed(c) - qRed(objetivo)) < 40 && std::abs(qGreen(c) - qGreen(objetivo)) < 40 &&
                   std::abs(qBlue(c) - qBlue(objetivo)) < 40;
        };
    };
    const auto blanco = [](QRgb c) { return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225; };
    JuegoBuraco* valido = juegos(1)[0];
    JuegoBuraco* invalido = juegos(1)[1];
    EXPECT_GT(testkit::fractionOf(img, cerca(0x2245FF), rect(valido->membrete()->fondo())), 0.5);
    EXPECT_GT(testkit::fractionOf(img, cerca(0xFF4500), rect(invalido->membrete()->fondo())), 0.5);
    for (JuegoBuraco* j : {valido, invalido}) {
        EXPECT_GT(testkit::fractionOf(img, blanco, rect(j->membrete()->fondo())), 0.03);
        // The label stands above its cards, which show their faces.
        EXPECT_LE(j->membrete()->fondo()->bounds(area()).bottom(), j->cartas()[0]->bounds(area()).top() + 3);
        EXPECT_GT(testkit::fractionOf(img, blanco, rect(j->cartas().last())), 0.3);
    }
    // The two labels do not overlap.
    EXPECT_FALSE(valido->membrete()->fondo()->bounds(area()).intersects(
        invalido->membrete()->fondo()->bounds(area())));
}
