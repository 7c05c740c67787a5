// The lobby shell's stored preferences, table colour, language button, gift animations, table
// rules and host-page rankings.
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "ShellFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/SwitchOnOff.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/LangFlag.h"
#include "UI/lobby/Lobby.h"
#include "UI/lobby/PanelClasificacionComun.h"
#include "UI/lobby/PanelElegirCartaJuego.h"
#include "UI/lobby/VentanaIdioma.h"
#include "UI/lobby/VentanaReward.h"
#include "UI/mesa/Animaciones.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "ViewHelpers.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Answers the shell's preference queries by injecting server messages, and seats players for the
// gift tests. The helpers act on the current link and shell, both of which preparar replaces, so
// they belong after it.
class Preferencias : public ShellTest {
protected:
    // The server's answer to one preference query (an empty text is no value).
    void responde(const QString& clave, const QString& valor) { link->inject("301", {clave, valor}); }
    // Answers in the order askMeta asks. A key missing from valores gets QMap::value's default, an
    // empty string, so a test names just the keys it cares about: {{"mesa", "azul"}} sends one
    // real answer and seven empty ones.
    void respondeTodo(const QMap<QString, QString>& valores)
    {
        for (const char* k : {"mesa", "optAudio", "optIdioma", "rewardStatus", "rewardAmount",
                              "rewardMessage", "dobleClick", "parametrosCrearMesa"})
            responde(QString::fromLatin1(k), valores.value(QString::fromLatin1(k)));
    }
    // Gifts go between seats of the table the frame shows: the user at seat 0, the other at 1.
    void sentarConElUsuario(Jugador* otro)
    {
        // Both seats are filled before setUp hands the table to the frame, because gifts are
        // placed by where the frame puts each player.
        Mesa* m = MesasOnline::getById("regalos");
        m->setMaxJugadores(4);
        m->addJugador(0, Usuario::jugador());
        m->addJugador(1, otro);
        shell->layoutJuegoGral()->setUp(m);
    }
};

} // namespace

// Comparing whole lists checks the order and the count as well as the keys, so a query added to
// askMeta has to be added here and in respondeTodo.
TEST_F(Preferencias, askMetaAsksTheEightKeysInOrder)
{
    shell->askMeta();
    EXPECT_EQ(link->sent(), QStringList({"301|mesa", "301|optAudio", "301|optIdioma", "301|rewardStatus",
                                         "301|rewardAmount", "301|rewardMessage", "301|dobleClick",
                                         "301|parametrosCrearMesa"}));
    // Held values: a later lobby start asks the server again only for the forced keys.
    respondeTodo({{"mesa", "azul"}, {"optAudio", "1"}});
    // Drops the first round, so that the next comparison sees only what the second askMeta sends.
    link->clearSent();
    shell->askMeta();
    // Only optAudio, held as "1", is left out. The key mesa is asked again although "azul" was
    // stored, so it is a forced key. The other six were answered with empty values, so this list
    // alone does not tell which of them are forced.
    EXPECT_EQ(link->sent(), QStringList({"301|mesa", "301|optIdioma", "301|rewardStatus", "301|rewardAmount",
                                         "301|rewardMessage", "301|dobleClick", "301|parametrosCrearMesa"}));
}

TEST_F(Preferencias, theTableColourIsOneOfTheFiveAndGreenOtherwise)
{
    // The match is exact: ROJO in capitals falls to verde just as the unknown morado and the empty
    // value do.
    const std::pair<QString, QString> casos[] = {{"rojo", "rojo"},    {"azul", "azul"}, {"beige", "beige"},
                                                 {"morado", "verde"}, {"", "verde"},    {"ROJO", "verde"}};
    for (const auto& [valor, color] : casos) {
        // A new shell for each row keeps the colour of the previous row from passing as this one's
        // result.
        preparar(false);
        shell->askMeta();
        responde("mesa", valor);
        EXPECT_EQ(shell->colorMesa(), color) << valor.toStdString();
        // The colour has to agree in three places: the shell's own value, the state of the
        // backdrop view and the mark in the options panel.
        EXPECT_EQ(testkit::stateOf(shell.get(), "fondoJuego"), color) << valor.toStdString();
        EXPECT_EQ(shell->panelOpciones()->colorMarcado(), color) << valor.toStdString();
    }
}

