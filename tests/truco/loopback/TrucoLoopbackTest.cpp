// A truco_ar four-seat hand end to end over loopback: from the seat to the rematch, with a card
// press going out as the server reads it.
#include "ClienteFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "core/Juego.h"
#include "model/registry/JugadoresOnline.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoScene.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/MazoMuestra.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

class TrucoE2E : public ClienteFixture {
protected:
    void SetUp() override { iniciarEnModo(QStringLiteral("truco_ar")); }
    TrucoScene* escena() const
    {
        return main->juego() ? dynamic_cast<TrucoScene*>(main->juego()->scene()) : nullptr;
    }
    TrucoBaza* baza() const
    {
        auto* a = frame() ? qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular()) : nullptr;
        return a ? a->trucoBaza() : nullptr;
    }
};

} // namespace

TEST_F(TrucoE2E, aFourSeatHandFromTheSeatToTheRematch)
{
    ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Norte 1", {"Beto", "Carla", "Dani"}, "0;30;1;1"));
    ASSERT_TRUE(spin([&] { return escena() != nullptr && baza() != nullptr; }));

    peer->send("1004", {"203"});
    peer->send("1006", {YO, "O", "7", "B", "3", "E", "1"});
    peer->send("1007", {"C", "4"});
    ASSERT_TRUE(spin([&] { return baza()->listaCartasMano.size() == 3 && baza()->mazoMuestra(); }));
    fx.scheduler.advance(3000);

    // The first trick: the user's ace of swords, on top of the fan, goes out on the offer.
    peer->send("1017", {"1"});
    peer->send("1008", {"TC", "E", "T", "I"});
    CartaJuego* ancho = baza()->getCarta(Carta("1", "E"));
    ASSERT_NE(ancho, nullptr);
    ASSERT_TRUE(spin([&] { return ancho->hasEventListener(platform::ViewEvents::MOUSE_DOWN); }));
    testkit::press(ancho);
    ASSERT_TRUE(llegoTexto("1010|TC|E|1"));
    peer->send("1011", {YO, "TC", "E", "1"});
    peer->send("1011", {"201", "TC", "O", "4"});
    peer->send("1011", {"202", "CC", "B", "5"});
    peer->send("1011", {"203", "TC", "C", "6"});
    peer->send("1028", {YO});
    ASSERT_TRUE(spin([&] { return baza()->cartasMesa().isEmpty() && baza()->ultimoGanadorMano(); }));
    peer->send("1012", {"x", "2", "0", "y", "0", "0"});

    // The match ends: two seconds later the rematch panel, whose button says yes. The trick
    // notice after it tells when the client has read it.
    peer->send("1018", {YO, "202"});
    peer->send("1017", {"3"});
    ASSERT_TRUE(spin([&] { return baza()->rondaActual() == 3; }));
    PanelGanadorAbandono* panel = frame()->panelGanadorAbandono();
    fx.scheduler.advance(TrucoDealer::DEMORA_GANADORES_MS + 1000);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->currentState(), QStringLiteral("revancha"));
    ASSERT_NE(panel->botonRevancha(), nullptr);
    testkit::click(panel->botonRevancha());
    ASSERT_TRUE(llegoTexto("70|SI"));
}

