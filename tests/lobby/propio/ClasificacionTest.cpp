// The weekly ranking panel: the countdown on the scheduler's clock, one timer across updates,
// the leader recognised by nickname and last week's winners.
#include "PropioFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelClasificacionComun.h"
#include "UI/lobby/PanelClasificacionSemanal.h"
#include "ViewHelpers.h"
#include "model/Ranking.h"
#include "model/RankingItem.h"
#include "platform/TextField.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Feeds two ranking panels and reads back what they show. The weekly panel is driven through the
// static Ranking store: a test fills the store, dispatches an event, and the panel reacts only
// between addListeners and removeListeners. The friends' panel is handed its JSON list directly
// through cargarDatos or by the page's callback. Time moves only when the test advances
// fx.scheduler. Both panels are looked up afresh at each call, so a test may call preparar halfway
// and still reach the current one.
class Semanal : public PropioTest {
protected:
    PanelClasificacionSemanal* panel() const { return shell->lobby()->panelClasificacion(); }
    // The event goes last because it is what makes a listening panel read the store; rows and
    // countdown must be in place by then. The countdown is in seconds, while textoCuenta takes
    // milliseconds.
    void lista(const QStringList& nicks, double countdown)
    {
        Ranking::resetActual();
        int puntos = 900;
        for (const QString& n : nicks) {
            RankingItem item(n);
            item.nickname = n;
            // The subtraction comes before the assignment, so the first nickname gets 850, the
            // second 800 and the third 750.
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
    // 26 hours, 3 minutes and 4 seconds make 93784 seconds, shown as 1 day, 2 hours, 3 minutes and
    // 4 seconds. The other tests reuse 93784 as a plain number.
    const qint64 s = ((24 + 2) * 60 + 3) * 60 + 4;
    // The extra 999 ms are dropped, not rounded up to a fifth second.
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(s * 1000 + 999, true), "01 : 02 : 03 : 04");
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(s * 1000, false), "01 : 02 : 03");
    // Days may take three digits. The LL suffix matters: 10,368,000,000 ms does not fit in 32
    // bits.
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(120LL * 86400 * 1000, true), "120 : 00 : 00 : 00");
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(0, true), "00 : 00 : 00 : 00");
    // Zero is still a time; only below zero does the dash appear.
    EXPECT_EQ(PanelClasificacionSemanal::textoCuenta(-1, true), "-");
}

TEST_F(Semanal, theCountdownTicksEverySecondFromTheLastUpdate)
{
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
    fx.scheduler.advance(9000);
    EXPECT_EQ(cuenta(), "00 : 00 : 00 : 00");
    // Zero stays on screen for a whole second. The dash and the stop come with the next tick, 11
    // seconds after an update that gave 10.
    fx.scheduler.advance(1000);
    EXPECT_EQ(cuenta(), "-");
    EXPECT_FALSE(panel()->cuentaCorriendo());
}

TEST_F(Semanal, zeroSecondsShowsADashAtTheFirstTickAndHostileValuesAtOnce)
{
    panel()->addListeners();
    // With 0 seconds the first tick is already past the target, so it writes the dash and ends the
    // timer.
    lista({"Ana"}, 0);
    fx.scheduler.advance(1000);
    EXPECT_EQ(cuenta(), "-");
    EXPECT_FALSE(panel()->cuentaCorriendo());
    // A negative or NaN countdown is settled while the event is handled: no time is advanced here
    // before the checks.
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
    // One second passes before the check, so 93785 leaves 93784; its last 4 seconds are not
    // displayed.
    lista({"Ana"}, 93784 + 1);
    fx.scheduler.advance(1000);
    EXPECT_EQ(cuenta(), "01 : 02 : 03");
}

TEST_F(Semanal, rowsShowTheFirstThreeAndTheLeaderIsTheUserByNickname)
{
    panel()->addListeners();
    lista({"Sol Naciente", "Beto", "Caro", "Dani"}, 100);
    // The result of findDescendant is used unchecked, so this helper suits only fields that exist.
    // The absent fourth row is therefore tested with findDescendant itself.
    auto texto = [&](const char* n) {
        return static_cast<platform::TextField*>(panel()->findDescendant(n))->text();
    };
    EXPECT_EQ(texto("nombre1"), "Sol");
    EXPECT_EQ(texto("puntos3"), "750");
    EXPECT_EQ(panel()->findDescendant("nombre4"), nullptr);
    EXPECT_FALSE(panel()->popUpSugerencia()->isVisible());
    // The leader is matched by nickname alone: putting the user's own nickname first is enough to
    // bring up the popup.
    lista({Usuario::nickname(), "Beto"}, 100);
    EXPECT_TRUE(panel()->popUpSugerencia()->isVisible());
    // Shown again on the screen, the popups start hidden.
    panel()->setVisible(false);
    panel()->setVisible(true);
    EXPECT_FALSE(panel()->popUpSugerencia()->isVisible());
    // Detached, the panel no longer follows the store.
    panel()->removeListeners();
    lista({"Zoe"}, 100);
    // Zoe never reaches the row; it keeps the first word of the user's nickname from the list
    // before.
    EXPECT_EQ(texto("nombre1"), Usuario::nickname().section(' ', 0, 0));
}

