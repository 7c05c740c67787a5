// A Hand and Foot table end to end over loopback: the requirements badge, the deal with its feet,
// both feet taken, the other side's melds compressing, a pile take with a meld and cards, the
// results and the winners.
#include "ClienteFixture.h"
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/Idioma.h"
#include "UI/mesa/CartaJuego.h"
#include "core/Juego.h"
#include "platform/TextField.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/handandfoot/HandAndFootBaza.h"
#include "rumy/handandfoot/HandAndFootMesaScene.h"
#include "rumy/handandfoot/RequisitosHandAndFoot.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

// The arguments of a meld of n cards of one suit, after the player, number and type.
QStringList meld(const QString& jugador, int numero, int tipo, int n, const QString& palo)
{
    QStringList a{jugador, QString::number(numero), QString::number(tipo)};
    for (int i = 0; i < n; ++i)
        a << palo << QString::number(i % 13 + 1) << QString::number(i / 13);
    return a;
}

class HandAndFootE2E : public ClienteFixture {
protected:
    void SetUp() override { iniciarEnModo(QStringLiteral("handandfoot")); }
    bool llego(const QString& texto) { return llegoTexto(texto); }
    HandAndFootMesaScene* escena() const
    {
        return main->juego() ? dynamic_cast<HandAndFootMesaScene*>(main->juego()->scene()) : nullptr;
    }
    HandAndFootBaza* baza() const
    {
        return frame() ? qobject_cast<HandAndFootBaza*>(frame()->layoutParticular()->bazaPropia()) : nullptr;
    }
};

} // namespace

TEST_F(HandAndFootE2E, aHandWithBothFeetAndACompressedSide)
{
    ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Norte 1", {"Beto"}, "0;2000;1;0;1;1"));
    ASSERT_TRUE(spin([&] { return escena() != nullptr && baza() != nullptr; }));

    RequisitosHandAndFoot* badge = escena()->requisitosHandAndFoot();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->cantJugadores(), 2);
    EXPECT_EQ(badge->campoLimpia()->text(), "x 1");
    EXPECT_EQ(badge->campoSucia()->text(), "x 1");
    EXPECT_EQ(badge->etiquetaLimpia()->text(), Idioma::getEtiqueta("limpia"));

    // The deal: one foot per seated player.
    peer->send("1006", {"P", "5", "0", "C", "4", "0", "C", "5", "0", "C", "6", "0"});
    ASSERT_TRUE(spin([&] { return baza()->listaCartasMano.size() == 4; }));
    fx.scheduler.advance(5000);
    int pies = 0;
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(baza()->cartaMuerto(i), nullptr);
        pies += baza()->cartaMuerto(i)->isVisible();
    }
    EXPECT_EQ(pies, 2);

    // Both feet: the user's three cards, and the other player's eleven.
    peer->send("1060", {"x", "D", "9", "0", "T", "12", "1", "P", "3", "0"});
    ASSERT_TRUE(spin([&] { return baza()->listaCartasMano.size() == 7; }));
    fx.scheduler.advance(20000);
    int visibles = 0;
    for (const QPointer<CartaJuego>& c : baza()->listaCartasMano)
        visibles += c && c->isVisible();
    EXPECT_EQ(visibles, 7);
    peer->send("1061", {"201", "11"});
    peer->send("1061", {"", "11"}); // no player: skipped
    // The other player's foot pile (seat 2 of two: pile 1) goes.
    ASSERT_TRUE(spin([&] { return !baza()->cartaMuerto(1)->isVisible(); }));
    fx.scheduler.advance(20000);
    int pieVisible = 0;
    for (int i = 1; i <= 4; ++i)
        pieVisible += baza()->cartaMuerto(i)->isVisible();
    EXPECT_EQ(pieVisible, 0);

    // The other side lays down enough to overflow both of its rows.
    peer->send("1014", meld("201", 1, 0, 40, "C"));
    peer->send("1014", meld("201", 2, 2, 50, "P"));
    ASSERT_TRUE(spin([&] { return baza()->listaJuegosAjenos.size() == 2; }));
    fx.scheduler.advance(1000);
    EXPECT_TRUE(baza()->comprimirAjenos());
    EXPECT_FALSE(baza()->comprimirPropios());
    ASSERT_TRUE(baza()->listaJuegosAjenos[0]->membrete());
    EXPECT_EQ(baza()->listaJuegosAjenos[0]->membrete()->texto(), "40");

    // The user's meld, then a pile take on it with a selected card.
    peer->send("1014", {YO, "1", "6", "C", "4", "0", "C", "5", "0", "C", "6", "0"});
    peer->send("1008", {"CB", "TP"});
    RumyMesaRules* reglas = RumyMesaRules::rumyRules();
    ASSERT_TRUE(spin([&] { return reglas->puedeRobarPozo; }));
    escena()->rumyMesa_robarPozo(1, {Carta("9", "D", "0")});
    ASSERT_TRUE(llego("1010|TP|1|D|9|0"));

    peer->send("1026", {"5000", YO, "0", "-1", "0", "0", "0", "0", "60", "0", "100", "160"});
    peer->send("1026", {"5000", "201", "0", "-1", "0", "0", "0", "0", "40", "0", "0", "40", "200"});
    peer->send("1029", {YO, "160", "x", "40"});
    peer->send("1018", {YO});
    fx.scheduler.advance(1000);
    ASSERT_TRUE(escena() != nullptr);
    escena()->rumyMesa_pasarTurno();
    ASSERT_TRUE(llego("1010|PT"));
}
