// The seat view: the short name, the data request of a new player, the card count with its fan
// of backs and the big cards that replace it, incognito tables, the team label, the vintage seat 3
// and the clock that ends the turn.
#include "MesaFixture.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/CartasGrandesPuesto.h"
#include "UI/mesa/TimerTurno.h"
#include "UI/mesa/TurnoJugador.h"
#include "event/Evento.h"

namespace {

// Each test gets a fresh lobby and one seat with index 2, built on its own with no table around
// it. The tests feed it in the order a game does, first a player, then counts, labels or turns,
// and read the result back from its parts.
class Puesto : public MesaFixture {
protected:
    void SetUp() override
    {
        MesaFixture::SetUp();
        enElLobby();
        // Requests are compared with the whole of link->sent(), so the log is emptied after
        // entering the lobby and before the seat exists; an earlier message left in it would break
        // the "37|201" check.
        link->clearSent();
        puesto = std::make_unique<PuestoJugador>(QStringLiteral("puesto2"));
        puesto->setIndice(2);
    }
    Jugador* jugador(const QString& id, const QString& nick)
    {
        Jugador* j = JugadoresOnline::getById(id);
        j->setNickname(nick);
        return j;
    }
    // Plays the part of the server's answer: the event is dispatched on the player, and the seat
    // reacts only if it is listening to that player at the time.
    void llegaronDatos(Jugador* j) { j->dispatchEvent(Evento(QString::fromLatin1(Jugador::EVENT_UPDATED))); }
    // Counts the backs in slots 1 to 3. It dereferences carta(i) unchecked, so it can't be called
    // once repartirCartasGrandes() has run and the slots return nullptr.
    int cartasVisibles() const
    {
        int n = 0;
        for (int i = 1; i <= 3; ++i)
            n += puesto->carta(i)->isVisible();
        return n;
    }
    std::unique_ptr<PuestoJugador> puesto;
};

TEST_F(Puesto, theCountShowsItsNumberAndUpToThreeBacks)
{
    puesto->registrarDatos(jugador("201", "Beto"));
    // One seat goes through the rows in order, so each starts from the state of the one before.
    // The number is written in full while the backs stop at three (5 gives "5" and 3 backs). Zero
    // leaves the text empty, and -1 is written as it is but shows no back, hiding the three of the
    // row for 5.
    const struct {
        int n;
        const char* texto;
        int cartas;
    } casos[] = {{0, "", 0}, {1, "1", 1}, {2, "2", 2}, {3, "3", 3}, {4, "4", 3}, {5, "5", 3}, {-1, "-1", 0}};
    for (const auto& c : casos) {
        puesto->setCantCartas(c.n);
        EXPECT_EQ(puesto->txtCantCartas()->text(), c.texto) << c.n;
        EXPECT_EQ(cartasVisibles(), c.cartas) << c.n;
    }
    // The last row left "-1" with no backs, so the visible change here is the text going back to
    // empty.
    puesto->resetCartas();
    EXPECT_EQ(puesto->cantCartas(), 0);
    EXPECT_EQ(cartasVisibles(), 0);
    EXPECT_EQ(puesto->txtCantCartas()->text(), "");
}

TEST_F(Puesto, theBacksFanOutSmallAndTurned)
{
    // Degrees for cards 1, 2 and 3. Cards are numbered from 1, hence giros[i - 1]. No player is
    // registered here: the fan is already laid out on an empty seat.
    const double giros[] = {5, -3, -14};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(puesto->carta(i)->scaleX(), 0.28, 1e-9);
        EXPECT_NEAR(puesto->carta(i)->rotationDeg(), giros[i - 1], 1e-9);
    }
}