TEST_F(Preferencias, soundAndDoubleClickAreOnUnlessTheValueIsZero)
{
    // Only the exact text "0" switches off; an unknown text and an empty value both leave the
    // switch on.
    const std::pair<QString, bool> casos[] = {{"0", false}, {"1", true}, {"x", true}, {"", true}};
    for (const auto& [valor, on] : casos) {
        preparar(false);
        // Starts the sound at the opposite of the expected value, so an ignored answer fails the
        // row. For "0" it starts on and has to end off.
        Configuracion::setSONIDO_ON(!on);
        shell->askMeta();
        respondeTodo({{"optAudio", valor}, {"dobleClick", valor}});
        EXPECT_EQ(Configuracion::SONIDO_ON(), on) << valor.toStdString();
        EXPECT_EQ(shell->panelOpciones()->switchAudio()->isON(), on) << valor.toStdString();
        EXPECT_EQ(shell->panelOpciones()->switchDobleClick()->isON(), on) << valor.toStdString();
    }
}

TEST_F(Preferencias, aPendingRewardOpensTheNoticeWithItsAmountAndMessage)
{
    // One stored reward and its outcome: abre tells whether the window exists at all, bolsa
    // whether its bolsa view is visible once it does.
    struct Caso {
        QString estado, monto, mensaje;
        bool abre, bolsa;
    };
    // The status decides alone whether the window opens, and the amount only decides bolsa. "120
    // creditos" still counts as an amount and "muchos" does not, while the fourth amount is far
    // above the 32-bit limit of 2,147,483,647 and must count too.
    const Caso casos[] = {
        {"true", "500", "Premio <b>semanal</b>", true, true},
        {"true", "120 creditos", "x", true, true},
        {"true", "muchos", "", true, false},
        {"true", "99999999999999", "m", true, true},
        {"false", "500", "Premio", false, false},
        {"", "500", "Premio", false, false},
    };
    for (const Caso& c : casos) {
        preparar(false);
        platform::Stage stage;
        // After release the fixture's pointer is empty, so the view is reached through vista, and
        // the reset in the next preparar finds nothing to destroy.
        FondoFijo* vista = shell.release();
        stage.add(vista);
        vista->askMeta();
        respondeTodo({{"rewardStatus", c.estado}, {"rewardAmount", c.monto}, {"rewardMessage", c.mensaje}});
        VentanaReward* v = vista->ventanaReward();
        // A mismatch ends the whole test here, so the null check below skips just the rows that
        // expect no window.
        ASSERT_EQ(v != nullptr, c.abre) << c.monto.toStdString();
        if (!v)
            continue;
        EXPECT_TRUE(v->isVisible());
        // Markup in the message formats the text and does not show: "Premio <b>semanal</b>" has to
        // read "Premio semanal".
        EXPECT_EQ(v->texto()->text(), QString(c.mensaje).remove("<b>").remove("</b>"));
        EXPECT_EQ(v->bolsa()->isVisible(), c.bolsa) << c.monto.toStdString();
        // On the stage, over the lobby, whole.
        EXPECT_TRUE(QRectF(0, 0, 750, 610).contains(v->stageBounds()));
        link->clearSent();
        ASSERT_TRUE(testkit::press(v->botonCerrar()));
        // The test body runs no event loop, so deferred deletions are delivered by hand before the
        // window is expected to be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(vista->ventanaReward(), nullptr);
        // Closing sends exactly one message, which stores the status as "false" so that the reward
        // is no longer pending.
        EXPECT_EQ(link->sent(), QStringList{"300|rewardStatus|false"});
    }
}

