/*
 * Drives a ControlesTruco panel with a simulated pointer and clock, checking which controls an
 * offered code lights, what a press then asks of the scene, and how the sub-panels, answer prompt
 * and points box open and close. Offers enter through habilitarPeticion; the requests that presses
 * cause reach a DestinoGrabador, which writes them as short texts into the fixture's Registro. The
 * same Registro serves the opposite direction, since the panel takes the nickname and code of the
 * last call from it to title the prompt. Slides and fades progress as advance moves the clock, so
 * a test lets them finish before pressing something that moves.
 */
#include "truco/UI/ControlesTruco.h"

#include "../PanelFixture.h"
#include "FakeLink.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "ViewHelpers.h"
#include "config/Usuario.h"
#include "core/net/NetDealer.h"
#include "model/Mesa.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QSet>

using platform::View;

namespace {

// What the panel asked of the scene, in order, as short texts.
struct Registro {
    QStringList pedidos;
    QString nick;
    QString codigo;
};

// The panel owns this recorder, but the texts go by reference into the fixture's Registro, so a
// test can read them without reaching into the panel.
class DestinoGrabador : public ControlesTruco::Destino {
public:
    explicit DestinoGrabador(Registro& r) : r_(r) {}
    void enviarPeticion(const QString& c) override { r_.pedidos << c; }
    // The prefix keeps these answers apart from plain codes: pressing "botonQuiero" is recorded as
    // "manoDeOnce:1" in this mode and as "Q" otherwise.
    void enviarRespuestaManoDeOnce(const QString& c) override { r_.pedidos << "manoDeOnce:" + c; }
    void echarPerros() override { r_.pedidos << "echarPerros"; }
    void cancelarPerros() override { r_.pedidos << "cancelarPerros"; }
    void calcularPuntos() override { r_.pedidos << "calcularPuntos"; }
    // Returns whatever the test last put in the Registro, so nick and codigo have to be set before
    // the prompt opens.
    std::pair<QString, QString> ultimaAccion() const override { return {r_.nick, r_.codigo}; }

private:
    Registro& r_;
};

// The controls that activos() inspects; one left out of this list would go unnoticed in the set
// comparisons. The part before a dot only tells the reader which sub-panel holds the button, since
// lookups and results use the last part.
const QStringList CONTROLES{"botonTruco",
                            "botonToques",
                            "botonCantos",
                            "botonCartaTapada",
                            "botonEcharPerros",
                            "botonIrseMazo",
                            "botonCalcularPuntos",
                            "toques.botonEnvido",
                            "toques.botonRealEnvido",
                            "toques.botonFaltaEnvido",
                            "cantos.botonFlor",
                            "cantos.botonContraFlor",
                            "cantos.botonFlorEnvido",
                            "cantos.botonMiaFlor",
                            "promptConsulta.botonQuiero",
                            "promptConsulta.botonNoQuiero"};

} // namespace

class ControlesTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        nuevoPanel();
    }
    // The panel goes on the stage before a test offers anything, because being added closes
    // whatever was offered earlier. At y = 400 the sub-panels, which slide up to -86.5 within the
    // panel, still end at positive stage coordinates, where presses can reach them.
    void nuevoPanel()
    {
        panel = new ControlesTruco();
        panel->setDestino(std::make_unique<DestinoGrabador>(registro));
        panel->setPos(300, 400);
        stage().add(panel, platform::Layer::Windows);
    }
    // Searches the whole panel by the last part of the name, so "toques.botonEnvido" is found as
    // "botonEnvido". Those last parts therefore have to be unique within the panel.
    View* control(const QString& nombre) const
    {
        const QString ruta = nombre.contains('.') ? nombre : nombre;
        View* v = panel->findDescendant(ruta.section('.', -1));
        EXPECT_NE(v, nullptr) << nombre.toStdString();
        return v;
    }
    // Means enabled, not reachable: visibility is not asked, so a hidden button or one inside a
    // closed sub-panel can still count as active. Alpha has to be exactly 1, so a dimmed control
    // counts as inactive.
    static bool activo(const View* v) { return v->mouseEnabled() && v->alpha() == 1.0; }
    QSet<QString> activos() const
    {
        QSet<QString> r;
        for (const QString& n : CONTROLES)
            if (activo(control(n)))
                r << n.section('.', -1);
        return r;
    }
    QString etiqueta(const QString& nombre) const
    {
        return testkit::textOf(control(nombre), QStringLiteral("etiqueta"));
    }
    // A press as the user makes it, through the stage's pointer input.
    void presionar(const QString& nombre)
    {
        testkit::press(control(nombre)), testkit::release(control(nombre));
    }
    // The toggle starts a slide of 500 ms. Waiting 600 ms puts the buttons in their final place,
    // so a press aimed at one of them lands on it.
    void abrir(View* toggle)
    {
        testkit::press(toggle);
        testkit::release(toggle);
        advance(600);
    }

    Registro registro;
    ControlesTruco* panel = nullptr;
};

