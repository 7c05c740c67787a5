// The Hand and Foot hand: meld rows, the second row, compression and its face cards, the foot.
#include "rumy/handandfoot/HandAndFootBaza.h"

#include "../../mano/ManoFixture.h"
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "platform/TextField.h"
#include "rumy/handandfoot/HandAndFootDealer.h"
#include "rumy/handandfoot/HandAndFootFactory.h"
#include "rumy/handandfoot/HandAndFootRules.h"
#include "rumy/handandfoot/RequisitosHandAndFoot.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

QList<Carta> nCartas(int n, const char* palo = "T")
{
    QList<Carta> r;
    for (int i = 0; i < n; ++i)
        r << Carta(QString::number(i % 13 + 1), QLatin1String(palo), QString::number(i / 13));
    return r;
}

QList<Carta> de(std::initializer_list<std::pair<const char*, const char*>> cs)
{
    QList<Carta> r;
    int mazo = 0;
    for (auto [v, p] : cs)
        r << Carta(QLatin1String(v), QLatin1String(p), QString::number(mazo++));
    return r;
}

} // namespace

// The common hand fixture with the Hand and Foot factory's hand in a fresh table area.
class HandAndFootBazaTest : public ManoTest {
protected:
    void SetUp() override
    {
        ManoTest::SetUp();
        delete area;
        Factory::registerFactory(std::make_unique<HandAndFootFactory>());
        usarReglas(std::make_unique<HandAndFootRules>());
        area = new AreaConPuestos();
        for (int i = 0; i < 4; ++i)
            area->puestos.insert(&jugadores[i], i + 1);
        stage().add(area, platform::Layer::Cards);
        area->setRumyDelegate(&delegado);
        mesa.setMaxJugadores(4);
        area->setUp(&mesa);
        hf = qobject_cast<HandAndFootBaza*>(area->bazaPropia());
        ASSERT_TRUE(hf);
        baza = hf;
        baza->componenteCreado();
    }
    Jugador* yo() { return &jugadores[0]; }
    Jugador* rival() { return &jugadores[2]; }
    JuegoBuraco* propio(int i) const { return baza->listaJuegosPropios[i]; }
    static double xDe(JuegoBuraco* j, int i) { return j->cartas()[i]->x(); }
    // Whether c stands above every other card of its meld.
    static bool arriba(JuegoBuraco* j, CartaJuego* c)
    {
        for (const QPointer<CartaJuego>& o : j->cartas())
            if (o != c && o->parentView() == c->parentView() &&
                o->parentView()->childIndex(o) > c->parentView()->childIndex(c))
                return false;
        return true;
    }
    HandAndFootBaza* hf = nullptr;
};

TEST_F(HandAndFootBazaTest, aSideThatFitsStaysPlainOnItsFirstRow)
{
    baza->exponerJuego(yo(), 1, 0, nCartas(3, "C"));
    baza->exponerJuego(yo(), 2, 6, nCartas(4, "P"));
    advance(600);
    JuegoBuraco* a = propio(0);
    JuegoBuraco* b = propio(1);
    EXPECT_DOUBLE_EQ(xDe(a, 0), -25);
    EXPECT_DOUBLE_EQ(xDe(a, 2), 5);
    EXPECT_DOUBLE_EQ(xDe(b, 0), 50);
    EXPECT_DOUBLE_EQ(xDe(b, 3), 95);
    EXPECT_DOUBLE_EQ(a->cartas()[0]->y(), -154);
    EXPECT_DOUBLE_EQ(a->cartas()[0]->width(), 35);
    ASSERT_TRUE(a->membrete());
    EXPECT_FALSE(b->membrete());
    EXPECT_DOUBLE_EQ(a->membrete()->x(), -32);
    EXPECT_DOUBLE_EQ(a->membrete()->y(), -169);
    // From the first card's x to the last one's right edge, and 3 more.
    EXPECT_DOUBLE_EQ(a->membrete()->anchoFondo(), 5 + 35 + 3 + 25);
    EXPECT_EQ(a->membrete()->texto(), baza->getTextoCortoMembrete(0));
    EXPECT_FALSE(hf->comprimirPropios());
}