TEST_F(Preferencias, aClosedRewardDoesNotOpenAgainAtTheNextLobbyStart)
{
    platform::Stage stage;
    FondoFijo* vista = shell.release();
    stage.add(vista);
    vista->askMeta();
    respondeTodo({{"rewardStatus", "true"}, {"rewardAmount", "50"}, {"rewardMessage", "Premio"}});
    ASSERT_NE(vista->ventanaReward(), nullptr);
    const QImage img = stage.renderToImage(1.0, 2);
    // The picture is written only when the variable names a folder; the checks below use the image
    // in memory either way.
    const QString salida = qEnvironmentVariable("CARDCLIENT_SHOT_DIR");
    if (!salida.isEmpty())
        img.save(salida + QStringLiteral("/reward.png"));
    // The notice is drawn over the lobby page: the panel's green where the page is slate.
    const QColor panel = img.pixelColor(2 * 190, 2 * 200);
    // The picture is drawn at twice the stage size, so stage point (190, 200) is pixel (380, 400).
    // Comparing green with red by a margin avoids tying the test to one exact shade.
    EXPECT_GT(panel.green(), panel.red() + 20);
    // A second lobby start while it is open loads the one notice again.
    vista->askMeta();
    int avisos = 0;
    // Each comparison adds 1 for a child that is a reward window and 0 for any other, so a second
    // window would show as 2.
    for (platform::View* v : vista->childViews())
        avisos += qobject_cast<VentanaReward*>(v) != nullptr;
    EXPECT_EQ(avisos, 1);
    testkit::press(vista->ventanaReward()->botonCerrar());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No answer is injected after this call, so the check covers what askMeta does with the values
    // already held: the closed reward must not come back from them.
    vista->askMeta();
    EXPECT_EQ(vista->ventanaReward(), nullptr);
}

TEST_F(Preferencias, aStoredLanguageOutsideTheListGivesTheStartLanguage)
{
    shell->askMeta();
    // A path in place of a language code must not be taken as a language. The result is "es", the
    // idiomaWeb that preparar sets.
    responde("optIdioma", "../../etc/passwd");
    fx.scheduler.flush();
    EXPECT_EQ(Opciones::idioma(), "es");
    preparar(false);
    shell->askMeta();
    responde("optIdioma", "en");
    // The language is read only after the scheduler has run its pending work.
    fx.scheduler.flush();
    EXPECT_EQ(Opciones::idioma(), "en");
    EXPECT_EQ(shell->botonSalir()->textoEtiqueta(), "Exit");
    // The table parameters are kept as one text, separators included; the shell returns them
    // unchanged.
    responde("parametrosCrearMesa", "m1;;4;;200");
    EXPECT_EQ(shell->parametrosCrearMesa(), "m1;;4;;200");
}

TEST_F(Preferencias, theLabelsFollowTheLanguageAndFullScreenKeepsMaximizarAtEveryLabelling)
{
    EXPECT_EQ(shell->botonMaximizar()->textoEtiqueta(), "Ampliar");
    testkit::press(shell->botonMaximizar());
    EXPECT_TRUE(fx.device.isFullScreen);
    EXPECT_EQ(shell->botonMaximizar()->textoEtiqueta(), "Reducir");
    Idioma::getInstance().cambiarIdioma("en");
    fx.scheduler.flush();
    // Changing the language labels the button afresh and puts back the maximize caption, although
    // the device is still in full screen. The next press nevertheless leaves full screen, so the
    // caption must not be used to tell the current mode.
    EXPECT_EQ(shell->botonMaximizar()->textoEtiqueta(), "Full screen");
    testkit::press(shell->botonMaximizar());
    EXPECT_FALSE(fx.device.isFullScreen);
    EXPECT_FALSE(shell->botonEnviar()->isVisible());
}

TEST_F(Preferencias, theLanguagePickerHoldsOneFlagPerLanguageAndAChoiceIsStored)
{
    VentanaIdioma* picker = shell->comboIdiomas();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->length(), Idioma::getInstance().getIdiomas().size());
    EXPECT_FALSE(picker->isVisible());
    // The picker opens aligned with the left edge of its button, at a fixed height of 40.
    EXPECT_EQ(picker->x(), shell->botonIdioma()->x());
    EXPECT_EQ(picker->y(), 40);
    testkit::click(shell->botonIdioma());
    EXPECT_TRUE(picker->isVisible());
    testkit::click(picker->bandera("en"));
    EXPECT_FALSE(picker->isVisible());
    // The choice is already sent before the flush, while the language itself is checked after it.
    EXPECT_EQ(link->sent().last(), "300|optIdioma|en");
    fx.scheduler.flush();
    EXPECT_EQ(Opciones::idioma(), "en");
    // A second labelling adds no flags.
    EXPECT_EQ(picker->length(), Idioma::getInstance().getIdiomas().size());
}

