/*
 * Drives the create-table form through its buttons, fields and stake slider, and checks the texts
 * it hands to the fake link. Each test opens the form with abrir, which loads the values and shows
 * the panel, then acts on the general form or its rummy sub-form. Creating sends message 10 with
 * the table and message 300 with the settings to remember, which the first opening asks for with
 * message 301. Rules, start parameters and balance are shared state, so they are set before the
 * opening that should read them.
 */
#include "UI/lobby/CrearMesa.h"

#include "MesasFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurSlider.h"
#include "UI/controles/OurTextInput.h"
#include "UI/lobby/BotonCrearMesa.h"
#include "UI/lobby/CrearMesaGeneral.h"
#include "UI/lobby/CrearMesaParticular.h"
#include "conga/CongaRules.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/TrancaMesaRules.h"
#include "truco/TrucoRules.h"

namespace {

struct SoloCuatro : MesaRules {
    bool only4Mode() const override { return true; }
};
struct SeisAsientos : MesaRules {
    bool has6Mode() const override { return true; }
};
// The Ace-Deuce dealer's change of the record before it leaves.
class DealerSeis : public NetDealer {
public:
    using NetDealer::NetDealer;
    // The record arrives by reference, so the six seats and the shortened options stay in the
    // caller's table after the call. mid(0, 1) keeps just the first option, turning 0;1 into 0.
    // Both changes must come before the base call, which sends the message.
    void crearMesa(Mesa& mesa) override
    {
        mesa.setMaxJugadores(6);
        mesa.setParams(mesa.params().mid(0, 1));
        NetDealer::crearMesa(mesa);
    }
};

class CrearMesaTest : public MesasFixture {
protected:
    void SetUp() override
    {
        MesasFixture::SetUp();
        // The balance caps the stake, so the stake tests need a known one. configurar loads
        // Usuario afresh, which is why those tests set the balance again after calling it.
        Usuario::setSaldo(1000);
    }
    // The root and the panel are built at the first call and reused later, so a second opening
    // shows what the form keeps or clears in between. cargarValores runs at each call, before the
    // panel is shown, and picks up the rules in force by then.
    CrearMesaGeneral* abrir()
    {
        if (!panel) {
            raiz = new platform::View(QStringLiteral("raiz"));
            stage->add(raiz);
            panel = new CrearMesa(raiz);
        }
        panel->cargarValores();
        panel->mostrar();
        return panel->crearMesaGral();
    }
    bool elegido(const char* nombre) const
    {
        return panel->crearMesaGral()->boton(QString::fromLatin1(nombre))->isSeleccionado();
    }
    void pulsar(const char* nombre)
    {
        testkit::press(panel->crearMesaGral()->boton(QString::fromLatin1(nombre)));
    }
    void pulsarEn(CrearMesaParticular* p, const char* nombre)
    {
        testkit::press(p->boton(QString::fromLatin1(nombre)));
    }
    void crear() { testkit::click(panel->crearMesaGral()->botonCrear()); }
    void tipear(const QString& apuesta)
    {
        CrearMesaGeneral* f = panel->crearMesaGral();
        f->campoApuesta()->setText(apuesta);
        f->tipearApuesta(apuesta);
    }
    CrearMesa* panel = nullptr;
};

TEST_F(CrearMesaTest, theFirstOpeningShowsTheDefaultsAndAsksForTheStoredSettings)
{
    CrearMesaGeneral* f = abrir();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(elegido("boton2jugadores"));
    EXPECT_EQ(f->boton("boton2jugadores")->getValor(), "2");
    EXPECT_TRUE(elegido("botonNivel5"));
    EXPECT_TRUE(elegido("botonPublica"));
    EXPECT_FALSE(f->inputClave()->isVisible());
    EXPECT_TRUE(elegido("botonNoIncognito"));
    EXPECT_EQ(f->valorApuesta(), 1);
    EXPECT_EQ(f->campoApuesta()->text(), "1");
    EXPECT_EQ(f->inputNombreMesa()->text(), "");
    EXPECT_EQ(link->sent("301"), QStringList{"301|parametrosCrearMesa"});
}

TEST_F(CrearMesaTest, aBlankNameBecomesMesaAndANumber)
{
    abrir()->inputNombreMesa()->setText("   ");
    crear();
    const QStringList enviados = link->sent("10");
    ASSERT_EQ(enviados.size(), 1);
    // The number is not fixed, so a pattern replaces the exact text. The bars that separate the
    // fields are escaped, or the pattern would read them as alternatives.
    EXPECT_TRUE(QRegularExpression("^10\\|" + Idioma::getEtiqueta("Mesa") +
                                   " \\d+\\|1\\|1\\|2\\|pub\\|sin\\|0\\|null\\|0;1$")
                    .match(enviados.first())
                    .hasMatch())
        << enviados.first().toStdString();
}

TEST_F(CrearMesaTest, aPrivateTableWithoutPasswordSendsAndStoresNothing)
{
    CrearMesaGeneral* f = abrir();
    f->inputNombreMesa()->setText("Secreta");
    pulsar("botonPrivada");
    EXPECT_TRUE(f->inputClave()->isVisible());
    crear();
    EXPECT_EQ(f->campoError()->text(), Idioma::getError("definirClave"));
    EXPECT_TRUE(link->sent("10").isEmpty());
    // The refusal comes before either message, so a rejected form cannot overwrite settings stored
    // earlier.
    EXPECT_TRUE(link->sent("300").isEmpty());
    // With one it leaves, and the stored settings hold no password.
    f->inputClave()->setText(" clave ");
    crear();
    // The password goes out trimmed, in the place where a public table writes null. In the stored
    // text below, double semicolons split the fields and the place after Priv stays empty.
    EXPECT_EQ(link->sent("10"), QStringList{"10|Secreta|1|1|2|priv|sin|0|clave|0;1"});
    EXPECT_EQ(link->sent("300"), QStringList{"300|parametrosCrearMesa|Secreta;;2;;1;;0;;0;;Priv;;;;1"});
    // Closing clears the error line, the name and the password.
    panel->esconder();
    EXPECT_EQ(f->campoError()->text(), "");
    EXPECT_EQ(f->inputNombreMesa()->text(), "");
    EXPECT_EQ(f->inputClave()->text(), "");
}

TEST_F(CrearMesaTest, theMinimumIsTheBaseTimesTheTypesMultiplier)
{
    configurar({{"apuestaBase", "10"}, {"multiplicadorPuntos", "1|2|3"}});
    Usuario::setSaldo(1000);
    reglas<RumyMesaRules>();
    CrearMesaGeneral* f = abrir();
    // Index 2 picks the multiplier 3, giving 10 x 3 = 30, and alCambiarPuntos moves the stake up
    // to that minimum.
    f->boxPuntos()->setSelectedIndex(2);
    f->alCambiarPuntos();
    EXPECT_EQ(f->apuestaMinima(), 30);
    EXPECT_EQ(f->valorApuesta(), 30);
    // Only three multipliers are configured, so index 5 has none of its own and the minimum stays
    // at 30.
    f->boxPuntos()->setSelectedIndex(5);
    EXPECT_EQ(f->apuestaMinima(), 30);
}

TEST_F(CrearMesaTest, aTypedStakeOutsideTheLimitsFallsBack)
{
    configurar({{"apuestaBase", "10"}});
    Usuario::setSaldo(1000);
    CrearMesaGeneral* f = abrir();
    struct Caso {
        const char* texto;
        const char* inmediato; // what the field shows at once
        int apuesta;
    };
    const Caso casos[] = {
        {"abc", "abc", 10}, {"1e3", "1e3", 10}, {"", "", 10},
        {"5000", "10", 10}, {"3", "10", 10},    {"250", "250", 250},
    };
    // Text that is not a plain number stays in the field until the reset delay has passed. Numbers
    // outside 10 to 1000 are replaced at once by the minimum, even 5000, which is not cut to the
    // balance. The 250 row must stay last, because the slider check after the loop reads what it
    // left.
    for (const Caso& c : casos) {
        tipear(QString::fromLatin1(c.texto));
        EXPECT_EQ(f->campoApuesta()->text(), c.inmediato) << c.texto;
        fx.scheduler.advance(CrearMesaGeneral::MS_RESET_APUESTA);
        EXPECT_EQ(f->valorApuesta(), c.apuesta) << c.texto;
        EXPECT_EQ(f->campoApuesta()->text(), QString::number(c.apuesta)) << c.texto;
    }
    // The head follows the typed stake: floor(250 x 200 / 1000).
    EXPECT_EQ(f->slider()->head()->x(), 50);
}

TEST_F(CrearMesaTest, trucoVeHoldsTheStakeToOneHundred)
{
    configurar({{"modalidadWeb", "truco_ve"}});
    Usuario::setSaldo(1000);
    CrearMesaGeneral* f = abrir();
    EXPECT_EQ(f->slider()->max(), 100);
    // Here 250 is within the balance but above the slider's limit, and it is cut to 100 rather
    // than sent back to the minimum.
    tipear("250");
    EXPECT_EQ(f->valorApuesta(), 100);
    EXPECT_EQ(f->campoApuesta()->text(), "100");
}

TEST_F(CrearMesaTest, theDragsFarEndIsHeldToTheSlidersMaximum)
{
    CrearMesaGeneral* f = abrir();
    platform::View* head = f->slider()->head();
    // The target lies 400 units to the right of the head's origin, past its 200 units of travel,
    // so the result depends on the slider holding the position.
    testkit::dragTo(head, head->localToStage(QPointF(400, 0)));
    EXPECT_EQ(f->valorApuesta(), 1000); // not m + max - 1 = 1000
    Usuario::setSaldo(0);
    panel->esconder();
    abrir();
    EXPECT_EQ(f->slider()->head()->x(), 0); // no division by a zero balance
    EXPECT_EQ(f->valorApuesta(), 1);
}

TEST_F(CrearMesaTest, seatRowsFollowTheRules)
{
    reglas<SoloCuatro>();
    CrearMesaGeneral* f = abrir();
    // The two-seat button is hidden in the plain row and in the B row alike, and 4 is sent
    // although no seat button was pressed.
    EXPECT_FALSE(f->boton("boton2jugadores")->isVisible());
    EXPECT_FALSE(f->boton("boton2jugadoresB")->isVisible());
    f->inputNombreMesa()->setText("Cuatro");
    crear();
    EXPECT_EQ(link->sent("10"), QStringList{"10|Cuatro|1|1|4|pub|sin|0|null|0;1"});

    // The three-button row: the stored count selects its button.
    reglas<SeisAsientos>();
    panel->esconder();
    abrir();
    EXPECT_TRUE(elegido("boton4jugadoresB"));
    f->cargarParametrosGuardados(QStringLiteral("Seis;;6;;1;;0;;0;;Pub;;;;1"));
    EXPECT_TRUE(elegido("boton6jugadoresB"));
    EXPECT_FALSE(elegido("boton2jugadoresB"));
}

TEST_F(CrearMesaTest, theSettingsAreStoredAsSentAndRestored)
{
    reglas<RumyMesaRules>();
    CrearMesaGeneral* f = abrir();
    // A semicolon in the name goes out in message 10 unchanged but is dropped from the stored
    // text, where semicolons separate the fields: Sa;la is kept as Sala.
    f->inputNombreMesa()->setText("Sa;la");
    pulsar("boton4jugadores");
    tipear("50");
    f->boxPuntos()->setSelectedIndex(1);
    crear();
    // The option text reads 0 for not incognito, 1000 for the points at index 1 of the box, then
    // the four rummy texts. The stored text moves the incognito flag to a field of its own and
    // keeps the rest in order.
    EXPECT_EQ(link->sent("10"), QStringList{"10|Sa;la|50|50|4|pub|sin|0|null|0;1000;1;0;1;1"});
    const QString guardado = "Sala;;4;;50;;0;;0;;Pub;;;;1000;1;0;1;1";
    EXPECT_EQ(link->sent("300"), QStringList{"300|parametrosCrearMesa|" + guardado});

    panel->esconder();
    Usuario::setMeta(QString::fromLatin1(Usuario::META_PARAMETROS_CREAR_MESA), guardado, false);
    abrir();
    EXPECT_EQ(f->inputNombreMesa()->text(), "Sala");
    EXPECT_TRUE(elegido("boton4jugadores"));
    EXPECT_TRUE(elegido("botonNivel5"));
    EXPECT_TRUE(elegido("botonNoIncognito"));
    EXPECT_TRUE(elegido("botonPublica"));
    EXPECT_EQ(f->boxPuntos()->getSelectedLabel(), "1000");
    CrearMesaParticular* p = f->crearMesaParticular();
    EXPECT_TRUE(p->boton("botonTrincaSi")->isSeleccionado());
    EXPECT_TRUE(p->boton("botonBatidaSucia")->isSeleccionado());
    EXPECT_TRUE(p->boton("botonCartas1")->isSeleccionado());
    EXPECT_EQ(f->valorApuesta(), 1); // the stake starts at m

    // The 9 and the word nada match no choice, so the form falls back to botonNivel5 and to the
    // first points entry. The password field shows but is empty, as the stored text holds none.
    f->cargarParametrosGuardados(QStringLiteral("X;;4;;50;;9;;0;;Priv;;;;nada"));
    EXPECT_TRUE(elegido("botonPrivada"));
    EXPECT_TRUE(f->inputClave()->isVisible());
    EXPECT_EQ(f->inputClave()->text(), "");
    EXPECT_TRUE(elegido("botonNivel5"));
    EXPECT_EQ(f->boxPuntos()->getSelectedIndex(), 0);
}

TEST_F(CrearMesaTest, theFamilysDealerChangeIsWhatIsStored)
{
    // The fixture has already registered a plain dealer, so that one is discarded first. link must
    // then follow the new dealer, or the checks would read the wrong link; the raw pointer is
    // taken before the move empties l.
    NetDealer::reiniciar();
    auto l = std::make_unique<testkit::FakeLink>();
    link = l.get();
    NetDealer::registerNetDealer(std::make_unique<DealerSeis>(std::move(l)));
    reglas<SoloCuatro>();
    CrearMesaGeneral* f = abrir();
    f->inputNombreMesa()->setText("Dados");
    crear();
    EXPECT_EQ(link->sent("10"), QStringList{"10|Dados|1|1|6|pub|sin|0|null|0"});
    // The 6 shows that the seats are stored from the record after the dealer changed it. The
    // options are not: the message ends in 0 alone, yet the stored text still carries the points
    // value 1.
    EXPECT_EQ(link->sent("300"), QStringList{"300|parametrosCrearMesa|Dados;;6;;1;;0;;0;;Pub;;;;1"});
}

TEST_F(CrearMesaTest, theRummyOptionsWriteTheirFourTexts)
{
    reglas<TrancaMesaRules>();
    CrearMesaGeneral* f = abrir();
    CrearMesaParticular* p = f->crearMesaParticular();
    f->inputNombreMesa()->setText("T");
    // Two seats under the two-card option: the cards show with 1, and 2 is written.
    EXPECT_TRUE(p->boton("botonCartas1")->isVisible());
    EXPECT_TRUE(p->boton("botonCartas1")->isSeleccionado());
    // These presses turn the default pair 1;0 into 0;1 and the last number into 2.
    pulsarEn(p, "botonCartas2");
    pulsarEn(p, "botonBatidaLimpia");
    pulsarEn(p, "botonTrincaNo");
    crear();
    // Four seats hide them and write 1 whatever was chosen.
    pulsar("boton4jugadores");
    EXPECT_FALSE(p->boton("botonCartas2")->isVisible());
    crear();
    EXPECT_EQ(link->sent("10"), (QStringList{"10|T|1|1|2|pub|sin|0|null|0;1;0;1;1;2",
                                             "10|T|1|1|4|pub|sin|0|null|0;1;0;1;1;1"}));

    // Without the option the cards never show and 1 is written.
    link->clearSent();
    panel->esconder();
    reglas<RumyMesaRules>();
    Usuario::setMeta(QString::fromLatin1(Usuario::META_PARAMETROS_CREAR_MESA), "R;;2;;1;;0;;0;;Pub;;;;1000",
                     false);
    abrir();
    EXPECT_FALSE(p->boton("botonCartas1")->isVisible());
    f->inputNombreMesa()->setText("R");
    crear();
    // The restore cleared the sub-form and the stored text has no rummy options to bring back.
    EXPECT_EQ(link->sent("10"), QStringList{"10|R|1|1|2|pub|sin|0|null|0;1000;0;0;1;1"});

    p->cargarDatosGuardados("1", "0", "2");
    EXPECT_TRUE(p->boton("botonBatidaLimpia")->isSeleccionado());
    EXPECT_TRUE(p->boton("botonTrincaNo")->isSeleccionado());
    EXPECT_TRUE(p->boton("botonCartas2")->isSeleccionado());
    // Hiding the panel has to clear all three choices, or they would carry over into the next
    // table.
    panel->esconder();
    for (const char* b : {"botonBatidaLimpia", "botonTrincaNo", "botonCartas2"})
        EXPECT_FALSE(p->boton(b)->isSeleccionado()) << b;
}

TEST_F(CrearMesaTest, familyOptionsAreWrittenIndexByIndex)
{
    // Truco: index 2 always "1", index 3 the flower; the seat row is 2, 4, 6.
    configurar({{"modalidadWeb", "truco_ar"}});
    reglas<TrucoRules>();
    CrearMesaGeneral* f = abrir();
    EXPECT_TRUE(f->boton("botonFlorSi")->isVisible());
    EXPECT_EQ(f->boton("boton6jugadoresB")->getValor(), "6");
    f->inputNombreMesa()->setText("Flor");
    pulsar("botonFlorNo");
    pulsar("boton6jugadoresB");
    crear();
    EXPECT_EQ(link->sent("10"), QStringList{"10|Flor|1|1|6|pub|sin|0|null|0;10;1;0"});

    // Conga: jokers at index 2, re-entries at index 3; the seat row is 2, 3, 4.
    link->clearSent();
    panel->esconder();
    configurar({{"modalidadWeb", "conga"}});
    reglas<CongaRules>();
    // The stored options leave out the incognito flag and start with the points: 50, then jokers 0
    // and re-entries 2. The flag is the 1 before Pub.
    Usuario::setMeta(QString::fromLatin1(Usuario::META_PARAMETROS_CREAR_MESA),
                     "Conga;;3;;1;;0;;1;;Pub;;;;50;0;2", false);
    abrir();
    // The button's value is 3 under these rules although its name says 4, so the seat count has to
    // be read from getValor.
    EXPECT_EQ(f->boton("boton4jugadoresB")->getValor(), "3");
    EXPECT_TRUE(elegido("boton4jugadoresB"));
    EXPECT_TRUE(elegido("botonComodinesNo"));
    EXPECT_EQ(f->boxReenganches()->getSelectedIndex(), 2);
    EXPECT_TRUE(elegido("botonSiIncognito"));
    crear();
    EXPECT_EQ(link->sent("10"), QStringList{"10|Conga|1|1|3|pub|sin|0|null|1;50;0;2"});
}

} // namespace