TEST_F(HandAndFootBazaTest, aFirstRowOverflowMovesTheMeldWholeToTheSecondRow)
{
    // The first meld ends at 560; the second would pass 650 at its fifth card.
    baza->exponerJuego(yo(), 1, 6, nCartas(40));
    baza->exponerJuego(yo(), 2, 0, nCartas(10, "D"));
    advance(600);
    JuegoBuraco* b = propio(1);
    EXPECT_DOUBLE_EQ(xDe(b, 0), -25);
    EXPECT_DOUBLE_EQ(xDe(b, 9), 110);
    for (const QPointer<CartaJuego>& c : b->cartas())
        EXPECT_DOUBLE_EQ(c->y(), -97);
    EXPECT_DOUBLE_EQ(b->membrete()->y(), -112);
    EXPECT_DOUBLE_EQ(b->membrete()->x(), -32);
    EXPECT_FALSE(hf->comprimirPropios());
}

TEST_F(HandAndFootBazaTest, aSecondRowOverflowStacksEveryCanastaAndRunShowingItsCount)
{
    baza->exponerJuego(yo(), 1, 0, nCartas(40, "C"));
    baza->exponerJuego(yo(), 2, 2, nCartas(50, "P"));
    advance(600);
    ASSERT_TRUE(hf->comprimirPropios());
    JuegoBuraco* a = propio(0);
    JuegoBuraco* b = propio(1);
    for (const QPointer<CartaJuego>& c : a->cartas())
        EXPECT_DOUBLE_EQ(c->x(), -25);
    for (const QPointer<CartaJuego>& c : b->cartas()) {
        EXPECT_DOUBLE_EQ(c->x(), 20);
        EXPECT_DOUBLE_EQ(c->y(), -154);
    }
    EXPECT_EQ(a->membrete()->texto(), "40");
    EXPECT_EQ(b->membrete()->texto(), "50");
    EXPECT_DOUBLE_EQ(a->membrete()->anchoFondo(), 38);
    // A later meld joins the compressed side as a pile at once.
    baza->exponerJuego(yo(), 3, 3, de({{"1", "J"}, {"2", "C"}, {"2", "P"}}));
    advance(600);
    EXPECT_DOUBLE_EQ(xDe(propio(2), 0), 65);
    EXPECT_DOUBLE_EQ(xDe(propio(2), 2), 65);
    EXPECT_EQ(propio(2)->membrete()->texto(), "3");
}

TEST_F(HandAndFootBazaTest, aCompressedMeldShowsItsFaceCardByType)
{
    struct Caso {
        int tipo;
        QList<Carta> cartas;
        int cara;
    };
    const QList<Caso> casos{
        {0, de({{"2", "C"}, {"7", "P"}, {"9", "D"}, {"5", "C"}}), 2}, // clean: first red not a 2
        {2, de({{"2", "P"}, {"5", "C"}, {"8", "T"}, {"4", "P"}}), 2}, // dirty: first black not a 2
        {3, de({{"2", "C"}, {"1", "J"}, {"2", "P"}}), 1},             // wild: the joker
        {0, de({{"5", "P"}, {"6", "P"}, {"7", "T"}}), 2},             // no fit: the last on top
        {4, de({{"5", "P"}, {"6", "P"}, {"7", "P"}}), 0},             // a run: its first card
    };
    for (int i = 0; i < casos.size(); ++i)
        baza->exponerJuego(yo(), i + 1, casos[i].tipo, casos[i].cartas);
    // A plain meld long enough to overflow both rows, whatever is compressed.
    baza->exponerJuego(yo(), 9, 6, nCartas(100));
    advance(600);
    ASSERT_TRUE(hf->comprimirPropios());
    for (int i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        JuegoBuraco* j = propio(i);
        EXPECT_TRUE(arriba(j, j->cartas()[casos[i].cara]));
        EXPECT_DOUBLE_EQ(xDe(j, 0), xDe(j, 1));
    }
    // The plain meld, still too long once compressed, is laid out once: it stays on the second
    // row, held at the row's end.
    JuegoBuraco* plano = propio(int(casos.size()));
    EXPECT_DOUBLE_EQ(plano->cartas()[0]->y(), -97);
    EXPECT_DOUBLE_EQ(plano->cartas().last()->x(), 650);
    EXPECT_DOUBLE_EQ(plano->cartas().last()->y(), -97);
}

