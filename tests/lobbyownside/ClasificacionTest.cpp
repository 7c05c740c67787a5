// The weekly ranking panel: the countdown on the scheduler's clock, one timer across updates,
// the leader recognised by nickname and last week's winners.
#include "PropioFixture.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelClasificacionSemanal.h"
#include "model/Ranking.h"
#include "model/RankingItem.h"
#include "platform/TextField.h"

namespace {

class Semanal : public PropioTest {
protected:
    PanelClasificacionSemanal* panel() const { return shell->lobby()->panelClasificacion(); }
    // Stores the whole ranking and its countdown before the single event, so the panel finds both
    // when it hears of the update. Points fall by 50 from 900, the first row already lowered: 850,
    // 800, 750, 700.
    void lista(const QStringList& nicks, double countdown)
    {
        Ranking::resetActual();
        int puntos = 900;
        for (const QString& n : nicks) {
            RankingItem item(n);
            item.nickname = n;
            item.points = puntos -= 50;
            Ranking::addItem(item);
        }
        Ranking::setCountdown(countdown);
        Ranking::dispatchEvent(platform::Event(QString::fromLatin1(Ranking::EVENT_UPDATED)));
    }
    QString cuenta() const { return panel()->tiempo()->text(); }
};

TEST_F(Semanal, theCountdownTextOnBothBuilds)
{
    // This is 93784 seconds: 1 day, 2 hours, 3 minutes and 4 seconds. The extra 999 ms below are
    // cut off, not rounded up.
    const qint64 s = ((24 + 2) * 60 + 3) * 60 + 4;
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(s * 1000 + 999, true), "01 : 02 : 03 : 04");
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(s * 1000, false), "01 : 02 : 03");
    // Days are neither wrapped nor held to two digits. The LL matters, since 120 days are
    // 10368000000 ms, more than a 32-bit int holds.
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(120LL * 86400 * 1000, true), "120 : 00 : 00 : 00");
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(0, true), "00 : 00 : 00 : 00");
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(-1, true), "-");
}

TEST_F(Semanal, theCountdownTicksEverySecondFromTheLastUpdate)
{
    // The panel must be listening before the list is announced, or the event passes it by.
    panel()->addListeners();
    lista({"Ana", "Beto"}, 93784);
    EXPECT_TRUE(panel()->cuentaCorriendo());
    fx.scheduler.advance(1000);
    EXPECT_EQ(cuenta(), "01 : 02 : 03 : 03");
    // A second update restarts toward its own target: still one timer.
    const int antes = fx.scheduler.pendingCount();
    lista({"Ana"}, 10);
    lista({"Ana"}, 10);
    EXPECT_EQ(fx.scheduler.pendingCount(), antes);
    fx.scheduler.advance(1000);
    EXPECT_EQ(cuenta(), "00 : 00 : 00 : 09");
    // Ten seconds after the update the text is all zeros and the count still runs. The next tick
    // goes below zero, which gives the dash and stops the timer.
    fx.scheduler.advance(9000);
    EXPECT_EQ(cuenta(), "00 : 00 : 00 : 00");
    fx.scheduler.advance(1000);
    EXPECT_EQ(cuenta(), "-");
    EXPECT_FALSE(panel()->cuentaCorriendo());
}

TEST_F(Semanal, zeroSecondsShowsADashAtTheFirstTickAndHostileValuesAtOnce)
{
    panel()->addListeners();
    // Zero is a valid start, so the count runs until the first tick finds it one second past its
    // target.
    lista({"Ana"}, 0);
    fx.scheduler.advance(1000);
    EXPECT_EQ(cuenta(), "-");
    EXPECT_FALSE(panel()->cuentaCorriendo());
    for (double malo : {-5.0, std::numeric_limits<double>::quiet_NaN()}) {
        lista({"Ana"}, malo);
        EXPECT_EQ(cuenta(), "-");
        EXPECT_FALSE(panel()->cuentaCorriendo());
    }
}

TEST_F(Semanal, theAppShowsNoSeconds)
{
    preparar(true);
    panel()->addListeners();
    // The added second is used up by the advance, leaving 93784, whose last 4 seconds are not
    // shown.
    lista({"Ana"}, 93784 + 1);
    fx.scheduler.advance(1000);
    EXPECT_EQ(cuenta(), "01 : 02 : 03");
}

TEST_F(Semanal, rowsShowTheFirstThreeAndTheLeaderIsTheUserByNickname)
{
    panel()->addListeners();
    lista({"Sol Naciente", "Beto", "Caro", "Dani"}, 100);
    // The cast is unchecked and the result is used directly, so the name must be that of an
    // existing text field.
    auto texto = [&](const char* n) {
        return static_cast<platform::TextField*>(panel()->findDescendant(n))->text();
    };
    EXPECT_EQ(texto("nombre1"), "Sol");
    // The third row holds 900 - 3 * 50 = 750.
    EXPECT_EQ(texto("puntos3"), "750");
    EXPECT_EQ(panel()->findDescendant("nombre4"), nullptr);
    EXPECT_FALSE(panel()->popUpSugerencia()->isVisible());
    lista({Usuario::nickname(), "Beto"}, 100);
    EXPECT_TRUE(panel()->popUpSugerencia()->isVisible());
    // Shown again on the screen, the popups start hidden.
    panel()->setVisible(false);
    panel()->setVisible(true);
    EXPECT_FALSE(panel()->popUpSugerencia()->isVisible());
    // Detached, the panel no longer follows the store.
    panel()->removeListeners();
    lista({"Zoe"}, 100);
    // The row still holds the first word of the user's nickname from the list before, so Zoe never
    // reached it.
    EXPECT_EQ(texto("nombre1"), Usuario::nickname().section(' ', 0, 0));
}

TEST_F(Semanal, lastWeeksWinnersShowOnTheirEvent)
{
    panel()->addListeners();
    Ranking::resetAnterior();
    RankingItem item("Gana");
    item.nickname = "Gana Todo";
    item.points = 1200;
    Ranking::addItemAnterior(item);
    // Last week's list is kept apart from the current one and is announced by EVENT_SHOW, not
    // EVENT_UPDATED.
    Ranking::dispatchEvent(platform::Event(QString::fromLatin1(Ranking::EVENT_SHOW)));
    ASSERT_TRUE(panel()->popUpGanadoresRanking()->isVisible());
    auto* nombre =
        static_cast<platform::TextField*>(panel()->popUpGanadoresRanking()->findDescendant("nombre1"));
    EXPECT_EQ(nombre->text(), "Gana");
}

} // namespace
