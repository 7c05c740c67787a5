/*
 * Checks how a change of turn reaches the table and when a chat balloon may appear. TurnosMesa
 * decides whose clock starts or ends and tells a MarcoTurnos; here a small stand-alone frame
 * records those calls as plain data. The user's turn leads to the own countdown, a message and a
 * sound, another player's to the clock of his seat. Rules registered during a test replace the
 * default ones and change which clocks end or whether balloons are shown.
 */
#include "UI/mesa/TurnosMesa.h"

#include "MesaVistasFixture.h"
#include "UI/mesa/GloboDialogo.h"
#include "config/Despliegue.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "model/Jugador.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/TextField.h"

#include <QHash>

namespace {

class ReglasSinTerminar : public MesaRules {
public:
    bool terminarTodosLosTurnos() const override { return false; }
};

class ReglasSinGlobos : public MesaRules {
public:
    bool mostrarGlobosChat() const override { return false; }
};

// The frame in miniature: who runs a clock, what the message says.
class MarcoDePrueba : public MarcoTurnos {
public:
    // A player who is not in the table of seats gets 0, which means no seat.
    int puestoDe(Jugador* j) const override { return puestos.value(j->ID()); }
    void turnoPuesto(int p, int s) override { relojes[p] = s; }
    void terminoTurnoPuesto(int p) override { relojes.remove(p); }
    void turnoPropio(int s) override { propio = s; }
    void terminoTurnoPropio() override { propio = -1; }
    // Both lines are joined with a bar, so a message without details reads "text|" and a cleared
    // one "|".
    void mensajeJuego(const QString& t, const QString& d) override { mensajes << t + "|" + d; }
    void empiezaJuego() override { jugando = true; }

    QHash<QString, int> puestos;
    QHash<int, int> relojes;
    // -1 stands for no own countdown running, since 0 could be a real number of seconds.
    int propio = -1;
    QStringList mensajes;
    bool jugando = false;
};

} // namespace

class Turnos : public MesaVistasTest {
protected:
    void SetUp() override
    {
        MesaVistasTest::SetUp();
        // The user has to be set from the start parameters before Usuario::jugador is asked for;
        // seat 1 below belongs to this ID.
        QVariantMap vars{{"idJugadorWeb", "100"}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}};
        ParametrosInicio::validateStartVars(vars);
        Usuario::fromStartVars(vars);
        yo = Usuario::jugador();
        ana = JugadoresOnline::getById(QStringLiteral("77"));
        beto = JugadoresOnline::getById(QStringLiteral("78"));
        marco.puestos = {{"100", 1}, {"77", 3}, {"78", 2}};
    }
    Jugador* yo = nullptr;
    Jugador* ana = nullptr;
    Jugador* beto = nullptr;
    MarcoDePrueba marco;
    // Comes after marco because it is built with a reference to it.
    TurnosMesa turnos{marco};
};

TEST_F(Turnos, theUsersTurnSaysSoWithItsSoundAndRunsTheOwnCountdown)
{
    // A clock left over from an earlier turn at seat 3; the user's turn has to end it.
    marco.relojes[3] = 20;
    turnos.nuevoTurno(yo, 18);
    EXPECT_TRUE(marco.jugando);
    EXPECT_EQ(marco.mensajes, QStringList{Idioma::getEtiqueta("teToca") + "!|"});
    // Comparing with the literal as well shows that the Spanish texts are really loaded, not just
    // that both sides ask for the same label.
    EXPECT_EQ(marco.mensajes.first(), "¡Te toca!|");
    EXPECT_EQ(marco.propio, 18);
    EXPECT_TRUE(marco.relojes.isEmpty());
    ASSERT_EQ(sonido->names(), QStringList{"turno"});
    EXPECT_DOUBLE_EQ(sonido->played().front().options.volume, 0.25);

    turnos.terminaTurno(yo);
    EXPECT_EQ(marco.mensajes.last(), "|");
    EXPECT_EQ(marco.propio, -1);
}