// Six seats: going round from the user the server's positions sit at seats 3, 6, 2, 5 and 4, so
// the partners are at 6 (upper right) and 5 (upper left). Each seat's played card, trick sweep
// and deck marker go to that seat's own corner of the table, and its plate stands there.
TEST_F(TrucoE2E, sixSeatsPlayAndSweepInTheirOwnCorners)
{
    ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Norte 1", {"Beto", "Carla", "Dani", "Eva", "Fede"}, "0;30;1;1"));
    ASSERT_TRUE(spin([&] { return escena() != nullptr && baza() != nullptr; }));
    ASSERT_TRUE(spin([&] { return frame()->mesa() && frame()->mesa()->cantJugadores() == 6; }));
    peer->send("1006", {YO, "O", "7", "B", "3", "E", "1"});
    ASSERT_TRUE(alDia());
    fx.scheduler.advance(3000);
    // The table plays with flor: its badge is drawn in the header, on the stage.
    const platform::View* flor = frame()->layoutParticular()->child(QStringLiteral("florTruco"));
    ASSERT_NE(flor, nullptr);
    EXPECT_TRUE(flor->isVisible());
    EXPECT_FALSE(flor->contentRect().isEmpty());
    EXPECT_TRUE(QRectF(0, 44, 750, 566).contains(flor->stageBounds()));

    struct Lugar {
        const char* id;
        int puesto;
        QPointF carta; // where the played card rests, in the hand's coordinates
        double giro;
        QPointF mazo;    // the deck marker when this seat deals
        int ladoBarrido; // -1 the trick flies off to the left, 1 to the right, 0 up
    };
    const Lugar LUGARES[] = {
        {"201", 3, {465, -156}, -90, {464, -92}, 1}, {"202", 6, {413, -222}, -90, {572, -302}, 1},
        {"203", 2, {297, -255}, 0, {507, -303}, 0}, {"204", 5, {295, -264}, 90, {136, -302}, -1},
        {"205", 4, {211, -194}, 90, {170, -132}, -1},
    };
    const double centro = 375;
    constexpr double ALTO_BARRA = 44;
    for (const Lugar& l : LUGARES) {
        SCOPED_TRACE(l.puesto);
        Jugador* j = JugadoresOnline::getById(QString::fromLatin1(l.id));
        ASSERT_EQ(frame()->getPuesto(j), l.puesto);
        // The plate stands on the side its cards land on.
        const QRectF placa = frame()->getPuestoAt(l.puesto)->stageBounds();
        if (l.ladoBarrido != 0) {
            EXPECT_EQ(placa.center().x() > centro, l.ladoBarrido > 0);
        }

        peer->send("1004", {QString::fromLatin1(l.id)});
        peer->send("1011", {QString::fromLatin1(l.id), "TC", "C", "4"});
        ASSERT_TRUE(alDia());
        fx.scheduler.advance(TrucoBaza::ANIM_MESA_MS + 100);
        ASSERT_NE(baza()->mazoMuestra(), nullptr);
        EXPECT_EQ(baza()->mazoMuestra()->pos(), l.mazo);
        ASSERT_EQ(baza()->cartasMesa().size(), 1);
        QPointer<CartaJuego> carta = baza()->cartasMesa().first();
        EXPECT_EQ(carta->pos(), l.carta);
        EXPECT_EQ(carta->rotationDeg(), l.giro);
        if (l.ladoBarrido != 0) {
            EXPECT_EQ(carta->stageBounds().center().x() > centro, l.ladoBarrido > 0);
        }
        // Whole on the stage, under the shell's top bar.
        EXPECT_GE(carta->stageBounds().top(), ALTO_BARRA);
        EXPECT_TRUE(QRectF(0, 0, 750, 610).contains(carta->stageBounds()));

        const double antes = carta->stageBounds().center().x();
        peer->send("1028", {QString::fromLatin1(l.id)});
        ASSERT_TRUE(alDia());
        fx.scheduler.advance(TrucoBaza::ESPERA_BARRIDO_MS + TrucoBaza::ANIM_BARRIDO_MS / 2);
        ASSERT_TRUE(carta);
        const double durante = carta->stageBounds().center().x();
        if (l.ladoBarrido < 0) {
            EXPECT_LT(durante, antes - 50);
        } else if (l.ladoBarrido > 0) {
            EXPECT_GT(durante, antes + 50);
        } else {
            EXPECT_LT(carta->stageBounds().center().y(), 200);
        }
        fx.scheduler.advance(TrucoBaza::ANIM_BARRIDO_MS);
        EXPECT_FALSE(carta);
    }
}
