// The achievement card: stars or diamond by level, the progress fill held to the track, and
// the rewards and redeem button as given.
#include "UI/lobby/Logro.h"

#include "PropioFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/lobby/BarraProgresoLogro.h"
#include "UI/lobby/DiamanteLogros.h"
#include "UI/lobby/EstrellasLogros.h"
#include "platform/TextField.h"

namespace {

using Logros = PropioTest;

// Loads achievement cards with cargarDatos and checks which of their parts show for each level,
// progress and reward. Visibility is asked relative to the card, since these cards stand alone and
// are never put on a stage. The progress bar is also tested by itself, because its fill has to
// stay within the track for any pair of numbers.
int estrellas(Logro& l)
{
    int n = 0;
    for (int i = 1; i <= 3; ++i)
        n += l.estrellas()->child(QStringLiteral("estrella%1").arg(i))->isVisibleTo(&l);
    return n;
}

TEST_F(Logros, silverThreeOfTenShowsTwoStarsAndAThirdOfTheTrack)
{
    Logro l;
    // The two numbers after the level are experience and credits. Zero credits hide both the
    // credit text and the coin.
    l.cargarDatos("partidas", 3, 10, "plata", 50, 0, false);
    EXPECT_EQ(estrellas(l), 2);
    EXPECT_EQ(l.barraProgreso()->texto()->text(), "3/10");
    // Three tenths of a track 160 wide.
    EXPECT_EQ(l.barraProgreso()->anchoBarra(), 48);
    EXPECT_EQ(l.campo("txtPremioExp")->text(), "50 XP");
    EXPECT_TRUE(l.campo("txtPremioExp")->isVisibleTo(&l));
    EXPECT_FALSE(l.campo("txtPremioCreditos")->isVisibleTo(&l));
    EXPECT_FALSE(l.child("moneda")->isVisibleTo(&l));
    EXPECT_EQ(l.campo("descripcion")->text(), Idioma::getEtiqueta("logro_nivel_plata"));
}

TEST_F(Logros, diamondShowsItsGemAndTheNoticeWithoutStarsOrBar)
{
    Logro l;
    // At diamond the prize label stays hidden although 50 credits are given.
    l.cargarDatos("victorias", 10, 10, "diamante", 0, 50, false);
    EXPECT_EQ(estrellas(l), 0);
    EXPECT_TRUE(l.diamante()->isVisibleTo(&l));
    EXPECT_TRUE(l.diamante()->gema()->isVisibleTo(&l));
    EXPECT_TRUE(l.child("etiquetaLogroCompletado")->isVisibleTo(&l));
    EXPECT_FALSE(l.barraProgreso()->isVisibleTo(&l));
    EXPECT_FALSE(l.child("etiquetaPremio")->isVisibleTo(&l));
    EXPECT_FALSE(l.campo("txtPremioExp")->isVisibleTo(&l));
    Logro oro;
    // Gold shows the diamond without its gem, next to all three stars.
    oro.cargarDatos("victorias", 12, 10, "oro", 1, 1, false);
    EXPECT_EQ(estrellas(oro), 3);
    EXPECT_TRUE(oro.diamante()->isVisibleTo(&oro));
    EXPECT_FALSE(oro.diamante()->gema()->isVisibleTo(&oro));
}

TEST_F(Logros, theFillStaysOnTheTrackAndARedeemableRewardShowsTheButton)
{
    // 12 of 10 would be 192 wide and is held to the track. A target of zero or less gives an empty
    // bar instead of a division, and negative progress is empty too.
    const struct {
        int actual, objetivo;
        double ancho;
    } casos[] = {{12, 10, BarraProgresoLogro::ANCHO}, {5, 0, 0}, {5, -3, 0}, {-2, 10, 0}, {10, 10, 160}};
    for (const auto& c : casos) {
        BarraProgresoLogro b;
        b.progreso(c.actual, c.objetivo);
        EXPECT_EQ(b.anchoBarra(), c.ancho) << c.actual << "/" << c.objetivo;
    }
    Logro l;
    // With the last argument true, the redeem button shows and the progress bar is hidden.
    l.cargarDatos("partidas", 5, 5, "bronce", 20, 100, true);
    EXPECT_EQ(estrellas(l), 1);
    EXPECT_TRUE(l.botonCanjear()->isVisibleTo(&l));
    EXPECT_FALSE(l.barraProgreso()->isVisibleTo(&l));
}

} // namespace