TEST_F(Semanal, lastWeeksWinnersShowOnTheirEvent)
{
    panel()->addListeners();
    Ranking::resetAnterior();
    RankingItem item("Gana");
    item.nickname = "Gana Todo";
    item.points = 1200;
    // Last week's winners live in a list of their own, with its own reset, and are announced by
    // EVENT_SHOW instead of EVENT_UPDATED.
    Ranking::addItemAnterior(item);
    Ranking::dispatchEvent(platform::Event(QString::fromLatin1(Ranking::EVENT_SHOW)));
    ASSERT_TRUE(panel()->popUpGanadoresRanking()->isVisible());
    // The search starts at the popup because the weekly rows also have a field called nombre1.
    auto* nombre =
        static_cast<platform::TextField*>(panel()->popUpGanadoresRanking()->findDescendant("nombre1"));
    EXPECT_EQ(nombre->text(), "Gana");
}

} // namespace

namespace {

class Invitador : public DelegadoGrabador {
public:
    int invitaciones = 0;
    void inviteFriends() override { ++invitaciones; }
};

class Comun : public PropioTest {
protected:
    PanelClasificacionComun* amigos() const { return shell->lobby()->panelRankingAmigos(); }
    // Entry 1 is at position 99 and entry 2 at 100, one on each side of the point where the
    // position turns into a question mark. The fractional levels show truncation: 12.75 reads 12,
    // and the fourth entry's 51.0 reads 51.
    static QJsonArray entradas(int n)
    {
        QJsonArray a;
        for (int i = 1; i <= n; ++i)
            a.append(QJsonObject{{"nick", QStringLiteral("Amigo Numero %1").arg(i)},
                                 {"nivel", 12.75 * i},
                                 {"picture", QStringLiteral("https://fotos.example/%1").arg(i)},
                                 {"posicion_ranking", 98 + i}});
        return a;
    }
    // Visibility is asked relative to the panel, so the answer does not depend on whether the
    // panel itself is on show.
    QList<int> invitaciones() const
    {
        QList<int> r;
        for (int n = 1; n <= 3; ++n)
            if (amigos()->botonInvitar(n)->isVisibleTo(amigos()))
                r << n;
        return r;
    }
};

TEST_F(Comun, rowsShowTheListAndInvitationsFillTheRest)
{
    amigos()->cargarDatos(entradas(1));
    EXPECT_EQ(amigos()->campo("nombre1")->text(), "Amigo");
    EXPECT_EQ(amigos()->campo("puntos1")->text(), "12");
    EXPECT_EQ(amigos()->campo("posicion1")->text(), "99");
    EXPECT_EQ(amigos()->portaFoto(1)->urlFoto(),
              "https://fotos.example/1?type=square&redirect=true&height=50&width=50");
    // A single friend leaves all three invitations up, even the one on the row already filled. Two
    // friends leave buttons 2 and 3, and five leave none.
    EXPECT_EQ(invitaciones(), (QList<int>{1, 2, 3}));
    amigos()->cargarDatos(entradas(5));
    EXPECT_EQ(amigos()->campo("posicion2")->text(), "?");
    EXPECT_EQ(amigos()->campo("puntos4")->text(), "51");
    EXPECT_EQ(invitaciones(), QList<int>{});
    amigos()->cargarDatos(entradas(2));
    EXPECT_EQ(invitaciones(), (QList<int>{2, 3}));
    // Row 3 was filled by the list of five, so a shorter list has to blank the rows it no longer
    // reaches.
    EXPECT_EQ(amigos()->campo("nombre3")->text(), "");
    // Positions may arrive as numbers or as text: 100 gives a question mark either way, and text
    // that is no number is shown unchanged.
    const std::pair<QJsonValue, const char*> posiciones[] = {
        {QJsonValue(100), "?"}, {QJsonValue("100"), "?"}, {QJsonValue("99"), "99"}, {QJsonValue("x"), "x"}};
    for (const auto& [p, t] : posiciones)
        EXPECT_EQ(PanelClasificacionComun::textoPosicion(p), t);
}

TEST_F(Comun, aMissingListOffersTheInvitationsOnlyToAnEmptyPanel)
{
    amigos()->cargarDatos(std::nullopt);
    EXPECT_EQ(invitaciones(), (QList<int>{1, 2, 3}));
    amigos()->cargarDatos(entradas(4));
    // A missing list is not an empty one: it leaves the four loaded friends in place.
    amigos()->cargarDatos(std::nullopt);
    EXPECT_EQ(amigos()->cantidad(), 4);
    EXPECT_EQ(invitaciones(), QList<int>{});
}

TEST_F(Comun, theWebInvitesThroughThePageAndTheAppThroughTheScene)
{
    fx.hostPage.invoke("cbRanking", R"({"amigos":[{"nick":"Beto","posicion_ranking":3}],"global":[]})");
    EXPECT_EQ(amigos()->campo("nombre1")->text(), "Beto");
    shell->lobby()->avanzar();
    testkit::press(amigos()->botonInvitar(1));
    EXPECT_EQ(fx.hostPage.count("notifyMyFriends"), 1);
    preparar(true);
    Invitador invitador;
    shell->setDelegate(&invitador);
    amigos()->cargarDatos(QJsonArray{});
    shell->lobby()->avanzar();
    testkit::press(amigos()->botonInvitar(3));
    EXPECT_EQ(invitador.invitaciones, 1);
    // The shell outlives the local invitador, so the fixture's delegate is put back before the
    // pointer would dangle.
    shell->setDelegate(&delegado);
}

} // namespace
