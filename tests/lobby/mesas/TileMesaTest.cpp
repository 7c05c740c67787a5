/*
 * Shows made-up tables on a lobby tile, then reads the views back by path and the requests back
 * from the recorded link. The display tests put a table on a bare tile, while the tests that click
 * take the tile from a table list, which also holds the password panel. Later changes at a table
 * reach the tile as events dispatched on the table itself, so several tests change the model first
 * and dispatch by hand. dispose() sends a tile back to its clean state between tables, whereas
 * mostrar() gives it another table in place, and both routes must leave nothing of the old table
 * behind.
 */
#include "MesasFixture.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurTextInput.h"
#include "UI/foto/FotoCargada.h"
#include "UI/foto/PortaThumb.h"
#include "UI/lobby/DatosMesaBuraco.h"
#include "UI/lobby/PanelClave.h"
#include "UI/ventanas/Ventana.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/TrancaMesaRules.h"

#include <cmath>
#include <limits>

namespace {

class TileMesaTest : public MesasFixture {
protected:
    // first() needs a list that is not empty, so the table goes in before init() and the tile is
    // picked up after it.
    clipMesa* tileCon(Mesa* m)
    {
        ContenedorMesas* l = lista();
        l->agregarMesa(m);
        l->init();
        return l->clipsShown().first();
    }
    // A missing view and a hidden one both give false, so EXPECT_FALSE on this does not prove that
    // the path exists.
    static bool visible(const clipMesa* t, const QString& path)
    {
        const platform::View* v = testkit::findView(t, path);
        return v && v->isVisible();
    }
    QStringList enviados() const { return link->sent(); }
};

TEST_F(TileMesaTest, stakesShowShort)
{
    clipMesa tile;
    const std::pair<double, const char*> casos[] = {
        {50, "50"},
        {999999, "999999"},
        {1000000, "1.00M"},
        {1050000, "1.05M"},
        {1234567, "1.23M"},
        {999999999, "999.99M"},
        {1000000000, "1.00B"},
        {2345678901, "2.34B"},
        {2500000000, "2.50B"},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    Mesa* m = mesa("Mesa1");
    for (const auto& [apuesta, texto] : casos) {
        m->setApuesta(apuesta);
        // The same tile gets the same table on each pass with only the stake changed. Going back
        // to the clean state first makes each setup write the text anew.
        tile.dispose();
        tile.setup(m);
        EXPECT_EQ(testkit::textOf(&tile, "campoApuesta"), texto) << apuesta;
    }
}

// The layout follows the number of seats, here two. The lock comes from the private mark and flag
// state "A" from level 4, while the options "0;1" leave the rummy badge and the flower hidden.
TEST_F(TileMesaTest, setupShowsTheTableOnItsLayoutAndNoneHides)
{
    // The last argument is the options text, split by semicolons. A first field of 1 makes the
    // table incognito, as in "1;1000" further down, and the second field brings the points text:
    // "0;1" reads "Quick", while "0" alone leaves it empty.
    Mesa* m = mesa("Mesa1", 1, 2, 100, "0;1");
    m->setPrivada(true);
    m->setNivel(4);
    clipMesa tile;
    tile.setup(m);
    EXPECT_TRUE(tile.isVisible());
    EXPECT_EQ(tile.currentState(), "modo2Jug");
    EXPECT_EQ(testkit::textOf(&tile, "campoNombre"), "Mesa1");
    EXPECT_EQ(testkit::textOf(&tile, "campoPuntos"), "Quick");
    EXPECT_EQ(testkit::textOf(&tile, "etiquetaMesa"), Idioma::getEtiqueta("Mesa") + ": ");
    EXPECT_TRUE(visible(&tile, "candado"));
    EXPECT_EQ(testkit::stateOf(&tile, "banderaNivel"), "A");
    EXPECT_FALSE(visible(&tile, "flor"));
    EXPECT_FALSE(visible(&tile, "datosBuraco"));
    EXPECT_EQ(testkit::textOf(&tile, "portaFoto0.portaThumb.etiqueta"), Idioma::getEtiqueta("entrar"));

    // A null table is valid input: the tile hides and forgets its table. The clean state is
    // checked only after dispose(), which is a separate step.
    tile.setup(nullptr);
    EXPECT_FALSE(tile.isVisible());
    EXPECT_EQ(tile.mesa(), nullptr);
    tile.dispose();
    EXPECT_EQ(tile.currentState(), clipMesa::LIMPIAR);
}

TEST_F(TileMesaTest, hostileTablesStillShowWhatTheyCan)
{
    clipMesa tile;
    // No layout for one seat: the nearest one; a level outside 0..4 leaves the flag unset; only
    // the incognito option leaves the points type alone.
    Mesa* m = mesa("Rara", 1, 1, 10, "0");
    m->setNivel(9);
    tile.setup(m);
    EXPECT_EQ(tile.currentState(), "modo2Jug");
    EXPECT_EQ(testkit::stateOf(&tile, "banderaNivel"), "-");
    EXPECT_EQ(testkit::textOf(&tile, "campoPuntos"), "");
    EXPECT_EQ(testkit::textOf(&tile, "campoNombre"), "Rara");

    // A seat the layout lacks is ignored.
    Mesa* dos = mesa("Dos", 1, 2);
    tile.dispose();
    tile.setup(dos);
    // The layout has seats 0 and 1, and the event names seat 3. The player is never added to the
    // table, so the event alone could bring him to the tile, and it must neither fill another seat
    // nor create a holder.
    dos->dispatchEvent(JugadorPosEvent(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), jugador("9", "X"), 3));
    EXPECT_EQ(testkit::textOf(&tile, "nombreJugador0"), "");
    EXPECT_EQ(testkit::findView(&tile, "portaFoto3"), nullptr);
}

// The hand cursor marks a seat that can be taken, so it goes when someone sits and returns when he
// leaves. Nicknames are cut at the first space, "Blue Fox" to "Blue", and the player's level 4
// gives the frame the same "A" as a table's flag.
TEST_F(TileMesaTest, seatsFollowJoinsAndLeaves)
{
    Mesa* m = mesa("Mesa1", 1, 4);
    Jugador* zorro = jugador("7", "Blue Fox", "4");
    clipMesa* tile = tileCon(m);
    platform::View* holder = testkit::requireView(tile, "portaFoto1");
    EXPECT_TRUE(holder->handCursor());

    sentar(m, zorro, 1);
    EXPECT_EQ(texto(tile, "nombreJugador1"), "Blue");
    EXPECT_EQ(testkit::stateOf(tile, "portaFoto1.recuadro"), "A");
    EXPECT_FALSE(holder->handCursor());
    testkit::click(holder);
    EXPECT_TRUE(enviados().isEmpty()); // a taken seat does nothing

    // The player leaves the model before the event goes out, so whatever the tile reads from the
    // table while handling the event already shows seat 1 as free.
    m->removeJugador(zorro);
    m->dispatchEvent(JugadorPosEvent(QString::fromLatin1(Mesa::EVENT_LEAVE_JUGADOR), zorro, 1));
    EXPECT_EQ(texto(tile, "nombreJugador1"), "");
    EXPECT_EQ(testkit::stateOf(tile, "portaFoto1.recuadro"), "default");
    testkit::click(holder);
    // The fields are the join request, the table, the password, empty for a public table, and the
    // seat. The list has just this one entry because the earlier click on the taken seat sent
    // nothing.
    EXPECT_EQ(enviados(), QStringList{"17|Mesa1||1"});
}

// The player sits down before setup and no event is sent, so this covers what the tile reads from
// the table itself. The taken seat gets dashes and the anonymous photo. The free seat gets no such
// photo, but its thumb is in the anonymous state too.
TEST_F(TileMesaTest, anIncognitoTableHidesWhoSits)
{
    Mesa* m = mesa("Oculta", 1, 2, 100, "1;1000");
    m->addJugador(0, jugador("7", "Blue Fox"));
    clipMesa tile;
    tile.setup(m);
    EXPECT_EQ(testkit::textOf(&tile, "nombreJugador0"), "---");
    EXPECT_TRUE(visible(&tile, "portaFotoAnon0"));
    EXPECT_FALSE(visible(&tile, "portaFotoAnon1"));
    EXPECT_EQ(testkit::stateOf(&tile, "portaFoto1.portaThumb"), PortaThumb::ANONIMO);
    // Through "limpiar" the next table starts with free, empty seats.
    tile.dispose();
    tile.setup(mesa("Libre", 1, 2));
    EXPECT_EQ(testkit::textOf(&tile, "nombreJugador0"), "");
    EXPECT_FALSE(visible(&tile, "portaFotoAnon0"));
    EXPECT_EQ(testkit::stateOf(&tile, "portaFoto0.portaThumb"), PortaThumb::COMUN);
}

// A recycled tile whose next table takes the same layout is set up in place, without the pass
// through "limpiar": what the last table showed must not stay behind on the seats or follow it.
TEST_F(TileMesaTest, aTileShowingAnotherTableOnTheSameLayoutStartsItsSeatsAfresh)
{
    // The two tables are opposites: seat 0 is taken in the first and free in the second, seat 1
    // the other way round. Each seat therefore has to change, and a name, frame or anonymous photo
    // left over from the first table would show up in the checks.
    Mesa* oculta = mesa("Oculta", 1, 2, 100, "1;1000");
    oculta->addJugador(0, jugador("7", "Blue Fox", "4"));
    Mesa* otra = mesa("Otra", 1, 2);
    otra->addJugador(1, jugador("8", "Red Owl"));
    clipMesa tile;
    tile.setup(oculta);
    const QString layout = tile.currentState();

    tile.mostrar(otra);
    EXPECT_EQ(tile.currentState(), layout);
    EXPECT_EQ(tile.mesa(), otra);
    EXPECT_EQ(testkit::textOf(&tile, "campoNombre"), "Otra");
    EXPECT_EQ(testkit::textOf(&tile, "nombreJugador0"), "");
    EXPECT_EQ(testkit::textOf(&tile, "nombreJugador1"), "Red");
    EXPECT_FALSE(visible(&tile, "portaFotoAnon0"));
    EXPECT_EQ(testkit::stateOf(&tile, "portaFoto0.recuadro"), "default");
    EXPECT_EQ(testkit::stateOf(&tile, "portaFoto0.portaThumb"), PortaThumb::COMUN);
    EXPECT_TRUE(visible(&tile, "portaFoto0.portaThumb.etiqueta"));
    EXPECT_FALSE(visible(&tile, "portaFoto1.portaThumb.etiqueta"));
    EXPECT_TRUE(testkit::requireView(&tile, "portaFoto0")->handCursor());

    // The table it showed before no longer reaches it.
    oculta->addJugador(1, jugador("9", "Gray Cat"));
    // The join is for seat 1, which the tile also has. Were it still listening to its former
    // table, the name there would turn from "Red" to "Gray".
    oculta->dispatchEvent(
        JugadorPosEvent(QString::fromLatin1(Mesa::EVENT_JOIN_JUGADOR), jugador("9", "Gray Cat"), 1));
    EXPECT_EQ(testkit::textOf(&tile, "nombreJugador1"), "Red");
    // A recycled tile forgets its table and is set up again even for the same one.
    tile.retirar();
    EXPECT_EQ(tile.mesa(), nullptr);
    tile.mostrar(otra);
    EXPECT_EQ(testkit::textOf(&tile, "nombreJugador1"), "Red");
    EXPECT_TRUE(tile.isVisible());
}

// In the options, "1;0" as third and fourth fields gives "Si" and "sucia", and "0;1" gives "No"
// and "limpia". The first two rows share one options text, so the card count shown in one and
// empty in the other comes from the rules alone.
TEST_F(TileMesaTest, theRummyBadgeShowsTheOptions)
{
    struct Caso {
        bool dosCartas;
        const char* params;
        const char* trinca;
        const char* batida;
        const char* cartas;
    };
    const Caso casos[] = {
        {true, "0;1000;1;0;1;2", "Si", "sucia", "2"},
        {false, "0;1000;1;0;1;2", "Si", "sucia", ""},
        {true, "0;1000;0;1;1", "No", "limpia", "1"},
    };
    for (const Caso& c : casos) {
        // The rules have to be in place before the tile is set up, because they decide whether the
        // two-card icon and the card count appear.
        if (c.dosCartas)
            reglas<TrancaMesaRules>();
        else
            reglas<RumyMesaRules>();
        clipMesa tile;
        tile.setup(mesa("Buraco", 1, 2, 100, c.params));
        auto* badge = tile.child<DatosMesaBuraco>("datosBuraco");
        // The badge is dereferenced from here on, so a missing one must stop the test and not just
        // be noted.
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(testkit::textOf(badge, "cTrinca"), Idioma::getEtiqueta(c.trinca)) << c.params;
        EXPECT_EQ(testkit::textOf(badge, "campoBatidaLimpia"), Idioma::getEtiqueta(c.batida)) << c.params;
        EXPECT_EQ(testkit::textOf(badge, "campoCartas"), c.cartas) << c.params;
        EXPECT_EQ(badge->iconoDosCartas()->isVisibleTo(badge), c.dosCartas);
        EXPECT_EQ(testkit::textOf(badge, "etiquetaBatida"), Idioma::getEtiqueta("Batida") + ": ");
    }
}

// A key without a text is shown as it is, and the heading then lacks its ": " as well. The badge
// has to hold on to the keys and not to the words it shows, or the change from English to Spanish
// would look up an English word.
TEST_F(TileMesaTest, withoutTextsTheBadgeShowsItsKeysUntilALoad)
{
    Idioma::reiniciar();
    reglas<RumyMesaRules>();
    DatosMesaBuraco badge;
    badge.cargarDatos(true, false, true, 1);
    EXPECT_EQ(testkit::textOf(&badge, "etiquetaBatida"), "Batida");
    EXPECT_EQ(testkit::textOf(&badge, "cTrinca"), "Si");
    Idioma::getInstance().cambiarIdioma(QStringLiteral("en"));
    // The labels are read only after the scheduler has run what the language change left pending.
    fx.scheduler.flush();
    EXPECT_EQ(testkit::textOf(&badge, "cTrinca"), Idioma::getEtiqueta("Si"));
    EXPECT_EQ(testkit::textOf(&badge, "etiquetaBatida"), Idioma::getEtiqueta("Batida") + ": ");
    // A second load still finds the texts by their keys.
    Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
    fx.scheduler.flush();
    EXPECT_EQ(testkit::textOf(&badge, "campoBatidaLimpia"), Idioma::getEtiqueta("sucia"));
}

TEST_F(TileMesaTest, publicSeatsAndFlagsSendJoinAndWatch)
{
    clipMesa* tile = tileCon(mesa("Mesa1", 1, 4));
    testkit::click(testkit::requireView(tile, "portaFoto2"));
    testkit::click(testkit::requireView(tile, "banderaNivel"));
    // The two requests mark a missing password differently: the join leaves the field empty, the
    // watch sends the word null.
    EXPECT_EQ(enviados(), (QStringList{"17|Mesa1||2", "27|Mesa1|null"}));
}

TEST_F(TileMesaTest, aUserAtATableGetsTheAlreadyPlayingWindowAndNothingLeaves)
{
    clipMesa* tile = tileCon(mesa("Mesa1", 1, 4));
    // Having any current table is enough to block both actions, even though the tile clicked
    // belongs to a different one.
    Usuario::setMesa(mesa("Otra"));
    for (const char* parte : {"portaFoto0", "banderaNivel"}) {
        testkit::click(testkit::requireView(tile, parte));
        auto* ventana = raiz->child<Ventana>("ventana");
        ASSERT_NE(ventana, nullptr) << parte;
        EXPECT_EQ(ventana->tipoVentana(), Ventana::OTRO_ERROR);
        EXPECT_EQ(ventana->mensaje()->text(), Idioma::getError("yaIntegrado"));
        ventana->cerrarVentana();
        // Qt runs deferred deletions only when such events are delivered, and no event loop does
        // that between the two passes. Without this the lookup by name could find the window just
        // closed and not the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(enviados().isEmpty());
}

TEST_F(TileMesaTest, privateTablesAskForThePasswordFirst)
{
    Mesa* m = mesa("Mesa1", 1, 4);
    m->setPrivada(true);
    // The list is built here and not through tileCon() because the test also needs the list's
    // password panel.
    ContenedorMesas* l = lista();
    l->agregarMesa(m);
    l->init();
    clipMesa* tile = l->clipsShown().first();
    PanelClave* panel = l->panelClave();

    testkit::click(testkit::requireView(tile, "portaFoto1"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(texto(panel, "texto"), Idioma::getEtiqueta("ingresaClave"));
    // Enter or Accept in an empty field: nothing, the panel stays for the same seat.
    testkit::pressEnter(panel->inputClave()->etiqueta());
    testkit::click(panel->botonAceptar());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(enviados().isEmpty());
    testkit::typeInto(panel->inputClave()->etiqueta(), "pw");
    testkit::pressEnter(panel->inputClave()->etiqueta());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(enviados(), QStringList{"17|Mesa1|pw|1"});

    testkit::click(testkit::requireView(tile, "banderaNivel"));
    EXPECT_EQ(panel->inputClave()->text(), ""); // the field starts empty each time
    testkit::typeInto(panel->inputClave()->etiqueta(), "pw2");
    testkit::click(panel->botonAceptar());
    testkit::click(testkit::requireView(tile, "portaFoto0"));
    testkit::typeInto(panel->inputClave()->etiqueta(), "x");
    testkit::click(panel->botonCancelar());
    EXPECT_FALSE(panel->isVisible());
    // Three openings after the empty attempts give two messages, since the cancelled "x" for seat
    // 0 leaves no trace. The watch request carries the password but no seat.
    EXPECT_EQ(enviados(), (QStringList{"17|Mesa1|pw|1", "27|Mesa1|pw2"}));
}

TEST_F(TileMesaTest, thePasswordGoesToTheTableItWasAskedForNotToTheRecycledTile)
{
    ContenedorMesas* l = lista(400);
    for (int i = 0; i < 30; ++i) {
        // Padded to two digits, the names sort as text in the order they are added, p00 to p29, so
        // p00 comes first by either order.
        Mesa* m = mesa(QStringLiteral("p%1").arg(i, 2, 10, QLatin1Char('0')));
        m->setPrivada(true);
        l->agregarMesa(m);
    }
    l->init();
    clipMesa* tile = l->clipsShown().first();
    testkit::click(testkit::requireView(tile, "portaFoto3"));
    // Scrolled far: the same tile now shows another table.
    l->scrollPass(87 * 20);
    // If the tile still showed p00, a panel that asked the tile for its table on Enter would pass
    // too. The test proves something only once the tile has moved on.
    ASSERT_NE(tile->mesa(), mesa("p00"));
    testkit::typeInto(l->panelClave()->inputClave()->etiqueta(), "s3");
    testkit::pressEnter(l->panelClave()->inputClave()->etiqueta());
    // Both p00 and seat 3 date from the click, before the scroll.
    EXPECT_EQ(enviados(), QStringList{"17|p00|s3|3"});

    // A table gone meanwhile: nothing is sent and the panel closes.
    link->clearSent();
    testkit::click(testkit::requireView(l->clipsShown().first(), "banderaNivel"));
    // The registry gives the table up and the caller deletes it. The panel is still open for that
    // table, so accepting has to cope with a table that no longer exists.
    delete MesasOnline::removeMesa(l->clipsShown().first()->mesa()->nombre());
    testkit::typeInto(l->panelClave()->inputClave()->etiqueta(), "s3");
    testkit::click(l->panelClave()->botonAceptar());
    EXPECT_FALSE(l->panelClave()->isVisible());
    EXPECT_TRUE(enviados().isEmpty());
}

} // namespace