TEST_F(Puesto, aNewPlayerShowsHisFirstNameAtOnceAndAsksForHisDataOnce)
{
    Jugador* ana = jugador("201", "Ana María");
    puesto->registrarDatos(ana);
    EXPECT_EQ(puesto->nombreCorto(), "Ana");
    // The whole list is compared, so a second request or any other message would fail. The short
    // name is checked before the answer arrives and therefore comes from the nickname already
    // held.
    EXPECT_EQ(link->sent(), QStringList{"37|201"});
    llegaronDatos(ana);
    EXPECT_EQ(puesto->campoNombre()->text(), "Ana");
    EXPECT_EQ(puesto->portaFoto()->datosJugador(), ana);

    // Another player: his own name at once, no photo of the one before.
    puesto->registrarDatos(jugador("202", "Bruno"));
    EXPECT_EQ(puesto->campoNombre()->text(), "Bruno");
    EXPECT_TRUE(puesto->portaFoto()->urlFoto().isEmpty());
    EXPECT_EQ(puesto->portaFoto()->datosJugador(), JugadoresOnline::getById("202"));
    // The first one's later data no longer reach the seat.
    ana->setNickname("Zoe");
    // Ana's event is dispatched after Bruno took the seat. If the seat still listened to her, the
    // name would turn into "Zoe".
    llegaronDatos(ana);
    EXPECT_EQ(puesto->campoNombre()->text(), "Bruno");
}

TEST_F(Puesto, theSamePlayerAgainAsksNothingKeepsTheCountAndRenewsTheBacks)
{
    Jugador* beto = jugador("201", "Beto");
    puesto->registrarDatos(beto);
    puesto->setCantCartas(1);
    // A QPointer turns null when its object is destroyed, which proves that the old sprite is
    // really deleted and not just hidden or replaced in the slot.
    QPointer<CartaJuego> vieja = puesto->carta(1);
    link->clearSent();
    puesto->registrarDatos(beto);
    EXPECT_TRUE(link->sent().isEmpty());
    EXPECT_EQ(puesto->cantCartas(), 1);
    EXPECT_TRUE(vieja.isNull());
    // The count is still 1 here while three backs show: seating rebuilds the sprites without
    // applying the count to them, and it takes a new setCantCartas() to bring the two together.
    EXPECT_EQ(cartasVisibles(), 3); // fresh sprites start shown
    EXPECT_EQ(puesto->carta(1)->name(), "carta1");
    EXPECT_NEAR(puesto->carta(3)->rotationDeg(), -14, 1e-9);
}

TEST_F(Puesto, anIncognitoTableHidesNameAndDataButtonAndCoversThePhoto)
{
    Jugador* beto = jugador("201", "Beto Ruiz");
    // Incognito is set before the player sits down, so his name must not reach the field when he
    // is registered nor when his data arrive.
    puesto->setIncognito(true);
    puesto->registrarDatos(beto);
    llegaronDatos(beto);
    EXPECT_TRUE(puesto->iconoAnonimo()->isVisible());
    EXPECT_FALSE(puesto->campoNombre()->isVisible());
    EXPECT_EQ(puesto->campoNombre()->text(), "");
    EXPECT_FALSE(puesto->botonDatos()->isVisible());
    EXPECT_EQ(puesto->portaFoto()->datosJugador(), beto); // the thumbnail is filled all the same
    // No event follows the switch: the seat has to fill in the name from the player it already
    // holds.
    puesto->setIncognito(false);
    EXPECT_FALSE(puesto->iconoAnonimo()->isVisible());
    EXPECT_EQ(puesto->campoNombre()->text(), "Beto");
    EXPECT_TRUE(puesto->botonDatos()->isVisible());
}

TEST_F(Puesto, theChatOffMarkFollowsThePlayersSwitch)
{
    Jugador* beto = jugador("201", "Beto");
    puesto->registrarDatos(beto);
    // The flag is written straight into the player's data, and the event that follows is the
    // seat's cue to read it again.
    beto->data().chatEnabled = false;
    llegaronDatos(beto);
    EXPECT_TRUE(puesto->indicadorChatOff()->isVisible());
    beto->data().chatEnabled = true;
    llegaronDatos(beto);
    EXPECT_FALSE(puesto->indicadorChatOff()->isVisible());
}