TEST_F(HandAndFootBazaTest, backOnPlainRowsEveryMeldStacksLeftToRightAgain)
{
    // Compressed, each pile has its face card (the 9) on top; laid out plain again, every card
    // stands over the one before it, the face card too.
    for (int i = 0; i < 4; ++i)
        baza->exponerJuego(rival(), i + 1, 0, de({{"2", "C"}, {"7", "P"}, {"9", "D"}, {"5", "C"}}));
    baza->exponerJuego(rival(), 9, 6, nCartas(100));
    advance(600);
    ASSERT_TRUE(hf->comprimirAjenos());
    baza->avisoRollback(rival(), "9");
    hf->repartirCartasJugador({});
    hf->desplegarJuegos(2);
    advance(600);
    ASSERT_FALSE(hf->comprimirAjenos());
    ASSERT_EQ(baza->listaJuegosAjenos.size(), 4);
    for (JuegoBuraco* j : baza->listaJuegosAjenos) {
        const QList<QPointer<CartaJuego>>& cs = j->cartas();
        for (int k = 1; k < cs.size(); ++k)
            EXPECT_GT(cs[k]->parentView()->childIndex(cs[k]), cs[k - 1]->parentView()->childIndex(cs[k - 1]))
                << k;
        EXPECT_GT(j->membrete()->parentView()->childIndex(j->membrete()),
                  cs.last()->parentView()->childIndex(cs.last()));
    }
}

TEST_F(HandAndFootBazaTest, anOverflowOfTheOtherSideLeavesTheUsersSidePlainUntilTheNextDeal)
{
    baza->exponerJuego(yo(), 1, 0, nCartas(3, "C"));
    baza->exponerJuego(rival(), 2, 0, nCartas(40, "C"));
    baza->exponerJuego(rival(), 3, 2, nCartas(50, "P"));
    advance(600);
    EXPECT_TRUE(hf->comprimirAjenos());
    EXPECT_FALSE(hf->comprimirPropios());
    EXPECT_DOUBLE_EQ(xDe(propio(0), 2), 5);
    JuegoBuraco* ajeno = baza->listaJuegosAjenos[0];
    EXPECT_DOUBLE_EQ(xDe(ajeno, 0), -25);
    EXPECT_DOUBLE_EQ(xDe(ajeno, 39), -25);
    EXPECT_DOUBLE_EQ(ajeno->cartas()[0]->y(), -376);
    EXPECT_DOUBLE_EQ(ajeno->membrete()->y(), -390);

    baza->repartirCartasJugador(nCartas(11, "D"));
    EXPECT_FALSE(hf->comprimirAjenos());
    EXPECT_FALSE(hf->comprimirPropios());
}

TEST_F(HandAndFootBazaTest, aRelayoutWhileCardsMoveStopsThemFirst)
{
    baza->exponerJuego(yo(), 1, 0, nCartas(40, "C"));
    advance(100);
    // Compressing mid-flight: the pile ends where this layout sends it, not where the first went.
    baza->exponerJuego(yo(), 2, 2, nCartas(50, "P"));
    advance(600);
    for (const QPointer<CartaJuego>& c : propio(0)->cartas())
        EXPECT_DOUBLE_EQ(c->x(), -25);
}