TEST_F(Preferencias, theCurrentFlagIsCopiedOnTheButtonOnceItsPictureLoads)
{
    QImage bandera(40, 28, QImage::Format_ARGB32);
    bandera.fill(Qt::red);
    // The picture is registered before a new shell is built, since the one from SetUp was
    // constructed without this answer.
    fx.images.answer(Idioma::getInstance().getFlagUrl("es"), bandera);
    preparar(false);
    platform::View* capa = testkit::findView(shell->botonIdioma(), "capa0");
    // Nothing is copied during construction; the layer fills only when the scheduler runs.
    EXPECT_TRUE(capa->contentRect().isEmpty());
    fx.scheduler.flush();
    // The copy covers a square of 22 by 22 at (4, 4), although the picture is 40 by 28.
    EXPECT_EQ(capa->contentRect(), QRectF(4, 4, 22, 22));
}

TEST_F(Preferencias, colourChoicesReachTheFeltTheTableBackdropAndThePreference)
{
    shell->toggleOpciones();
    testkit::click(shell->panelOpciones()->swatch("gris"));
    EXPECT_EQ(shell->colorMesa(), "gris");
    EXPECT_EQ(testkit::stateOf(shell.get(), "fondoJuego"), "gris");
    EXPECT_EQ(link->sent().last(), "300|mesa|gris");
    // An unknown name leaves the current colour alone, so an earlier choice is not replaced by
    // verde.
    shell->cambiarColorMesa("cualquiera");
    EXPECT_EQ(shell->colorMesa(), "gris");
}

TEST_F(Preferencias, theOptionsButtonTogglesThePanelAndItsCloseDeselects)
{
    testkit::press(shell->botonOpciones());
    EXPECT_TRUE(shell->panelOpciones()->isVisible());
    EXPECT_TRUE(shell->botonOpciones()->isSeleccionado());
    testkit::press(shell->botonOpciones());
    EXPECT_FALSE(shell->panelOpciones()->isVisible());
    EXPECT_FALSE(shell->botonOpciones()->isSeleccionado());
    testkit::press(shell->botonOpciones());
    // Closing from inside the panel has to deselect the options button too, or the button would
    // show as selected with no panel open.
    testkit::click(testkit::findView(shell->panelOpciones(), "botonCerrar"));
    EXPECT_FALSE(shell->panelOpciones()->isVisible());
    EXPECT_FALSE(shell->botonOpciones()->isSeleccionado());
}

TEST_F(Preferencias, thePlayNowModesFollowTheRules)
{
    // The switches a row sets on the rules, and the play-now modes expected from them in order.
    struct Caso {
        bool solo4, solo2, m2, m3, m5;
        QStringList modos;
    };
    // solo4 and solo2 override the three- and five-player modes. Otherwise m2 empties the list,
    // and m5 counts only together with m3: the last row has m5 alone and gives nothing.
    const Caso casos[] = {
        {true, false, false, true, true, {"only4mode"}},
        {false, true, false, true, true, {"only2mode"}},
        {false, false, false, true, true, {"mode3ply", "mode5ply"}},
        {false, false, false, true, false, {"mode3ply"}},
        {false, false, true, true, true, {}},
        {false, false, false, false, true, {}},
    };
    for (const Caso& c : casos) {
        preparar(false);
        // The switches are set after preparar, which registers a new rules object, and initRules
        // then makes the shell read them.
        reglas->solo4 = c.solo4;
        reglas->solo2 = c.solo2;
        reglas->m2 = c.m2;
        reglas->m3 = c.m3;
        reglas->m5 = c.m5;
        shell->initRules();
        EXPECT_EQ(shell->lobby()->panelJugarAhora()->modos(), c.modos);
    }
    // Continues on the shell of the last row; calling initRules again must pick up the changed
    // rule without a new shell.
    reglas->rummy = true;
    shell->initRules();
    EXPECT_TRUE(shell->crearMesaParticularVisible());
    EXPECT_EQ(shell->etiquetaPuntos(), MesaRules::instance().etiquetaPuntos());
}