TEST_F(ControlesTest, eachOfferedCodeLightsItsControlAndAPressSendsIt)
{
    // Each row runs on a fresh panel. When several codes share a button the last one wins: after
    // "T", "RT", "V4" the truco button reads and sends "V4". The label and the code sent can
    // differ: in truco_pa an offered "RT" is labelled with the text of "V6", yet the press still
    // sends "RT".
    struct Caso {
        const char* modo;
        QStringList codigos;
        QSet<QString> activos; // besides the points button
        const char* etiquetaTruco;
        const char* abrir; // toggle to open before pressing, if any
        const char* presionar;
        QStringList pedidos;
    } casos[] = {
        {"truco_ar", {"T"}, {"botonTruco"}, "T", nullptr, "botonTruco", {"T"}},
        {"truco_ar", {"T", "RT", "V4"}, {"botonTruco"}, "V4", nullptr, "botonTruco", {"V4"}},
        {"truco_ar", {"RT"}, {"botonTruco"}, "RT", nullptr, "botonTruco", {"RT"}},
        {"truco_pa", {"RT"}, {"botonTruco"}, "V6", nullptr, "botonTruco", {"RT"}},
        {"truco_pa", {"V4"}, {"botonTruco"}, "V9", nullptr, "botonTruco", {"V4"}},
        {"truco_ar", {"VP"}, {"botonTruco"}, "VP", nullptr, "botonTruco", {"VP"}},
        {"truco_ar", {"E"}, {"botonToques", "botonEnvido"}, "T", "botonToques", "botonEnvido", {"E"}},
        {"truco_ar",
         {"RE", "FE"},
         {"botonToques", "botonRealEnvido", "botonFaltaEnvido"},
         "T",
         "botonToques",
         "botonFaltaEnvido",
         {"FE"}},
        {"truco_ar", {"F"}, {"botonCantos", "botonFlor"}, "T", "botonCantos", "botonFlor", {"F"}},
        {"truco_ar",
         {"CF", "EF", "MF"},
         {"botonCantos", "botonContraFlor", "botonFlorEnvido", "botonMiaFlor"},
         "T",
         "botonCantos",
         "botonMiaFlor",
         {"MF"}},
        {"truco_ar", {"Q"}, {"botonQuiero"}, "T", nullptr, "botonQuiero", {"Q"}},
        {"truco_ar", {"NQ"}, {"botonNoQuiero"}, "T", nullptr, "botonNoQuiero", {"NQ"}},
        {"truco_ar", {"I"}, {"botonIrseMazo"}, "T", nullptr, "botonIrseMazo", {"I"}},
        {"truco_pa", {"MO"}, {"botonQuiero", "botonNoQuiero"}, "T", nullptr, "botonQuiero", {"manoDeOnce:1"}},
        {"truco_pa",
         {"MO"},
         {"botonQuiero", "botonNoQuiero"},
         "T",
         nullptr,
         "botonNoQuiero",
         {"manoDeOnce:0"}},
        {"truco_pa", {"CC"}, {"botonCartaTapada"}, "T", nullptr, "botonCartaTapada", {}},
        {"truco_uy", {"EP"}, {"botonEcharPerros"}, "T", nullptr, "botonEcharPerros", {"echarPerros"}},
        {"truco_uy", {"CP"}, {"botonEcharPerros"}, "T", nullptr, "botonEcharPerros", {"cancelarPerros"}},
        {"truco_ar", {"ZZ"}, {}, "T", nullptr, "botonCalcularPuntos", {"calcularPuntos"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigos.join(',').toStdString() + " in " + c.modo + ", pressing " + c.presionar);
        modo(c.modo);
        // Assigns into the same object instead of replacing it, so recorders keep a valid
        // reference.
        registro = {};
        delete panel;
        nuevoPanel();
        // The truco_pa scene hides the points button where the covered-card toggle shows.
        panel->botonCalcularPuntos()->setVisible(QLatin1String(c.modo) != "truco_pa");
        for (const QString& codigo : c.codigos)
            panel->habilitarPeticion(codigo);
        advance(600); // an answer prompt is in place
        QSet<QString> esperados = c.activos;
        esperados << "botonCalcularPuntos"; // in truco_pa active, though hidden
        EXPECT_EQ(activos(), esperados);
        EXPECT_EQ(etiqueta("botonTruco"), Idioma::getAccion(c.etiquetaTruco));
        // Offered sub-panels stay closed until the user opens them.
        EXPECT_FALSE(panel->toquesActivo());
        EXPECT_FALSE(panel->cantosActivo());
        // The buttons of a sub-panel are active while it is still closed, so it has to be opened
        // before they can be pressed. Opening it asks nothing of the scene: the "E" row expects
        // exactly one request.
        if (c.abrir)
            abrir(control(c.abrir));
        presionar(c.presionar);
        EXPECT_EQ(registro.pedidos, c.pedidos);
    }
}

TEST_F(ControlesTest, theAnswerPromptOpensForQuieroAndManoDeOnce)
{
    // The title is built from these two values when the prompt opens, so they come before the
    // offer.
    registro.nick = "Rulo";
    registro.codigo = "E";
    panel->habilitarPeticion("Q");
    EXPECT_TRUE(panel->getPromptActivo());
    EXPECT_EQ(panel->titulo()->text(), "Rulo cantó " + Idioma::getAccion("E") + "!");
    EXPECT_EQ(etiqueta("botonQuiero"), Idioma::getAccion("Q"));
    EXPECT_FALSE(activo(control("botonNoQuiero"))); // "Q" alone: the other answer keeps its state

    // "MO" with the prompt open keeps the title and turns both buttons into its answers.
    panel->habilitarPeticion("MO");
    EXPECT_TRUE(panel->manoDeOnce());
    EXPECT_EQ(panel->titulo()->text(), "Rulo cantó " + Idioma::getAccion("E") + "!");
    advance(600);
    presionar("botonNoQuiero");
    EXPECT_EQ(registro.pedidos, QStringList{"manoDeOnce:0"});
    // An answer ends the whole exchange: the prompt closes, the mano de once mode is dropped and
    // the title is emptied. Without that, the next "Q" could be answered as a mano de once.
    EXPECT_FALSE(panel->getPromptActivo());
    EXPECT_FALSE(panel->manoDeOnce());
    EXPECT_EQ(panel->titulo()->text(), "");

    // Closed, the prompt opens titled for the mano de once; a "Q" offer ends that mode.
    panel->habilitarPeticion("MO");
    // The Registro still holds "Rulo" and "E", so this shows that the mano de once title takes
    // precedence over the last call when the prompt opens.
    EXPECT_EQ(panel->titulo()->text(), Idioma::getEtiqueta("manoDeOnce"));
    panel->habilitarPeticion("Q");
    EXPECT_FALSE(panel->manoDeOnce());
    advance(600);
    presionar("botonQuiero");
    EXPECT_EQ(registro.pedidos.last(), "Q");
}

// One panel serves all the rows while the mode changes, so the mode has to be consulted when the
// title is composed. That is how "RT" is named by "V6" in truco_pa and by its own text in
// truco_ar.
TEST_F(ControlesTest, thePromptTitleNamesTheLastCall)
{
    struct Caso {
        const char* modo;
        QString nick, codigo, dado;
        QString titulo;
    } casos[] = {
        {"truco_ar", "Rulo", "RT", "", "Rulo cantó " + Idioma::getAccion("RT") + "!"},
        {"truco_pa", "Rulo", "RT", "", "Rulo cantó " + Idioma::getAccion("V6") + "!"},
        {"truco_pa", "Rulo", "V4", "", "Rulo cantó " + Idioma::getAccion("V9") + "!"},
        {"truco_ar", "", "T", "", ""},    // no player in the record
        {"truco_ar", "Rulo", "", "", ""}, // no call
        {"truco_ar", "Rulo", "T", "Dado", "Dado"},
        {"truco_ar", "<b>A</b>&", "T", "", "<b>A</b>& cantó " + Idioma::getAccion("T") + "!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo + (" " + c.nick + "/" + c.codigo).toStdString());
        modo(c.modo);
        registro.nick = c.nick;
        registro.codigo = c.codigo;
        panel->togglePromptQuiero(c.dado);
        EXPECT_EQ(panel->titulo()->text(), c.titulo);
        // The nickname must appear literally in text() without reaching the markup as tags, so it
        // has to be escaped on its way into the field.
        EXPECT_FALSE(panel->titulo()->htmlText().contains("<b>A</b>"));
        // The same call closes an open prompt. Leaving it open would make the next row's call
        // close it instead of setting a title.
        panel->togglePromptQuiero();
        EXPECT_EQ(panel->titulo()->text(), "");
    }
    // A long nickname is cut, so that the call stays in sight.
    registro.nick = QString(80, 'W');
    registro.codigo = "T";
    panel->togglePromptQuiero();
    const QString titulo = panel->titulo()->text();
    EXPECT_TRUE(titulo.endsWith(" cantó " + Idioma::getAccion("T") + "!"));
    EXPECT_TRUE(titulo.contains(QChar(0x2026)));
}

// The toques panel travels from 20 to -68 and the cantos panel from 0 to -86.5, both in 500 ms;
// the prompt travels from 0 to -60 in 600 ms. After 250 ms they should stand near -24, -43.25 and
// -25. The tolerances are one frame's travel, with 15 frames in 500 ms and 18 in 600 ms.
TEST_F(ControlesTest, subPanelsSlideLinearlyAndMayBothBeOpen)
{
    panel->habilitarPeticion("E");
    panel->habilitarPeticion("F");
    testkit::press(panel->botonToques());
    testkit::press(panel->botonCantos());
    panel->habilitarPeticion("Q");
    advance(250);
    // Halfway in time is halfway in place (to a frame's step).
    EXPECT_NEAR(panel->toques()->y(), 20 + (-68 - 20) / 2.0, 88 / 15.0);
    EXPECT_NEAR(panel->cantos()->y(), -86.5 / 2, 86.5 / 15.0);
    EXPECT_NEAR(panel->promptConsulta()->y(), -60 * 250 / 600.0, 60 / 18.0);
    // Brings the total to 600 ms, the end of the longest slide, so the resting places can be
    // compared exactly.
    advance(350);
    EXPECT_DOUBLE_EQ(panel->toques()->y(), -68);
    EXPECT_DOUBLE_EQ(panel->cantos()->y(), -86.5);
    EXPECT_DOUBLE_EQ(panel->promptConsulta()->y(), -60);
    EXPECT_TRUE(panel->toquesActivo() && panel->cantosActivo() && panel->promptQuieroActivo());
    // The toggle closes its own panel only.
    testkit::press(panel->botonToques());
    advance(500);
    EXPECT_DOUBLE_EQ(panel->toques()->y(), 20);
    EXPECT_DOUBLE_EQ(panel->cantos()->y(), -86.5);
}

TEST_F(ControlesTest, disablingClosesEverythingButLeavesPointsAndAnswersActive)
{
    panel->botonCartaTapada()->setX(200); // clear of the row it shares in the other modes
    // "NQ" is offered besides "Q" because "Q" alone does not activate the other answer, and both
    // are expected to survive the disabling below.
    for (const char* c : {"T", "E", "F", "I", "CC", "EP", "Q", "NQ"})
        panel->habilitarPeticion(c);
    testkit::press(panel->botonToques());
    testkit::press(panel->botonCantos());
    testkit::press(panel->botonCartaTapada());
    EXPECT_TRUE(panel->isCartaTapada());
    panel->mostrarPuntos("27");
    advance(600);

    panel->deshabilitarControles();
    EXPECT_FALSE(panel->puntosCartas()->isVisible()); // at once, within its 5 s
    EXPECT_FALSE(panel->toquesActivo() || panel->cantosActivo() || panel->promptQuieroActivo());
    EXPECT_FALSE(panel->isCartaTapada());
    EXPECT_EQ(activos(), QSet<QString>({"botonCalcularPuntos", "botonQuiero", "botonNoQuiero"}));
    // Runs past the five seconds of the points box, so a timer left over from mostrarPuntos would
    // have had its chance to act.
    advance(6000);
    EXPECT_FALSE(panel->puntosCartas()->isVisible()); // the pending fade does not bring it back

    // The handlers are gone too: even a press reaching the button sends nothing.
    registro.pedidos.clear();
    // Sends the event straight to the button, bypassing the stage. A pointer press would be
    // stopped by the disabled state and could not tell whether the handler had been removed.
    panel->botonTruco()->dispatchViewEvent(
        platform::PointerEvent(platform::ViewEvents::MOUSE_DOWN, nullptr, true));
    EXPECT_TRUE(registro.pedidos.isEmpty());
    // The closed prompt takes no mouse although its buttons are active: no stale answer (the
    // press lands on whatever lies there).
    testkit::press(panel->botonQuiero());
    testkit::press(panel->botonNoQuiero());
    EXPECT_FALSE(registro.pedidos.contains("Q") || registro.pedidos.contains("NQ"));
    registro.pedidos.clear();
    presionar("botonCalcularPuntos");
    EXPECT_EQ(registro.pedidos, QStringList{"calcularPuntos"});
    EXPECT_EQ(etiqueta("botonTruco"), Idioma::getAccion("T")); // labels untouched

    // The points button stays through a new hand and later disablings.
    panel->reset();
    panel->deshabilitarControles();
    EXPECT_TRUE(activo(panel->botonCalcularPuntos()));
}

// A reset restores the labels but not the offers. The truco button reads "T" again while a press
// still sends the "RT" offered before, so the label alone does not tell what will be sent.
TEST_F(ControlesTest, aNewHandClosesPanelsAndRestoresLabelsButKeepsWhatIsActive)
{
    panel->habilitarPeticion("RT");
    panel->habilitarPeticion("CP");
    panel->habilitarPeticion("E");
    testkit::press(panel->botonToques());
    panel->habilitarPeticion("Q");
    panel->mostrarPuntos("27");
    panel->reset();
    EXPECT_FALSE(panel->puntosCartas()->isVisible());
    advance(600);
    EXPECT_EQ(etiqueta("botonTruco"), Idioma::getAccion("T"));
    EXPECT_EQ(etiqueta("botonEcharPerros"), Idioma::getEtiqueta("echarLosPerros"));
    EXPECT_FALSE(panel->perrosEchados());
    EXPECT_FALSE(panel->toquesActivo() || panel->promptQuieroActivo());
    EXPECT_DOUBLE_EQ(panel->toques()->y(), 20);
    EXPECT_TRUE(activo(panel->botonTruco()));
    presionar("botonTruco");
    presionar("botonEcharPerros"); // the reset took the dogs back
    EXPECT_EQ(registro.pedidos, QStringList({"RT", "echarPerros"}));
}

// The button does not keep the code it was offered with. The flag set by setPerrosEchados chooses
// both the label and the request, so one "EP" offer yields "cancelarPerros" and then "echarPerros"
// without a new offer.
TEST_F(ControlesTest, theDogsButtonDecidesAtThePress)
{
    panel->habilitarPeticion("EP");
    panel->setPerrosEchados(true); // the scene's notice: a player threw them
    EXPECT_EQ(etiqueta("botonEcharPerros"), Idioma::getEtiqueta("cancelarPerros"));
    presionar("botonEcharPerros");
    panel->setPerrosEchados(false);
    presionar("botonEcharPerros");
    EXPECT_EQ(registro.pedidos, QStringList({"cancelarPerros", "echarPerros"}));
}

TEST_F(ControlesTest, aLanguageLoadRelabelsTrucoAndDogsUntilTheNextOffer)
{
    panel->habilitarPeticion("RT");
    panel->habilitarPeticion("CP");
    cargarIdioma("en");
    // Loading a language puts back the default texts, not those of the current offer. The offered
    // "RT" and the dogs' state are kept, so label and action disagree until the next
    // habilitarPeticion.
    EXPECT_EQ(etiqueta("botonTruco"), Idioma::getAccion("T"));
    EXPECT_EQ(etiqueta("botonEcharPerros"), Idioma::getEtiqueta("echarLosPerros"));
    EXPECT_EQ(etiqueta("botonToques"), Idioma::getEtiqueta("Toques"));
    presionar("botonEcharPerros"); // still out: the press cancels them
    presionar("botonTruco");
    EXPECT_EQ(registro.pedidos, QStringList({"cancelarPerros", "RT"}));
    panel->habilitarPeticion("RT");
    EXPECT_EQ(etiqueta("botonTruco"), Idioma::getAccion("RT"));

    // In the mano de once mode the title follows the language too.
    panel->habilitarPeticion("MO");
    cargarIdioma("es");
    EXPECT_EQ(panel->titulo()->text(), Idioma::getEtiqueta("manoDeOnce"));
}

TEST_F(ControlesTest, thePointsShowForFiveSecondsAsPlainText)
{
    panel->mostrarPuntos("<b>27</b>");
    EXPECT_TRUE(panel->puntosCartas()->isVisible());
    // Visible but fully transparent at first: the box fades in, and is opaque by 400 ms.
    EXPECT_DOUBLE_EQ(panel->puntosCartas()->alpha(), 0);
    advance(400);
    EXPECT_DOUBLE_EQ(panel->puntosCartas()->alpha(), 1);
    EXPECT_EQ(testkit::textOf(panel, "puntosCartas.puntos"), "<b>27</b>");
    // The clock now stands at 5200 ms, inside the fade-out that follows the five seconds. The next
    // 200 ms finish it, and only then is the box hidden.
    advance(4600 + 200);
    EXPECT_TRUE(panel->puntosCartas()->isVisible());
    EXPECT_LT(panel->puntosCartas()->alpha(), 1);
    advance(200);
    EXPECT_FALSE(panel->puntosCartas()->isVisible());

    // An overlong text is shortened before it is shown; 300 characters must come out as fewer than
    // 60.
    panel->mostrarPuntos(QString(300, 'x'));
    EXPECT_LT(testkit::textOf(panel, "puntosCartas.puntos").size(), 60);
}

TEST_F(ControlesTest, firstShownEverythingOfferedIsClosed)
{
    auto* nuevo = new ControlesTruco();
    // Offers are accepted before the panel has been on the stage, but adding it disables the
    // controls. Only offers made afterwards last, with the points button exempt.
    nuevo->habilitarPeticion("T");
    EXPECT_TRUE(activo(nuevo->botonTruco()));
    stage().add(nuevo, platform::Layer::Windows);
    EXPECT_FALSE(activo(nuevo->botonTruco()));
    EXPECT_TRUE(activo(nuevo->botonCalcularPuntos()));
}

TEST_F(ControlesTest, chatShortcutsSendTheirLabelToTheTableOnAFullClick)
{
    testkit::FakeLink* link = chatDeMesa();

    EXPECT_FALSE(panel->botonVoy()->isVisible());
    panel->habilitarBotonesDialogo();
    // If the second call attached listeners again, each click would send its line twice and the
    // exact list below would not match.
    panel->habilitarBotonesDialogo(); // a second time attaches nothing more
    EXPECT_TRUE(panel->botonToca()->isVisible());
    // These shortcuts act on a complete click, unlike the toggles of the panel, which answer to
    // the press.
    testkit::press(panel->botonVeni()); // a press alone sends nothing
    testkit::click(panel->botonVoy());
    testkit::click(panel->botonToca());
    EXPECT_EQ(link->sent(),
              QStringList({"20|m1|" + Idioma::getEtiqueta("voy"), "20|m1|" + Idioma::getEtiqueta("toca")}));
    panel->deshabilitarBotonesDialogo();
    EXPECT_FALSE(panel->botonVoy()->isVisible());
}
