// A Conga hand and a Gin Rummy offer end to end over loopback: private melds checked, another
// player's cut, laying down with the confirm, placing, the user's own cut; the upcard offer and
// its answer. The whole client against the scripted peer.
#include "ClienteFixture.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/ginrummy/GinRummyScene.h"
#include "core/Juego.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

class CongaFamiliaE2E : public ClienteFixture {
protected:
    CongaScene* escena() const
    {
        return main->juego() ? dynamic_cast<CongaScene*>(main->juego()->scene()) : nullptr;
    }
    CongaBaza* baza() const { return escena() && escena()->congaBaza() ? escena()->congaBaza() : nullptr; }
    // The user and Beto seated at the two-seat table "Norte 1".
    void sentados(const QString& opciones)
    {
        ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Norte 1", {"Beto"}, opciones));
        ASSERT_TRUE(spin([&] { return baza() != nullptr; }));
    }
    // A deal of these cards ("O1 O2"), revealed, then the given requests enabled.
    void reparto(const QString& cartas, const QStringList& peticiones)
    {
        QStringList args;
        for (const QString& c : cartas.split(u' '))
            args << c.left(1) << c.mid(1) << "0";
        const int n = int(cartas.split(u' ').size());
        peer->send("1006", args);
        ASSERT_TRUE(spin([&] { return baza()->listaCartasMano.size() == n; }));
        fx.scheduler.advance(300 * (n + 2) + 1000);
        peer->send("1008", peticiones);
        ASSERT_TRUE(spin([&] {
            fx.scheduler.advance(100);
            return baza()->canDrag() &&
                   (!peticiones.contains("C") || baza()->mazoConga()->pozoCortar()->isVisible());
        }));
    }
    CartaJuego* carta(const QString& c) const { return baza()->getCarta(Carta(c.mid(1), c.left(1), "0")); }
    // A card sprite of the hand's tree that shows the card, hand card or not.
    CartaJuego* sprite(const QString& c) const
    {
        for (platform::View* v : baza()->childViews())
            if (auto* s = dynamic_cast<CartaJuego*>(v); s && s->isVisible() && s->palo() + s->valor() == c)
                return s;
        return nullptr;
    }
    void bloquear(const QStringList& cs)
    {
        for (const QString& c : cs)
            carta(c)->lock();
    }
    // Settles the animations so that clicks land where the cards are shown.
    void asentar() { fx.scheduler.advance(3000); }
    int enMano() const { return int(baza()->listaCartasMano.size()); }
    static QString texto(const CartaJuego* c) { return c && c->carta() ? c->palo() + c->valor() : QString(); }
};

} // namespace

