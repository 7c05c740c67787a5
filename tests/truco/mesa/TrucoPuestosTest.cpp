// The seats of a Truco table of four and of six as a player sees them: the ring follows the truco
// seat order, every seat's played card, balloon and sweep stay on its side of the table, the
// seats' face-down cards stay on the stage, nothing covers another, and the gift click areas and
// flowers stand on the seats they belong to.
#include "../MesaTrucoReal.h"
#include "UI/botones/BotonSimple.h"
#include "UI/mesa/BotonInvisible.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "UI/mesa/PuestoJugador.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoFactory.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/truco_uy/TrucoUYFactory.h"

#include <QDir>

namespace {

const QRectF ESCENARIO(0, 0, 750, 610);
constexpr double CENTRO_X = 375;

// Left of the table (-1), right (1) or in the middle (0).
int lado(double x)
{
    return x < CENTRO_X - 60 ? -1 : (x > CENTRO_X + 60 ? 1 : 0);
}

template <class Fabrica> class PuestosTruco : public MesaTrucoReal<Fabrica, TrucoDealer> {
protected:
    using Base = MesaTrucoReal<Fabrica, TrucoDealer>;
    using Base::area;
    using Base::baza;
    using Base::frame;
    using Base::fx;
    using Base::id;
    using Base::jugador;
    using Base::link;
    using Base::llega;

    explicit PuestosTruco(QString modo) : Base(std::move(modo))
    {
        this->masParametros = {{"urlAnimaciones", "https://cdn.example.org/anim.swf"}};
    }

    PuestoJugador* puesto(int posicion) const { return frame()->getPuestoJugador(jugador(posicion)); }
    // The seat's drawn plate on the stage.
    QRectF placa(int posicion) const
    {
        PuestoJugador* p = puesto(posicion);
        return p->mapRectToScene(p->contentRect());
    }

    // The user's deal, the partners' cards, a turn under way.
    void repartir(int asientos)
    {
        llega("1004", {USUARIO});
        llega("1006", {USUARIO, "E", "1", "C", "7", "B", "3"});
        for (int p = 2; p < asientos; p += 2)
            llega("1006", {id(p), "O", "1", "O", "2", "O", "3"});
        llega("1007", {"C", "4"});
        llega("26", {id(1), "jugada", "0", "30"});
        fx.scheduler.advance(3000);
    }

    // Seats, cards, balloons and sweeps of a table of `asientos`, with a shot of it under way.
    void cadaJugadorEnSuLado(int asientos)
    {
        this->sentados(asientos);
        fx.scheduler.advance(2000);
        repartir(asientos);
        const QList<QRectF> ocupados = {area()->tablaPuntosTruco()->stageBounds(),
                                        frame()->chatMesa()->stageBounds(), this->controles()->stageBounds()};
        for (int p = 1; p < asientos; ++p) {
            SCOPED_TRACE(p);
            const QRectF r = placa(p);
            EXPECT_TRUE(ESCENARIO.adjusted(0, 46, 0, 0).contains(r));
            EXPECT_TRUE(ESCENARIO.contains(puesto(p)->cartasGrandes()->stageBounds()));
            for (int q = p + 1; q < asientos; ++q)
                EXPECT_FALSE(r.intersects(placa(q))) << "seat of " << q;
            for (const QRectF& o : ocupados)
                EXPECT_FALSE(r.intersects(o));
        }
        const char* palos[] = {"O", "C", "E", "B", "O"};
        for (int p = 1; p < asientos; ++p) {
            SCOPED_TRACE(p);
            const int suLado = lado(placa(p).center().x());
            llega("1011", {id(p), "TC", palos[p - 1], QString::number(p + 3)});
            fx.scheduler.advance(TrucoBaza::ANIM_MESA_MS);
            ASSERT_FALSE(baza()->cartasMesa().isEmpty());
            const QRectF carta = baza()->cartasMesa().last()->stageBounds();
            EXPECT_EQ(lado(carta.center().x()), suLado) << "card";
            llega("1016", {id(p), "27"});
            GloboDialogo* globo = frame()->globoDialogo(frame()->getPuesto(jugador(p)));
            ASSERT_TRUE(globo->isVisible());
            if (suLado != 0)
                EXPECT_EQ(lado(globo->stageBounds().center().x()), suLado) << "balloon";
            else
                EXPECT_LT(globo->stageBounds().center().y(), 305) << "balloon";
            EXPECT_TRUE(ESCENARIO.contains(globo->stageBounds())) << "balloon";
        }
        const QImage img = testkit::render(this->raiz->shell, 1.0, 2.0);
        if (!qEnvironmentVariableIsEmpty("CARDCLIENT_SHOT_DIR"))
            img.save(QDir(qEnvironmentVariable("CARDCLIENT_SHOT_DIR"))
                         .filePath(QStringLiteral("%1-%2.png").arg(this->modo_).arg(asientos)));
        // A trick won by a corner or side seat flies to that side.
        for (int p = 1; p < asientos; ++p) {
            if (lado(placa(p).center().x()) == 0)
                continue;
            SCOPED_TRACE(p);
            llega("1011", {id(p), "TC", "E", "12"});
            fx.scheduler.advance(TrucoBaza::ANIM_MESA_MS);
            QPointer<CartaJuego> carta = baza()->cartasMesa().last();
            llega("1028", {id(p), "1"});
            fx.scheduler.advance(TrucoBaza::ESPERA_BARRIDO_MS + TrucoBaza::ANIM_BARRIDO_MS * 9 / 10);
            ASSERT_TRUE(carta);
            EXPECT_EQ(lado(carta->stageBounds().center().x()), lado(placa(p).center().x())) << "sweep";
            fx.scheduler.advance(TrucoBaza::ANIM_BARRIDO_MS);
        }
    }

    // A one-player gift is given by pressing the seat where the player is drawn, and his flower
    // shows on that seat.
    void losRegalosVanAlPuestoDibujado(int asientos)
    {
        this->sentados(asientos);
        fx.scheduler.advance(2000);
        repartir(asientos);
        for (int p = 1; p < asientos; ++p) {
            SCOPED_TRACE(p);
            ASSERT_TRUE(testkit::click(testkit::requireView(frame(), "botonAnimaciones")));
            PanelAnimaciones* regalos = frame()->panelAnimaciones();
            ASSERT_TRUE(regalos->isVisible());
            EXPECT_TRUE(ESCENARIO.contains(regalos->stageBounds()));
            EXPECT_FALSE(regalos->stageBounds().intersects(this->controles()->stageBounds()));
            if (p == 1 && !qEnvironmentVariableIsEmpty("CARDCLIENT_SHOT_DIR"))
                testkit::render(this->raiz->shell, 1.0, 2.0)
                    .save(QDir(qEnvironmentVariable("CARDCLIENT_SHOT_DIR"))
                              .filePath(QStringLiteral("%1-%2-regalos.png").arg(this->modo_).arg(asientos)));
            ASSERT_TRUE(testkit::click(regalos->boton("botonFlor")));
            link->clearSent();
            ASSERT_TRUE(testkit::clickAt(frame(), placa(p).center()));
            EXPECT_EQ(link->sent(), QStringList{"45|regalarFlor|" + id(p)});
            llega("45", {"regalarFlor", USUARIO, id(p)});
            fx.scheduler.advance(2000);
            platform::View* flor =
                frame()->child(QStringLiteral("flor%1").arg(frame()->getPuesto(jugador(p))));
            EXPECT_TRUE(flor->isVisible());
            EXPECT_TRUE(flor->stageBounds().intersects(placa(p)));
        }
    }
};

class PuestosAR : public PuestosTruco<TrucoFactory> {
protected:
    PuestosAR() : PuestosTruco(QStringLiteral("truco_ar")) {}
};

class PuestosUY : public PuestosTruco<TrucoUYFactory> {
protected:
    PuestosUY() : PuestosTruco(QStringLiteral("truco_uy")) {}
};

} // namespace

