// The layout check over every demo at the moments the README shows and a few more (a deal, a
// turn, a prompt, the score sheet, the end panel): the client as ./scripts/run starts it, the
// script's pauses passed on the scheduler, the whole stage checked as the player sees it.
#include "ClienteFixture.h"
#include "Momentos.h"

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
    {"buraco",
     19500,
     "both sides' melds, the pile and the stock",
     {
         // The team badge under the top seat's plate names that seat's team: it is meant to read
         // as the seat's.
         "reads as the seat's: F.juegoParticular.equipo2_B.etiqueta under F.puesto2",
     }},
    {"buraco", 23500, "the score sheet", {}},
    {"burako",
     19500,
     "the tile melds",
     {
         "reads as the seat's: F.juegoParticular.equipo2_B.etiqueta under F.puesto2",
     }},
    {"handandfoot",
     35000,
     "the feet and the compressed side",
     {
         // A second row's label over the foot of the row above: the bands' own design.
         "overlap: F.juegoParticular.bazaPropia.cartaJuego and F.juegoParticular.bazaPropia.membrete",
         "reads as the seat's: F.juegoParticular.equipo2_B.etiqueta under F.puesto2",
     }},
    {"spades", 11000, "the bid window", {}},
    {"spades", 19500, "a trick under way", {}},
    {"spades", 44000, "the score sheet with its countdown", {}},
    {"spades", 52000, "the winners", {}},
    {"acedouce", 7000, "the cards, the coins and the bet controls", {}},
    {"conga", 9700, "the Spanish hand, the stock and the pile", {}},
    {"conga", 23000, "the labelled private melds", {}},
    {"conga",
     28000,
     "the conga notice and the penalty badge",
     {
         // Meant: for its 3 s the notice announces the hand's end over cards no longer in play.
         "covered: F.juegoParticular.bazaPropia.cartaCorte under F.juegoParticular.avisoConga",
         "covered: F.juegoParticular.bazaPropia.cartaJuego under F.juegoParticular.avisoConga",
         "covered: F.juegoParticular.bazaPropia.mazoConga.cartaJuego under F.juegoParticular.avisoConga",
         "covered: F.juegoParticular.bazaPropia.membrete under F.juegoParticular.avisoConga",
     }},
    {"conga", 40400, "the re-entry question", {}},
    {"truco",
     9000,
     "the fan, the seats' cards and a balloon",
     {
         // The right seat's balloon has no free side: the user's calls under it, the table's middle
         // on its left, its own declared cards above its plate. It takes its own played card, which
         // stays on the table after the balloon has gone.
         "balloon over hand: F.globoDialogo3 over F.juegoParticular.bazaPropia.cartaJuego",
     }},
    {"truco_uy", 9000, "the dogs window", {}},
    {"truco_pa", 8000, "the mano de once prompt", {}},
    {"ginrummy", 9500, "the upcard offer", {}},
    {"chinchon",
     17500,
     "the chinchón notice",
     {
         // Meant, as the conga notice: for its 3 s it announces the hand's end over that hand.
         "covered: F.juegoParticular.bazaPropia.cartaCorte under F.juegoParticular.avisoChinchon",
         "covered: F.juegoParticular.bazaPropia.cartaJuego under F.juegoParticular.avisoChinchon",
         "covered: F.juegoParticular.bazaPropia.mazoConga.cartaJuego under F.juegoParticular.avisoChinchon",
     }},
    {"congavintage",
     13000,
     "the window to cut",
     {
         // Meant: to arrange the own cut the player needs neither the other's plate nor the stock.
         "overlap: F.juegoParticular.bazaPropia.mazoConga.cartaJuego and F.ventanaBajarJuegos.cartaJuego",
         "overlap: F.puesto2 and F.ventanaBajarJuegos.cartaJuego",
     }},
    {"congavintage",
     28500,
     "the window to lay down",
     {
         // Meant, as the window to cut: the other has cut, and only the own melds matter then.
         "overlap: F.puesto2 and F.ventanaBajarJuegos.cartaJuego",
     }},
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
            const QStringList hallazgos = hallazgosCortos(*stage);
            guardarCaptura(*stage, QString::fromLatin1(m.demo) + "-" + QString::number(m.ms));
            EXPECT_EQ(hallazgos, pendientes) << caso << "\n" << hallazgos.join('\n').toStdString();
        }
        TearDown();
    }
}

} // namespace