TEST(MapasRegalos, seatsGoToTheModulesSlotsAndBack)
{
    // Seat 0 gives -1 and seats outside 0 to 6 give -2, so the two cases stay distinguishable.
    const std::pair<int, int> asientos[] = {{0, -1}, {1, 0}, {2, 3},  {3, 1},  {4, 5},
                                            {5, 4},  {6, 2}, {7, -2}, {-1, -2}};
    for (const auto& [asiento, slot] : asientos)
        EXPECT_EQ(FondoFijo::slotDeAsiento(asiento), slot) << asiento;
    // For seats 1 to 6 this undoes the first map: seat 2 goes to slot 3, and slot 3 back to seat
    // 2. Slots without a seat, such as 6 and -1, give 0.
    const std::pair<int, int> huecos[] = {{0, 1}, {1, 3}, {2, 6}, {3, 2}, {4, 5}, {5, 4}, {6, 0}, {-1, 0}};
    for (const auto& [slot, asiento] : huecos)
        EXPECT_EQ(FondoFijo::asientoDeSlot(slot), asiento) << slot;
}

TEST_F(Preferencias, giftAnimationsComeFromOurPackagedModuleOnTheWebBuildOnly)
{
    // The parameter has to be present for the module to exist, yet its address must not be
    // requested, as the check on the loads shows.
    preparar(false, {{"urlAnimaciones", "https://cdn.example.org/anim.swf"}});
    ASSERT_NE(shell->anim(), nullptr);
    platform::View* modulo = shell->anim()->clipAnimaciones();
    EXPECT_EQ(modulo->pos(), FondoFijo::POS_ANIMACIONES);
    EXPECT_FALSE(modulo->mouseEnabled());
    EXPECT_TRUE(modulo->hasMask());
    EXPECT_FALSE(fx.images.loads().contains(QUrl("https://cdn.example.org/anim.swf")));

    Jugador* otro = JugadoresOnline::getById("201");
    sentarConElUsuario(otro);
    fx.sound.clear();
    shell->mostrarAnimacion("perro", Usuario::jugador(), otro);
    EXPECT_EQ(fx.sound.attempts(), QStringList{"perro"});
    // With animations off the gift makes no sound either, so the attempts stay at the one from
    // before.
    shell->setAnimaciones(false);
    shell->mostrarAnimacion("perro", Usuario::jugador(), otro);
    EXPECT_EQ(fx.sound.attempts().size(), 1);

    // The same parameter in the app build must give no module and report animations as
    // unavailable.
    preparar(true, {{"urlAnimaciones", "https://cdn.example.org/anim.swf"}});
    EXPECT_EQ(shell->anim(), nullptr);
    EXPECT_FALSE(shell->habAnimaciones());
}

TEST_F(Preferencias, aFlowerGiftShowsAtTheReceiversSeatTwoSecondsLater)
{
    preparar(false, {{"urlAnimaciones", "https://cdn.example.org/anim.swf"}});
    sentarConElUsuario(JugadoresOnline::getById("201"));
    int flores = 0;
    QObject oyente;
    shell->anim()->addEventListener(Animaciones::EVENT_MOSTRAR_FLOR_ANIMACION, &oyente,
                                    [&](const platform::Event&) { ++flores; });
    shell->mostrarAnimacion(Animaciones::FLOR, Usuario::jugador(), JugadoresOnline::getById("201"));
    // Stops one millisecond short of the 2000, so the flower is shown to come neither early nor
    // late.
    fx.scheduler.advance(1999);
    EXPECT_EQ(flores, 0);
    fx.scheduler.advance(1);
    EXPECT_EQ(flores, 1);
}