TEST_F(Puesto, aTeamLabelHidesTheBacksAndALaterCountShowsThemAgain)
{
    puesto->registrarDatos(jugador("201", "Beto"));
    puesto->setCantCartas(3);
    // Taken before the label exists, so that the two checks below show both that the label lands
    // on this line and that placing it does not move the name.
    const double lineaNombre = puesto->campoNombre()->y();
    puesto->ponerMembrete("rojo");
    EXPECT_TRUE(puesto->membrete()->isVisible());
    EXPECT_EQ(puesto->membrete()->currentState(), "rojo");
    // On the name's line, under the name, clear of the backs over the plate's top edge.
    EXPECT_NEAR(puesto->membrete()->y(), lineaNombre, 1.0);
    EXPECT_EQ(puesto->campoNombre()->y(), lineaNombre);
    EXPECT_EQ(cartasVisibles(), 0);
    // The label is not removed first: a count alone is enough to show the backs again, and only as
    // many as it says.
    puesto->setCantCartas(2);
    EXPECT_EQ(cartasVisibles(), 2);
}

TEST_F(Puesto, theTurnShowsAndStopsTheClock)
{
    puesto->turnoJugador(20);
    EXPECT_TRUE(puesto->turno()->isVisible());
    // No time passes between the two calls, so it is the explicit end of the turn that hides the
    // clock, not its running out.
    puesto->terminoTurnoJugador();
    EXPECT_FALSE(puesto->turno()->isVisible());
}

TEST_F(Puesto, seatThreeOfTheVintageModesShowsItsPartsOnTheOtherSide)
{
    // "conga" is the control case: seat 3 is mirrored only when the mode ends in "vintage", and
    // seat 2 in none of the three.
    for (const char* modo : {"congavintage", "chinchonvintage", "conga"}) {
        QVariantMap vars{{"idJugadorWeb", YO}, {"modalidadWeb", modo}};
        ParametrosInicio::validateStartVars(vars);
        // The options are loaded before the seats are built, because the seat's layout depends on
        // the mode in force when setIndice() is called.
        Opciones::fromStartVars(vars);
        const bool vintage = QString::fromLatin1(modo).endsWith("vintage");
        for (int indice : {3, 2}) {
            PuestoJugador p;
            // The unmirrored x is read from the seat itself before it has an index, so the test
            // needs no constant for the normal side.
            const double antes = p.botonDatos()->x();
            p.setIndice(indice);
            const bool espejo = vintage && indice == 3;
            EXPECT_EQ(p.botonDatos()->x(), espejo ? 45 : antes) << modo << indice;
            // Comparing the equality with espejo checks both directions: the mirrored seat must be
            // at -55 and the others must not.
            EXPECT_EQ(p.txtCantCartas()->x() == -55, espejo) << modo << indice;
            EXPECT_EQ(p.carta(3)->x() == -50.5, espejo) << modo << indice;
        }
    }
}

TEST_F(Puesto, theFirstBigCardDealTakesTheSmallBacksAwayForGood)
{
    puesto->registrarDatos(jugador("201", "Beto"));
    puesto->setCantCartas(3);
    // From this deal on carta(i) returns nullptr. Registering a player normally rebuilds the
    // backs, so the seating and count below check that this no longer happens.
    puesto->repartirCartasGrandes();
    EXPECT_EQ(puesto->cantCartasGrandes(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(puesto->carta(i), nullptr) << i;
    // A later seating or count brings none back, and taking more than three never goes below 0.
    puesto->registrarDatos(jugador("202", "Carla"));
    puesto->setCantCartas(2);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(puesto->carta(i), nullptr) << i;
    // Four removals against three cards dealt: the last one finds nothing to take and must leave
    // 0, not -1.
    for (int k = 0; k < 4; ++k)
        puesto->sacarCartaGrande();
    EXPECT_EQ(puesto->cantCartasGrandes(), 0);
}

TEST_F(Puesto, aClockRunningOutEndsTheSeatsTurn)
{
    puesto->registrarDatos(jugador("201", "Beto"));
    puesto->turnoJugador(3);
    EXPECT_TRUE(puesto->turno()->isVisible());
    // The turn lasts 3 seconds and the test looks one second after that, so it accepts an end at
    // 3000 ms as well as one on the following tick. The clock must then be stopped, not merely
    // hidden.
    fx.scheduler.advance(3000);
    fx.scheduler.advance(1000);
    EXPECT_FALSE(puesto->turno()->isVisible());
    EXPECT_FALSE(puesto->turno()->timer()->corriendo());
}

} // namespace
