// The layout check at a table of every family at each seat count it can have: the user seated with
// the others, the deal, the user's turn with "¡Te toca!", a balloon from every other seat and, in
// the games that keep them, every seat's marker, all at once on the real stage.
#include "ClienteFixture.h"
#include "Momentos.h"
#include "UI/mesa/MarcadorPuntajeSimpleTrick.h"
#include "model/registry/JugadoresOnline.h"

namespace {

enum class Marcas { Ninguna, Trick, Simples };

struct Mesa {
    const char* modo;
    const char* params;
    QList<int> asientos;
    QStringList reparto; // the arguments of the user's 1006
    Marcas marcas;
    // What the check still finds, by seat count: the family views' places, left for their own work.
    QMap<int, QStringList> pendientes;
    // The game's own notices at that moment, after the deal: a code and its arguments each.
    QList<QStringList> avisos = {};
    // What sets the moment apart from another of the same game, for the case's name.
    const char* momento = "";
    // How long the notices take to show.
    int esperaMs = 1500;
    // The user's turn with every other seat talking; not at the match's end.
    bool turno = true;
};

const QStringList NICKS{"Beto", "Carla", "Dani", "Eva", "Fede"};
// A Spanish deal of eight cards for the games of the Tute family.
const QString REPARTO_ESPANOLA = QStringLiteral("100|O|1|O|3|C|12|E|7|B|5|C|4|E|10|B|1");
// Thirteen French cards, as Spades, Hokm and Podrida deal them.
const QString REPARTO_FRANCESA =
    QStringLiteral("100|D|3|C|13|P|7|T|8|C|4|P|1|D|10|T|11|C|9|D|5|P|12|T|2|D|6");
// Ten cards of the Sueca deck, which the server numbers 1 to 7 and 10 to 12.
const QString REPARTO_SUECA = QStringLiteral("100|P|1|C|7|T|12|D|10|P|3|C|4|T|5|D|6|P|11|C|2");
// The others' bids and tricks (Pocha and Podrida), then the user's bid window: up to eight, no
// bid forbidden. The last seat deals, so the user plays first and wears the crown.
const QList<QStringList> SUBASTA_POCHA{
    {"1004", "203", "1"},
    {"1022", "201", "2", "0", "202", "1", "0", "203", "3", "1"},
    {"1008", "CON", "8", "-1"},
};

// A four-seat table at the match's end: the winners' panel and the final sheet, no turn.
Mesa ganadores(const char* modo, const char* params, const QStringList& reparto, Marcas marcas)
{
    return {modo, params, {4}, reparto, marcas, {}, {{"1018", "201", "203"}}, "ganadores", 6000, false};
}

// A Truco table of that many seats at a moment of its hand.
Mesa truco(int asientos, const QList<QStringList>& avisos, const char* momento)
{
    return {"truco_ar",      "0;30;1;1", {asientos}, QString("100|E|1|C|7|B|3").split('|'),
            Marcas::Ninguna, {},         avisos,     momento};
}

// A six-seat Truco hand with that position dealing and a card from every other seat, every other
// seat talking at once. The cards, the deck and the plates stand clear of each other; five balloons
// over a full trick cannot all find a free side, and what they take for their seconds is declared:
// the lower-left seat's takes the chat's tabs (as with no cards down), the upper-left seat's (the
// header and the top seat's balloon above it, the top plate on its right) the left seat's card
// below it, and the right seat's the corner of the game message's box, whose words read whole.
// `otros` are what that dealer's deck adds.
Mesa bazaDeSeis(const char* repartidor, const char* momento, const QStringList& otros = {})
{
    Mesa m = truco(6,
                   {{"1004", repartidor},
                    {"1007", "C", "4"},
                    {"1011", "201", "TC", "O", "4"},
                    {"1011", "202", "TC", "B", "5"},
                    {"1011", "203", "TC", "C", "6"},
                    {"1011", "204", "TC", "E", "10"},
                    {"1011", "205", "TC", "O", "11"}},
                   momento);
    m.pendientes[6] = QStringList{
                          "balloon over button: F.globoDialogo4 over F.chatMesa.botonEquipo",
                          "balloon over button: F.globoDialogo4 over F.chatMesa.botonMesa",
                          "balloon over hand: F.globoDialogo5 over F.juegoParticular.bazaPropia.cartaJuego",
                          "balloon over message: F.globoDialogo3 over F.texto",
                      } +
                      otros;
    return m;
}

// The dealer's deck, a mark, under a balloon: the right seat's and the top seat's.
QStringList mazoBajoGlobo(int globo)
{
    QStringList r;
    for (const char* c : {"dorso1", "dorso2", "dorso3", "muestra"})
        r << QStringLiteral("balloon over hand: F.globoDialogo%1 over F.juegoParticular.bazaPropia.mazoMuestra.%2")
                 .arg(globo)
                 .arg(QLatin1String(c));
    return r;
}

const Mesa MESAS[] = {
    {"buraco",
     "0;2000;1;0;1;1",
     {2, 4},
     QString("C|4|0|C|5|0|C|6|0|P|5|0|P|9|1|T|2|0|T|11|0|D|3|1|D|12|0|J|0|1|P|13|0").split('|'),
     Marcas::Ninguna,
     // The team badge under the top seat's plate names that seat's team: meant to read as its.
     {{2, {"reads as the seat's: F.juegoParticular.equipo2_B.etiqueta under F.puesto2"}},
      {4, {"reads as the seat's: F.juegoParticular.equipo2_A.etiqueta under F.puesto2"}}}},
    {"conga",
     "0;100;1;2",
     {2, 3, 4},
     QString("O|1|0|O|2|0|O|3|0|C|5|0|E|7|0|B|10|0|E|12|0").split('|'),
     Marcas::Simples,
     {}},
    {"truco_ar",
     "0;30;1;1",
     {2, 4, 6},
     QString("100|E|1|C|7|B|3").split('|'),
     Marcas::Ninguna,
     {// At six seats, with every seat talking, the lower-left seat has no free side (the corner
      // seat's plate over it, that seat's balloon on its right): its balloon takes the chat's
      // tabs, which weigh less than another player's words.
      {6,
       {
           "balloon over button: F.globoDialogo4 over F.chatMesa.botonEquipo",
           "balloon over button: F.globoDialogo4 over F.chatMesa.botonMesa",
       }}}},
    // The top seat's deck, and a card from every other seat (at four seats with the partner's
    // known cards); then the right seat's deck.
    truco(2, {{"1004", "201"}, {"1007", "C", "4"}, {"1011", "201", "TC", "O", "4"}}, "baza"),
    truco(4,
          {{"1004", "202"},
           {"1007", "C", "4"},
           {"1006", "202", "B", "5", "O", "1", "C", "12"},
           {"1011", "201", "TC", "O", "4"},
           {"1011", "202", "TC", "B", "5"},
           {"1011", "203", "TC", "C", "6"}},
          "baza"),
    truco(4,
          {{"1004", "201"},
           {"1007", "C", "4"},
           {"1011", "201", "TC", "O", "4"},
           {"1011", "203", "TC", "C", "6"}},
          "mazoDerecha"),
    // Six seats with a card from every other seat, each seat dealing in turn (the server's
    // positions sit at seats 3, 6, 2, 5 and 4).
    // The right seat's deck stands under its card, where its balloon goes rather than over the
    // calls; the upper-right seat's deck, or the top seat's, takes the top of that seat, whose
    // balloon then takes the edge of the cards on its left; the upper-left seat's deck takes the
    // top seat's left side, where its balloon stays.
    bazaDeSeis("201", "reparteDerecha", mazoBajoGlobo(3)),
    bazaDeSeis("202", "reparteEsquinaDerecha",
               {"balloon over hand: F.globoDialogo6 over F.juegoParticular.bazaPropia.cartaJuego"}),
    bazaDeSeis("203", "reparteArriba",
               {"balloon over hand: F.globoDialogo6 over F.juegoParticular.bazaPropia.cartaJuego"}),
    bazaDeSeis("204", "reparteEsquinaIzquierda", mazoBajoGlobo(2)),
    bazaDeSeis("205", "reparteIzquierda"),
    {"spades",
     "0;1",
     {4},
     QString("100|D|3|C|13|P|7|T|8|C|4|P|1|D|10|T|11|C|9|D|5|P|12|T|2|D|6").split('|'),
     Marcas::Trick,
     {}},
    // The match's end: the winners' panel and the final sheet beside it, clear of the seats.
    ganadores("spades", "0;1", REPARTO_FRANCESA.split('|'), Marcas::Trick),
    ganadores("tarneeb", "0;1", REPARTO_FRANCESA.split('|'), Marcas::Trick),
    ganadores("tarneebsyrian", "0;1", REPARTO_FRANCESA.split('|'), Marcas::Trick),
    ganadores("400", "0;1", REPARTO_FRANCESA.split('|'), Marcas::Trick),
    ganadores("king", "0;1", REPARTO_FRANCESA.split('|'), Marcas::Trick),
    ganadores("tute", "0;1", REPARTO_ESPANOLA.split('|'), Marcas::Trick),
    ganadores("hokm", "0;1", REPARTO_FRANCESA.split('|'), Marcas::Ninguna),
    ganadores("pocha", "0;1", REPARTO_ESPANOLA.split('|'), Marcas::Ninguna),
    ganadores("sueca", "0;1", REPARTO_SUECA.split('|'), Marcas::Ninguna),
    ganadores("cabrero", "0;1", REPARTO_ESPANOLA.split('|'), Marcas::Ninguna),
    ganadores("acedouce", "0", QString("H|D|12").split('|'), Marcas::Ninguna),
    ganadores("truco_ar", "0;30;1;1", QString("100|E|1|C|7|B|3").split('|'), Marcas::Ninguna),
    {"tute", "0;1", {2, 3, 4}, REPARTO_ESPANOLA.split('|'), Marcas::Trick, {}},
    // Every announcement offered, TUTE among them, and the user's card to play.
    {"cabrero",
     "0;1",
     {3, 4},
     REPARTO_ESPANOLA.split('|'),
     Marcas::Trick,
     {},
     {{"1008", "C", "O", "1", "C", "1", "E", "1", "B", "1", "T", "1", "TC", "O", "1"}}},
    // The left seat's balloon stands over its plate, clear of the bid window.
    {"pocha", "0;1", {4}, REPARTO_ESPANOLA.split('|'), Marcas::Ninguna, {}, SUBASTA_POCHA},
    {"podrida", "0;1", {4}, REPARTO_FRANCESA.split('|'), Marcas::Ninguna, {}, SUBASTA_POCHA},
    // A trick under way with a card from the top seat, whose plate these two games lower: the
    // card lands clear of it (at Podrida with the top seat dealing and every bid on its marker).
    {"pocha",
     "0;1",
     {4},
     REPARTO_ESPANOLA.split('|'),
     Marcas::Ninguna,
     {},
     {{"1011", "202", "O", "12"},
      {"1011", "203", "C", "5"},
      {"1011", "100", "O", "1"},
      {"1011", "201", "B", "7"}},
     "baza"},
    {"podrida",
     "0;1",
     {4},
     REPARTO_FRANCESA.split('|'),
     Marcas::Ninguna,
     {},
     {{"1004", "202", "1"},
      {"1022", "201", "2", "0", "202", "1", "0", "203", "3", "1"},
      {"1011", "202", "D", "12"}},
     "baza"},
    // The user is hakem, the stock is up.
    {"hokm",
     "0;1",
     {2, 4},
     REPARTO_FRANCESA.split('|'),
     Marcas::Ninguna,
     {},
     {{"1037", "100"}, {"1033", "2"}}},
    // Hokm lowers the top seat's plate too: that seat's played card lands clear of it.
    {"hokm",
     "0;1",
     {4},
     REPARTO_FRANCESA.split('|'),
     Marcas::Ninguna,
     {},
     {{"1037", "100"}, {"1033", "2"}, {"1011", "202", "D", "12"}},
     "baza"},
    // A trick the user won, with its number by the user's seat.
    {"sueca", "0;1", {2, 4}, REPARTO_SUECA.split('|'), Marcas::Ninguna, {}, {{"1028", "100", "7"}}},
    {"acedouce",
     "0",
     {2, 3, 4, 6},
     QString("H|D|12").split('|'),
     Marcas::Ninguna,
     {// At six seats the right seat has no free side (the corner seat over it, the user's name
      // and clock under it, the cards on its left): its balloon takes the side that covers
      // least, over the edge of the high card.
      {6,
       {
           "balloon over hand: F.globoDialogo3 over F.juegoParticular.bazaPropia.cartaHI",
           // The top seat's balloon, below its plate, takes the least of the upper-left seat's
           // balloon beside it: its edge over that balloon's corner, clear of its words.
           "balloon over balloon: F.globoDialogo2 over F.globoDialogo6",
       }}}},
};

class Asientos : public ClienteFixture {
protected:
    // The moment of the table: seated, dealt, the user's turn, every other seat talking.
    bool mesaEnJuego(const Mesa& m, int n)
    {
        iniciarEnModo(QString::fromLatin1(m.modo));
        sentarseEnMesa(QStringLiteral("Norte 1"), NICKS.mid(0, n - 1), QString::fromLatin1(m.params));
        if (::testing::Test::HasFatalFailure())
            return false;
        if (!spin([&] { return frame() && frame()->mesa() && frame()->mesa()->cantJugadores() == n; }))
            return false;
        peer->send("1006", m.reparto);
        peer->send("26", {USUARIO, "jugada", "0", "30"});
        if (!alDia() || !pasarTiempo(4000))
            return false;
        for (const QStringList& a : m.avisos)
            peer->send(a.first(), a.mid(1));
        if (!m.avisos.isEmpty() && (!alDia() || !pasarTiempo(m.esperaMs)))
            return false;
        // The marks first, as a game shows them before anybody talks.
        for (int i = 0; i < n; ++i) {
            Jugador* j =
                JugadoresOnline::getById(i == 0 ? QString::fromLatin1(USUARIO) : QString::number(200 + i));
            if (m.marcas == Marcas::Trick) {
                frame()->setMarcadorTrick(j, 3, 1);
                frame()->showMarcadorTrick(j);
            }
        }
        if (m.marcas == Marcas::Simples)
            frame()->setMarcadoresPuntajeSimple(n);
        if (!m.turno)
            return true;
        frame()->nuevoMensajeJuego(QStringLiteral("¡Te toca!"));
        for (int i = 1; i < n; ++i)
            frame()->mostrarGloboDialogo(JugadoresOnline::getById(QString::number(200 + i)),
                                         QStringLiteral("¡Hola! ¿Jugamos otra?"), false);
        fx.scheduler.advance(500);
        return true;
    }
};

TEST_F(Asientos, everyFamilyReadsAtAGlanceAtEachSeatCount)
{
    for (const Mesa& m : MESAS)
        for (int n : m.asientos) {
            const QString nombre = QString::fromLatin1(m.modo) + "-" + QString::number(n) +
                                   (*m.momento ? "-" + QString::fromLatin1(m.momento) : QString());
            const std::string caso = std::string(m.modo) + " at " + std::to_string(n) + " seats " + m.momento;
            if (!mesaEnJuego(m, n)) {
                ADD_FAILURE() << caso << " was not seated";
            } else {
                QStringList pendientes = m.pendientes.value(n);
                pendientes.sort();
                const QStringList hallazgos = hallazgosCortos(*stage);
                guardarCaptura(*stage, nombre);
                EXPECT_EQ(hallazgos, pendientes) << caso << "\n" << hallazgos.join('\n').toStdString();
            }
            TearDown();
        }
}

} // namespace