TEST_F(Preferencias, theHostPagesRankingFillsThePanelsAndHostileTextsChangeNothing)
{
    // The shell registers its callback and asks for the ranking once while it is being built,
    // before the test does anything.
    EXPECT_TRUE(fx.hostPage.hasCallback("cbRanking"));
    EXPECT_EQ(fx.hostPage.count("rankingQuery"), 1);
    PanelClasificacionComun* amigos = shell->lobby()->panelRankingAmigos();
    PanelClasificacionComun* global = shell->lobby()->panelRankingGlobal();
    // The entries 7 and "x" are not objects and are skipped without leaving a gap, so Zoe lands in
    // row 2. A position may be a number or a text, and the tags in a nick are shown as plain
    // characters.
    fx.hostPage.invoke("cbRanking", R"({"amigos":[{"nick":"Beto","posicion_ranking":3},7,"x",)"
                                    R"({"nick":"<b>Zoe</b>","posicion_ranking":"9"}],"global":[]})");
    EXPECT_EQ(amigos->cantidad(), 2);
    EXPECT_EQ(amigos->campo("posicion1")->text(), "3");
    EXPECT_EQ(amigos->campo("nombre1")->text(), "Beto");
    EXPECT_EQ(amigos->campo("posicion2")->text(), "9");
    EXPECT_EQ(amigos->campo("nombre2")->text(), "<b>Zoe</b>");
    EXPECT_EQ(global->cantidad(), 0);
    // An array, broken text and an empty text are all refused. The last one would be valid JSON
    // with an empty friends list, which would clear the panel, but its padding alone fills
    // MAX_BYTES_RANKING and the 13 characters around it go over the limit.
    for (const QString& malo : {QString("[1,2]"), QString("no json"), QString(""),
                                "{\"amigos\":[" + QString(FondoFijo::MAX_BYTES_RANKING, ' ') + "]}"}) {
        fx.hostPage.invoke("cbRanking", malo);
        EXPECT_EQ(amigos->cantidad(), 2);
    }
    // The lobby start loads what the store holds; none held changes nothing.
    shell->updateRankings();
    EXPECT_EQ(amigos->cantidad(), 2);
    // Filling the store does not involve the shell; the panel is checked after updateRankings has
    // loaded it.
    Ranking::setRankingGlobal(QJsonArray{QJsonObject{{"nick", "Ana"}, {"posicion_ranking", 1}}});
    shell->updateRankings();
    EXPECT_EQ(global->campo("nombre1")->text(), "Ana");
    // The titles are expected in English even though the fixture loads the Spanish texts.
    EXPECT_EQ(amigos->titulo()->text(), "Friends");
    EXPECT_EQ(global->titulo()->text(), "World");
}

TEST_F(Preferencias, aGiftFromEverySeatIsDrawnAtThatSeatOnTheStage)
{
    preparar(false, {{"urlAnimaciones", "https://cdn.example.org/anim.swf"}});
    Mesa* m = MesasOnline::getById("regalos6");
    m->setMaxJugadores(6);
    m->addJugador(0, Usuario::jugador());
    // Seats 1 to 5 get players 301 to 305, so with the user at seat 0 the table is full.
    for (int s = 1; s < 6; ++s)
        m->addJugador(s, JugadoresOnline::getById(QString::number(300 + s)));
    LayoutJuegoGral* frame = shell->layoutJuegoGral();
    frame->setUp(m);
    platform::View* modulo = shell->anim()->clipAnimaciones();
    for (int s = 0; s < 6; ++s) {
        Jugador* j = m->jugadorAt(s);
        // The frame's place for the player, not the table seat s, chooses the clip: place 1 uses
        // "pato0" and place 6 uses "pato2".
        const int puesto = frame->getPuesto(j);
        shell->mostrarAnimacion("pato", j, nullptr);
        // Moves the manual clock on so that the duck is under way when its position is read.
        fx.scheduler.advance(300);
        const QString clip = "pato" + QString::number(FondoFijo::slotDeAsiento(puesto));
        const QPointF donde = modulo->child(clip)->child("figura")->stageBounds().center();
        EXPECT_TRUE(QRectF(0, 0, 750, 610).contains(donde)) << puesto;
        // The mask is in the module's own coordinates, so the stage point is converted first. A
        // duck can be inside the stage and still be cut off by the mask.
        EXPECT_TRUE(modulo->shape().contains(modulo->mapFromScene(donde))) << "masked off at seat " << puesto;
        int cercano = 0;
        // Finds the nearest of the six places. The start value exceeds the stage's diagonal of
        // about 967, so the first place always replaces it.
        double mejor = 1e9;
        for (int p = 1; p <= 6; ++p) {
            const QPointF centro = frame->getPuestoAt(p)->stageBounds().center();
            const double d = QLineF(centro, donde).length();
            if (d < mejor) {
                mejor = d;
                cercano = p;
            }
        }
        // Comparing with the nearest place checks the slot map against the real layout without
        // fixing exact coordinates.
        EXPECT_EQ(cercano, puesto) << "the duck of seat " << puesto << " is drawn at " << donde.x() << ","
                                   << donde.y();
    }
}
