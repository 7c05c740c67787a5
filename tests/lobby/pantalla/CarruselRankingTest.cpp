// The lobby page's ranking carousel: three advances 15 s apart after the first labelling, the
// arrows at any time, and a language change that keeps the rhythm.
#include "ShellFixture.h"
#include "UI/botones/BotonSimple.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelClasificacionComun.h"
#include "UI/lobby/PanelClasificacionSemanal.h"
#include "ViewHelpers.h"
#include "platform/TextField.h"

namespace {

class Carrusel : public ShellTest {
protected:
    Lobby* pagina() const { return shell->lobby(); }
    // The names of all visible panels are joined, so comparing the result with a single name also
    // proves that the other two are hidden.
    QString visible() const
    {
        QStringList shown;
        for (platform::View* p : {static_cast<platform::View*>(pagina()->panelClasificacion()),
                                  static_cast<platform::View*>(pagina()->panelRankingAmigos()),
                                  static_cast<platform::View*>(pagina()->panelRankingGlobal())})
            if (p->isVisible())
                shown << p->name();
        return shown.join(',');
    }
};

const QString SEMANAL = "panelClasificacion";
const QString AMIGOS = "panelRankingAmigos";
const QString MUNDO = "panelRankingGlobal";

} // namespace

TEST_F(Carrusel, itMovesOnThreeTimesFifteenSecondsApartThenStays)
{
    EXPECT_EQ(visible(), SEMANAL);
    // Each time is a step from the one before, not a time from the start: nothing moves at 14999
    // ms, then the advances come at 15, 30 and 45 s. The third wraps round to the weekly panel,
    // and a further minute changes nothing.
    const std::pair<int, QString> horario[] = {
        {14999, SEMANAL}, {1, AMIGOS}, {15000, MUNDO}, {15000, SEMANAL}, {60000, SEMANAL}};
    for (const auto& [ms, panel] : horario) {
        fx.scheduler.advance(ms);
        EXPECT_EQ(visible(), panel) << ms;
    }
    EXPECT_EQ(pagina()->contadorAlternarPanel(), 0);
}

TEST_F(Carrusel, theArrowsStepAtAnyTimeAndTheTimetableGoesOnFromThere)
{
    testkit::press(pagina()->botonRankingIzq());
    EXPECT_EQ(visible(), MUNDO);
    // The left arrow has wrapped from the first panel to the last, and the right one wraps back.
    // Three steps end on the world panel, so the timed advance must lead to the weekly one.
    for (const QString& p : {SEMANAL, AMIGOS, MUNDO}) {
        testkit::press(pagina()->botonRankingDer());
        EXPECT_EQ(visible(), p);
    }
    fx.scheduler.advance(15000);
    EXPECT_EQ(visible(), SEMANAL);
    EXPECT_TRUE(pagina()->botonRankingIzq()->handCursor());
}

TEST_F(Carrusel, aLanguageChangeAtTenSecondsKeepsTheFirstAdvanceAtFifteenAndThreeInAll)
{
    fx.scheduler.advance(10000);
    Idioma::getInstance().cambiarIdioma("en");
    // Runs what is due now without moving the clock, which stays at 10 s.
    fx.scheduler.advance(0);
    int avances = 0;
    int pos = pagina()->posArray();
    // One-second steps show when each advance falls. The first is due 5 s on, at 10 + 5 = 15. A
    // rhythm restarted by the language change would put it at 15 steps, and a second timer beside
    // the first would give more than three advances.
    for (int t = 0; t < 120; ++t) {
        fx.scheduler.advance(1000);
        if (pagina()->posArray() != pos) {
            ++avances;
            pos = pagina()->posArray();
            if (avances == 1) {
                EXPECT_EQ(t + 1, 5) << "the first advance comes 15 s after the start";
            }
        }
    }
    EXPECT_EQ(avances, 3);
    // The titles stay the same in every language.
    EXPECT_EQ(pagina()->panelRankingAmigos()->titulo()->text(), "Friends");
    EXPECT_EQ(pagina()->panelRankingGlobal()->titulo()->text(), "World");
    EXPECT_EQ(pagina()->panelClasificacion()->titulo()->text(), "Weekly ranking");
}
