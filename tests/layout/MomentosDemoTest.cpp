// The layout check over every demo at the moments the README shows and a few more (a deal, a
// turn, a prompt, the score sheet, the end panel): the client as ./scripts/run starts it, the
// script's pauses passed on the scheduler, the whole stage checked as the player sees it.
#include "../e2e_mesa/ClienteFixture.h"
#include "LayoutCheck.h"

namespace {

struct Momento {
    const char* demo;
    int ms;
    const char* que;
    // What the check still finds there: the family views' places, left for their own work.
    QStringList pendientes;
};

class MomentosDemo : public ClienteFixture {};

const Momento MOMENTOS[] = {
    {"mesa", 6000, "an opponent's clock and a chat balloon", {}},
    {"mesa", 13500, "the match confirmation with the answers' balloons", {}},
    {"buraco", 19500, "both sides' melds, the pile and the stock", {}},
    {"buraco", 23500, "the score sheet", {}},
    {"burako", 19500, "the tile melds", {}},
    {"handandfoot", 35000, "the feet and the compressed side", {}},
    {"spades", 11000, "the bid window", {}},
    {"spades", 19500, "a trick under way", {}},
    {"spades", 44000, "the score sheet with its countdown", {}},
    {"spades", 52000, "the winners", {}},
    {"acedouce", 7000, "the cards, the coins and the bet controls", {}},
    {"conga", 9700, "the Spanish hand, the stock and the pile", {}},
    {"conga", 23000, "the labelled private melds", {}},
    {"conga", 28000, "the conga notice and the penalty badge", {}},
    {"conga", 40400, "the re-entry question", {}},
    {"truco", 9000, "the fan, the seats' cards and a balloon", {}},
    {"truco_uy", 9000, "the dogs window", {}},
    {"truco_pa", 8000, "the mano de once prompt", {}},
    {"ginrummy", 9500, "the upcard offer", {}},
    {"chinchon", 17500, "the chinchón notice", {}},
    {"congavintage", 13000, "the window to cut", {}},
    {"congavintage", 28500, "the window to lay down", {}},
    {"indianrummy", 21000, "the hand scores and the countdown", {}},
    {"tute", 13500, "a trick under way", {}},
    {"tute", 16000, "the forty in its balloon and on the sheet", {}},
    {"king", 59000, "the score sheet", {}},
};

TEST_F(MomentosDemo, everyDemoMomentReadsAtAGlance)
{
    for (const Momento& m : MOMENTOS) {
        const std::string caso = std::string(m.demo) + " at " + std::to_string(m.ms) + " ms (" + m.que + ")";
        if (!ejecutarDemoHasta(QString::fromLatin1(m.demo), m.ms)) {
            ADD_FAILURE() << caso << " stopped at: " << peer->currentStep().toStdString();
        } else {
            QStringList pendientes = m.pendientes;
            pendientes.sort();
            const QStringList hallazgos = testkit::LayoutCheck(*stage).findings();
            EXPECT_EQ(hallazgos, pendientes) << caso << "\n" << hallazgos.join('\n').toStdString();
        }
        TearDown();
    }
}

} // namespace