TEST_F(HandAndFootBazaTest, theUsersFootTakesEveryThirdEntryAndRevealsOnlyThoseCards)
{
    baza->repartirCartasJugador(nCartas(3, "D"));
    advance(20000);
    const int antes = int(baza->listaCartasMano.size());
    // One unread argument, then three triples.
    const QList<Carta> lista =
        HandAndFootDealer::listaPie({"x", "C", "5", "0", "P", "9", "1", "T", "12", "0"});
    ASSERT_EQ(lista.size(), 9);
    area->jugadorLevantaPie(yo(), int(lista.size()), &lista);
    EXPECT_EQ(baza->listaCartasMano.size(), antes + 3);
    EXPECT_EQ(baza->CANT_CARTAS_ROBADAS_MAZO, 3);
    advance(20000);
    EXPECT_EQ(visibles(), antes + 3);
    EXPECT_TRUE(mano().contains("5C"));
    EXPECT_TRUE(mano().contains("9P"));
    EXPECT_TRUE(mano().contains("12T"));
}

TEST_F(HandAndFootBazaTest, aFootWithNoWholeCardAddsNothingAndHidesThePile)
{
    baza->avisoCantMuertos(4);
    baza->repartirCartasJugador(nCartas(3, "D"));
    advance(20000);
    const int antes = int(baza->listaCartasMano.size());
    for (const QStringList& args : {QStringList{"x"}, QStringList{"x", "C", "5"},
                                    QStringList{"x", "Q", "5", "0"}, QStringList{"x", "C", "cinco", "0"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const QList<Carta> lista = HandAndFootDealer::listaPie(args);
        area->jugadorLevantaPie(yo(), int(lista.size()), &lista);
        advance(20000);
        EXPECT_EQ(baza->listaCartasMano.size(), antes);
    }
}

TEST_F(HandAndFootBazaTest, aDealShowsOneFootPerSeatedPlayer)
{
    baza->avisoCantMuertos(3);
    int visiblesMuertos = 0;
    for (int i = 1; i <= 4; ++i)
        visiblesMuertos += baza->cartaMuerto(i) && baza->cartaMuerto(i)->isVisible();
    EXPECT_EQ(visiblesMuertos, 3);
}

TEST_F(HandAndFootBazaTest, theRequirementsBadgeReadsOneOfEachForEverySeatCountAndFollowsTheLanguage)
{
    RequisitosHandAndFoot badge(QStringLiteral("requisitosHandAndFoot"));
    for (int asientos : {2, 3, 4}) {
        badge.setCantJugadores(asientos);
        EXPECT_EQ(badge.cantJugadores(), asientos);
        EXPECT_EQ(badge.campoLimpia()->text(), "x 1");
        EXPECT_EQ(badge.campoSucia()->text(), "x 1");
    }
    EXPECT_EQ(badge.etiquetaLimpia()->text(), Idioma::getEtiqueta("limpia"));
    const QString antes = badge.etiquetaSucia()->text();
    Idioma::getInstance().cambiarIdioma(QStringLiteral("en"));
    scheduler().flush();
    EXPECT_EQ(badge.etiquetaLimpia()->text(), Idioma::getEtiqueta("limpia"));
    EXPECT_EQ(badge.etiquetaSucia()->text(), Idioma::getEtiqueta("sucia"));
    EXPECT_NE(badge.etiquetaSucia()->text(), antes);
}

// A figure, not a limit: one layout of a side of 24 melds that overflows both rows, compression
// and its second pass included (run it on its own to read the time).
TEST_F(HandAndFootBazaTest, DISABLED_layoutOfTwentyFourMeldsFigure)
{
    for (int i = 0; i < 24; ++i)
        baza->exponerJuego(yo(), i + 1, i % 3 == 2 ? 6 : i % 3 * 2, nCartas(9, i % 2 ? "C" : "P"));
    advance(600);
    QElapsedTimer reloj;
    constexpr int VECES = 50;
    qint64 ns = 0;
    for (int i = 0; i < VECES; ++i) {
        hf->repartirCartasJugador({});
        advance(600);
        reloj.start();
        hf->desplegarJuegos(1);
        ns += reloj.nsecsElapsed();
    }
    const double ms = ns / 1e6 / VECES;
    EXPECT_TRUE(hf->comprimirPropios());
    RecordProperty("ms_por_despliegue", QString::number(ms, 'f', 3).toStdString());
    std::printf("desplegarJuegos, 24 melds, compressed: %.3f ms\n", ms);
}