TEST_F(CongaFamiliaE2E, aCongaHandFromThePrivateMeldsToTheUsersCut)
{
    iniciarEnModo(QStringLiteral("conga"));
    sentados(QStringLiteral("0;50;1;2"));
    reparto(QStringLiteral("O1 O2 O3 E7 C12 B5"), {"TC"});

    // Two private melds: the server finds the second invalid.
    bloquear({"O1", "O2", "O3"});
    testkit::click(baza()->fondoJuegosPropios());
    ASSERT_TRUE(llegoTexto("1016|O|1|0|O|2|0|O|3|0"));
    peer->send("1016", {"1", "1", "O", "1", "0", "O", "2", "0", "O", "3", "0"});
    ASSERT_TRUE(spin([&] { return enMano() == 3; }));
    bloquear({"E7", "C12"});
    testkit::click(baza()->fondoJuegosPropios());
    ASSERT_TRUE(llegoTexto("1016|E|7|0|C|12|0"));
    peer->send("1016", {"2", "0", "E", "7", "0", "C", "12", "0"});
    ASSERT_TRUE(spin([&] { return enMano() == 1; }));

    // Beto cuts: the invalid meld goes back to the hand, his melds are laid down.
    peer->send("1011", {"201", "C"});
    ASSERT_TRUE(spin([&] { return enMano() == 3; }));
    peer->send("1014", {"201", "5", "E", "4", "0", "E", "5", "0", "E", "6", "0"});
    peer->send("1008", {"P", "BJ"});
    ASSERT_TRUE(spin([&] { return baza()->botonPasarConga() != nullptr; }));
    asentar();
    testkit::click(baza()->botonPasarConga());
    ASSERT_TRUE(llegoTexto("1014|1|O|1|0|O|2|0|O|3|0"));
    ASSERT_TRUE(llegoTexto("1010|P"));
    peer->send("1014", {YO, "1", "O", "1", "0", "O", "2", "0", "O", "3", "0"});

    // Placing the seven of swords on Beto's run.
    peer->send("1008", {"P", "CO"});
    ASSERT_TRUE(spin([&] { return baza()->turnoColocar() && baza()->botonPasarConga(); }));
    asentar();
    testkit::click(carta("E7"));
    ASSERT_TRUE(sprite("E5"));
    testkit::click(sprite("E5"));
    ASSERT_TRUE(llegoTexto("1015|5|E|7|0"));
    peer->send("1015", {YO, "201", "5", "E", "4", "0", "x", "E", "5", "0", "x", "E", "6", "0", "x", "E", "7",
                        "0", "N"});
    ASSERT_TRUE(spin([&] { return enMano() == 2; }));
    testkit::click(baza()->botonPasarConga());
    ASSERT_TRUE(spin([&] { return peer->codes().count("1010") == 2; }));

    // The next hand: the user cuts with the seven of swords and no private melds.
    peer->send("1007", {"B", "4", "0"});
    reparto(QStringLiteral("O1 O2 O3 E7 C12"), {"TC", "C"});
    bloquear({"E7"});
    testkit::click(baza()->mazoConga()->pozoCortar());
    QString corte;
    ASSERT_TRUE(spin([&] {
        for (const auto& m : peer->messages())
            if (m.text.startsWith("1010|C|"))
                corte = m.text;
        return !corte.isEmpty();
    }));
    EXPECT_TRUE(corte.startsWith("1010|C|E|7|0|")) << corte.toStdString();
    EXPECT_TRUE(corte.endsWith("|")) << corte.toStdString();
    EXPECT_EQ(corte.count(u'|'), 2 + 5 * 3);
    // Until the notice the card stays on the pointer.
    EXPECT_EQ(texto(baza()->getCartaDRAG()), "E7");
    peer->send("1011", {YO, "C"});
    ASSERT_TRUE(spin([&] { return !baza()->canDrag(); }));
    asentar();
    EXPECT_EQ(enMano(), 4);
    EXPECT_FALSE(baza()->getCartaDRAG());
    CartaJuego* cortada = baza()->mazoConga()->listaCartasPozo().last();
    EXPECT_FALSE(cortada->carta());
}

TEST_F(CongaFamiliaE2E, aTakeArrivingInsideTheDiscardsFlightTakesTheCardJustDiscarded)
{
    iniciarEnModo(QStringLiteral("chinchon"));
    sentados(QStringLiteral("0;50;1;2"));
    peer->send("1007", {"B", "4", "0"});
    reparto(QStringLiteral("O1 O2 O3 E7 C12 B5"), {"TC"});
    MazoConga* mazo = baza()->mazoConga();
    ASSERT_EQ(mazo->listaCartasPozo().size(), 1);
    // The server answers the user's discard and Beto's take of it before the card has reached
    // the pile.
    peer->send("1011", {YO, "TC", "E", "7", "0"});
    peer->send("1011", {"201", "RC", "E", "7", "0"});
    ASSERT_TRUE(alDia());
    asentar();
    ASSERT_EQ(mazo->listaCartasPozo().size(), 1);
    EXPECT_EQ(texto(mazo->cartaTope()), "B4");
    EXPECT_TRUE(mazo->cartaTope()->isVisible());
    EXPECT_FALSE(sprite("E7"));
    EXPECT_EQ(enMano(), 5);
}

TEST_F(CongaFamiliaE2E, aGinOfferIsAnsweredOnceAndClosedByTheNotice)
{
    iniciarEnModo(QStringLiteral("ginrummy"));
    sentados(QStringLiteral("0;100"));
    ASSERT_TRUE(dynamic_cast<GinRummyScene*>(escena()));
    reparto(QStringLiteral("P1 P2 P3 C7 C8 C9 T11 T12 T13 D5"), {"TC"});
    peer->send("1048");
    MazoConga* mazo = baza()->mazoConga();
    ASSERT_TRUE(spin([&] { return mazo->botonRobar()->isVisible(); }));
    testkit::click(mazo->botonPasar());
    testkit::click(mazo->botonRobar());
    ASSERT_TRUE(llegoTexto("1048|0"));
    peer->send("1048", {YO, "0"});
    ASSERT_TRUE(spin([&] { return !mazo->botonRobar()->isVisible(); }));
    EXPECT_EQ(peer->codes().count("1048"), 1);
}