TEST_F(Turnos, anotherPlayersTurnRunsHisSeatsClockAndEndsTheRestUnlessTheRulesSayOtherwise)
{
    turnos.nuevoTurno(yo, 18);
    turnos.nuevoTurno(ana, 20);
    // The user's countdown ended when the turn passed on, and seat 3 has the one clock left.
    EXPECT_EQ(marco.relojes, (QHash<int, int>{{3, 20}}));
    EXPECT_EQ(marco.propio, -1);

    // From here a new turn ends no other: seat 3 keeps its 20 s through the next two turns, and
    // the own countdown goes on beside seat 2.
    MesaRules::registerRules(std::make_unique<ReglasSinTerminar>());
    turnos.nuevoTurno(yo, 18);
    turnos.nuevoTurno(beto, 15);
    EXPECT_EQ(marco.relojes, (QHash<int, int>{{3, 20}, {2, 15}}));
    EXPECT_EQ(marco.propio, 18); // both clocks run
    // An explicit end still works under these rules and touches that player's seat alone.
    turnos.terminaTurno(ana);
    EXPECT_EQ(marco.relojes, (QHash<int, int>{{2, 15}}));
}

TEST_F(Turnos, withTheSoundSwitchOffTheTurnIsSilentAndAPlayerWithoutASeatGetsNoClock)
{
    Configuracion::setSONIDO_ON(false);
    turnos.nuevoTurno(yo, 10);
    EXPECT_TRUE(sonido->attempts().isEmpty());
    Jugador* nadie = JugadoresOnline::getById(QStringLiteral("99"));
    turnos.nuevoTurno(nadie, 10);
    // Seat 0 must not become a key in the recorded clocks.
    EXPECT_TRUE(marco.relojes.isEmpty());
    // A missing player is accepted by both calls; the test passes if they return.
    turnos.nuevoTurno(nullptr, 10);
    turnos.terminaTurno(nullptr);
}

TEST_F(Turnos, chatBalloonsNeedTheUsersChatAndTheRulesTheErrorBalloonNeverDoes)
{
    GloboDialogo globo, error;
    yo->data().chatEnabled = false;
    // After the balloon come the error mark, the text, whether it is chat and whether it is
    // private. The result tells whether the balloon was shown.
    EXPECT_FALSE(GloboDialogo::mostrarSegunRegla(&globo, false, QStringLiteral("hola"), true, false));
    EXPECT_FALSE(globo.isVisibleTo(nullptr));
    EXPECT_TRUE(
        GloboDialogo::mostrarSegunRegla(&error, true, QStringLiteral("Jugada inválida"), true, false));
    EXPECT_TRUE(error.isVisibleTo(nullptr));
    EXPECT_TRUE(GloboDialogo::mostrarSegunRegla(&globo, false, QStringLiteral("aviso"), false, false));

    yo->data().chatEnabled = true;
    // Hidden first, so that what is seen next comes from the new call and not from the notice
    // before.
    globo.ocultar();
    EXPECT_TRUE(GloboDialogo::mostrarSegunRegla(&globo, false, QStringLiteral("hola"), true, true));
    EXPECT_TRUE(globo.etiquetaPrivado()->isVisibleTo(&globo));
    EXPECT_EQ(globo.texto()->text().trimmed(), "hola");

    MesaRules::registerRules(std::make_unique<ReglasSinGlobos>());
    globo.ocultar();
    // The rules refuse chat even though the user allows it; the notice that is not chat still
    // passes.
    EXPECT_FALSE(GloboDialogo::mostrarSegunRegla(&globo, false, QStringLiteral("hola"), true, false));
    EXPECT_TRUE(GloboDialogo::mostrarSegunRegla(&globo, false, QStringLiteral("aviso"), false, false));
    // Without a balloon the answer is false, even for an error.
    EXPECT_FALSE(GloboDialogo::mostrarSegunRegla(nullptr, true, QStringLiteral("x"), false, false));
}
