/*
 * Checks the bidding of the Egyptian Tarneeb table through the messages of the server and the
 * clicks of the user. A 1008 request with CON opens the contract window with the lowest bids that
 * still win, the user's choice goes out as a 1007, and a 1021 notice closes the window and marks
 * the bidder's seat. Choosing another suit rebuilds the list of bids, so a suit is picked before
 * the bid is read. The fixture seats the user before each test.
 */
#include "../MesaTrick.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurComboBox.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "platform/TextField.h"
#include "trickgame/UI/BotonSeleccionTriunfo.h"
#include "trickgame/UI/VentanaSeleccionTriunfoTarneeb.h"
#include "trickgame/tarneeb/egypt/EgyptDealer.h"
#include "trickgame/tarneeb/egypt/EgyptFactory.h"
#include "trickgame/tarneeb/egypt/UI/EgyptLayout.h"
#include "trickgame/tarneeb/egypt/UI/VentanaSeleccionTriunfoTarneebEgypt.h"

namespace {

using testkit::click;

class EgyptMesaTest : public MesaTrickReal<EgyptFactory, EgyptDealer> {
protected:
    EgyptMesaTest() : MesaTrickReal(QStringLiteral("tarneebegyptian"), QStringLiteral("en")) {}
    void SetUp() override
    {
        MesaTrickReal::SetUp();
        sentados(QStringLiteral("0;31"));
    }
    VentanaSeleccionTriunfoTarneebEgypt* ventana() const
    {
        return qobject_cast<EgyptLayout*>(area())->contratoEgypt();
    }
    // The labels the combo offers now, in its order; an empty list means that no bid is possible.
    QStringList bids() const
    {
        QStringList r;
        for (const auto& d : ventana()->comboApuesta()->lista())
            r << d.label;
        return r;
    }
    // Both ends included: 11 and 13 give "11 12 13". A start above the end gives an empty text,
    // which the case starting at 14 relies on.
    QString rango(int desde, int hasta) const
    {
        QStringList r;
        for (int n = desde; n <= hasta; ++n)
            r << QString::number(n);
        return r.join(' ');
    }
    // The window finds its buttons by suit rank, so the letter is turned into its rank first, with
    // the window's own rango and not the fixture's.
    void elegir(const char* palo)
    {
        click(ventana()->botonDe(VentanaSeleccionTriunfoTarneebEgypt::rango(QLatin1String(palo))));
    }
};

TEST_F(EgyptMesaTest, TheWindowOffersTheBidsThatBeatTheHighestBySuitRank)
{
    EXPECT_FALSE(ventana()->isVisible());
    struct Caso {
        QStringList pedido;
        const char* seleccionado;
        int desde;
        bool doble;
    };
    // Each request holds the highest bid so far, its suit and, when doubling is allowed, a D. With
    // -1 there is no bid yet and the list starts at 7. After 8 in C the same suit needs 9. After
    // 13 in J nothing is left, so the list is empty.
    const Caso casos[] = {
        {{"CON", "-1", ""}, "T", 7, false},
        {{"CON", "8", "C", "D"}, "C", 9, true},
        {{"CON", "8", "C", "X"}, "C", 9, false},
        {{"CON", "13", "J"}, "J", 14, false},
    };
    for (const Caso& c : casos) {
        llega("1008", c.pedido);
        ASSERT_TRUE(visible(ventana()));
        EXPECT_EQ(ventana()->paloSeleccionado(), c.seleccionado) << c.pedido.join('|').toStdString();
        EXPECT_EQ(bids().join(' '), rango(c.desde, 13)) << c.pedido.join('|').toStdString();
        EXPECT_EQ(ventana()->botonDoblar()->enabled(), c.doble);
    }
    llega("1008", {"CON", "8", "C", "D"});
    EXPECT_EQ(ventana()->comboApuesta()->getSelectedValue().toInt(), 9);
    // P and J rank above C, so they beat 8 in C with an equal 8.
    for (const char* palo : {"P", "J"}) {
        elegir(palo);
        EXPECT_EQ(bids().join(' '), rango(8, 13)) << palo;
    }
    // T and D rank below C, so they need one more, 9.
    for (const char* palo : {"T", "D"}) {
        elegir(palo);
        EXPECT_EQ(bids().join(' '), rango(9, 13)) << palo;
    }
    llega("1008", {"CON", "13", "P"});
    // C ranks below P and would need 14, so there is nothing to choose and accepting sends
    // nothing. J ranks above P and can still equal 13.
    elegir("C");
    EXPECT_TRUE(bids().isEmpty());
    click(ventana()->botonAceptar());
    EXPECT_EQ(enviados(), QStringList());
    elegir("J");
    EXPECT_EQ(bids(), QStringList{"13"});
}

TEST_F(EgyptMesaTest, AcceptPassAndDoubleEachSendAndTheWindowStaysUntilANotice)
{
    llega("1008", {"CON", "-1", ""});
    elegir("J");
    ventana()->comboApuesta()->setSelectedIndex(3); // 7, 8, 9, 10
    click(ventana()->botonAceptar());
    click(ventana()->botonAceptar());
    click(ventana()->botonPasar());
    click(ventana()->botonDoblar());
    // Four clicks but three messages: each accept sends the bid again, pass sends a zero, and the
    // double is silent because the request did not offer it.
    EXPECT_EQ(enviados(), (QStringList{"1007|CON|10|J", "1007|CON|10|J", "1007|CON|0|P"}));
    llega("1008", {"CON", "8", "C", "D"});
    click(ventana()->botonDoblar());
    // Only the new message: the check above already took the earlier ones.
    EXPECT_EQ(enviados(), QStringList{"1007|CON|0|DD"});
    EXPECT_TRUE(visible(ventana()));
    // Anyone's bid notice closes it.
    llega("1021", {"201", "C", "9"});
    EXPECT_FALSE(ventana()->isVisible());
}

TEST_F(EgyptMesaTest, ARequestWithAnUnknownSuitSelectsNoneAndAcceptWaitsForOne)
{
    llega("1008", {"CON", "9", "X"});
    EXPECT_EQ(ventana()->paloSeleccionado(), "");
    // With no suit chosen the list starts one above the 9. Once D is picked it starts at 9, since
    // a known suit outranks the unknown one.
    EXPECT_EQ(bids().join(' '), rango(10, 13));
    click(ventana()->botonAceptar());
    EXPECT_EQ(enviados(), QStringList());
    elegir("D");
    click(ventana()->botonAceptar());
    EXPECT_EQ(enviados(), QStringList{"1007|CON|9|D"});
}

TEST_F(EgyptMesaTest, BidNoticesMarkTheSeatWithTheSuitOrADash)
{
    MarcadorPuntajeTrick* m = frame()->getMarcadorPuntajeJugador(jugador("202"));
    llega("1021", {"202", "J", "9"});
    EXPECT_EQ(m->valor1()->text(), "0");
    EXPECT_EQ(m->valor2()->text(), "9");
    // The bid letter J is shown by the marker's state NT.
    EXPECT_EQ(m->muestra()->currentState(), "NT");
    EXPECT_TRUE(m->muestra()->isVisibleTo(m));
    EXPECT_TRUE(m->isVisible());
    // A bid of 0 is a pass: dashes replace both numbers and the suit is hidden.
    llega("1021", {"202", "P", "0"});
    EXPECT_EQ(m->valor1()->text(), "-");
    EXPECT_EQ(m->valor2()->text(), "-");
    EXPECT_FALSE(m->muestra()->isVisibleTo(m));
    // A notice without its number must read as a pass too.
    llega("1021", {"202", "P"});
    EXPECT_EQ(m->valor2()->text(), "-");
    // A stranger's notice marks nothing but still closes the window.
    llega("1008", {"CON", "-1", ""});
    llega("1021", {"999", "C", "8"});
    // Even a notice with no fields must do no harm. The window is checked after both notices.
    llega("1021", {});
    EXPECT_FALSE(ventana()->isVisible());
    // The four-suit trump window is still Tarneeb's.
    llega("1008", {"SELM"});
    EXPECT_TRUE(visible(qobject_cast<TarneebLayout*>(area())->seleccionTriunfo()));
}

} // namespace