TEST_F(PuestosAR, sixSeatsSitInTheTrucoRingWithTheirCardsOnTheirOwnSide)
{
    // Truco seats the partners at 6 and 5: going round from the user, Beto, Carla (partner), Dani,
    // Eva (partner) and Fede.
    sentados(6);
    const QList<int> lados = {lado(placa(1).center().x()), lado(placa(2).center().x()),
                              lado(placa(3).center().x()), lado(placa(4).center().x()),
                              lado(placa(5).center().x())};
    EXPECT_EQ(lados, (QList<int>{1, 1, 0, -1, -1}));
    EXPECT_LT(placa(2).center().y(), placa(1).center().y());
    EXPECT_LT(placa(4).center().y(), placa(5).center().y());
    TearDown();
    SetUp();
    cadaJugadorEnSuLado(6);
}

TEST_F(PuestosAR, fourSeatsKeepTheirCardsOnTheStage)
{
    cadaJugadorEnSuLado(4);
}

TEST_F(PuestosUY, sixSeatsOfTheUruguayanFormToo)
{
    cadaJugadorEnSuLado(6);
}

TEST_F(PuestosAR, theGiftsClickAreaAndFlowerAreOnTheSeatAtSixAndAtFour)
{
    losRegalosVanAlPuestoDibujado(6);
    TearDown();
    SetUp();
    losRegalosVanAlPuestoDibujado(4);
}
