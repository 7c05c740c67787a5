/*
 * Checks the list of connected players and the panels around it: the recycled rows, the buttons,
 * the room selector, the advanced search and the profile card. Requests leave the list panel
 * through its delegate, here a Delegado that writes each one down as text and owns the model the
 * rows are drawn from. Private conversations go through ChatManager events instead, and profile
 * answers arrive as events on the player. A fake scheduler provides waiting times and frames, so
 * no test depends on the real clock.
 */
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/botones/BotonSimple.h"
#include "UI/controles/CheckboxCustom.h"
#include "UI/controles/OurComboBox.h"
#include "UI/controles/OurTextInput.h"
#include "UI/lobby/ContenedorJugadoresConectados.h"
#include "UI/lobby/ContenedorSalas.h"
#include "UI/lobby/ListaJugadoresConectados.h"
#include "UI/lobby/PanelBusquedaAvanzada.h"
#include "UI/lobby/PanelDatosJugador.h"
#include "UI/lobby/clipJugadorConectado.h"
#include "UI/scroll/OurScrollBar.h"
#include "UsuarioDePrueba.h"
#include "ViewHelpers.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/lobby/LobbyDelegate.h"
#include "event/JugadorEvent.h"
#include "model/DataProvider.h"
#include "model/Jugador.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The panel's counterpart: supplies the model and records requests in order, so a test can check
// both what was asked and that nothing was. The panel gets a pointer to lista, so this object has
// to outlive the panels that use it.
class Delegado : public LobbyDelegate {
public:
    QStringList pedidos;
    DataProvider lista;
    void lobby_Logout() override { pedidos << "logout"; }
    void lobby_pedirSalirDeMesa() override {}
    DataProvider* listaJugadores_lista() override { return &lista; }
    void listaJugadores_filtrar(const QString& t) override { pedidos << "filtrar:" + t; }
    void listaJugadores_addFav(Jugador* j) override { pedidos << "addFav:" + j->ID(); }
    void listaJugadores_removeFav(Jugador* j) override { pedidos << "removeFav:" + j->ID(); }
    void listaJugadores_showFavs() override { pedidos << "showFavs"; }
    void listaJugadores_setBlock(Jugador* j, bool b) override
    {
        // The bool is written as 1 or 0, so blocking bob reads "block:bob:1".
        pedidos << QString("block:%1:%2").arg(j->ID()).arg(b);
    }
    void listaJugadores_advSearch(double a, double b, const QString& s, const QString& n) override
    {
        // The two texts are filled in by one call, so a percent sign inside the first cannot be
        // taken for a place of the second.
        pedidos << QString("adv:%1|%2|%3|%4").arg(a).arg(b).arg(s, n);
    }
    void listaJugadores_cambiarSala(const QString& s) override { pedidos << "sala:" + s; }
    void inviteFriends() override {}
};

class ListaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        // Three rooms as id and name pairs, with 2, Sur, as the current one; theRoomSelector
        // counts on these values.
        configurarAna({{"salas", "1|Norte|2|Sur|3|Este"}, {"salaActual", "2"}, {"puertos", "1|2|3"}});
        Idioma::getInstance().cambiarIdioma("es");
        fx.scheduler.flush();
    }
    void TearDown() override
    {
        jugadores.clear();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Jugador* jugador(const QString& id, const QString& nick)
    {
        // The fixture owns the players and the model holds plain pointers. Each is allocated on
        // its own, so its address stays valid while the vector grows.
        jugadores.push_back(std::make_unique<Jugador>(id, nick));
        return jugadores.back().get();
    }
    void llenar(int n)
    {
        // The id is the index and the nick is padded to four digits, so p0000 to p9999 sort by
        // name in the same order as by number.
        for (int i = 0; i < n; ++i)
            d.lista.addItem(jugador(QString::number(i), QString("p%1").arg(i, 4, 10, QChar('0'))));
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Delegado d;
    std::vector<std::unique_ptr<Jugador>> jugadores;
};

TEST_F(ListaTest, rowsCoverTheMaskAndRecycleWhileScrolling)
{
    ContenedorJugadoresConectados lista(200, 200);
    llenar(40);
    lista.setDataProvider(&d.lista);
    // Rows are 22 high: nine cover 198 of the 200, so a tenth is needed and starts at 198.
    ASSERT_EQ(lista.cellShown().size(), 10u);
    EXPECT_EQ(lista.cellShown().front()->y(), 0);
    EXPECT_EQ(lista.cellShown().back()->y(), 198);
    // A shift of less than a row keeps player 0 on top, partly above the edge.
    lista.doScrollTo(5);
    EXPECT_EQ(lista.cellShown().front()->y(), -5);
    EXPECT_EQ(lista.cellShown().front()->id(), 0);
    lista.doScrollTo(0);
    // 30 is one whole row of 22 and 8 more, so player 1 is on top at -8.
    lista.doScrollTo(30);
    EXPECT_EQ(lista.cellShown().front()->y(), -8);
    EXPECT_EQ(lista.cellShown().front()->id(), 1);
    EXPECT_EQ(lista.cellShown().front()->jugador()->nickname(), "p0001");
}

TEST_F(ListaTest, aThousandPlayersNeverMakeMoreRowsThanTheHeightNeedsPlusOne)
{
    ContenedorJugadoresConectados lista(200, 200);
    llenar(1000);
    lista.setDataProvider(&d.lista);
    // Jumps far in both directions. The content is 22000 high, so the last offset is 22000 - 200
    // and 21999 lies past it.
    for (int p : {7, 100, 5000, 21999, 300, 0, 12345, 22000 - 200})
        lista.doScrollTo(p);
    // Steps of 13 are shorter than a row, so the rows meet the edges at many different alignments.
    for (int p = 0; p < 22000 - 200; p += 13)
        lista.doScrollTo(p);
    // Ten rows cover the height, and an eleventh is needed when the top one is partly hidden: at
    // offset 21 the view reaches from row 0 into row 10. Checked after all the scrolling, so rows
    // must have been reused.
    EXPECT_LE(lista.cellCount(), 11);
}

TEST_F(ListaTest, anEmptyModelShowsNoRowAndAShrunkListPullsTheOffsetBack)
{
    ContenedorJugadoresConectados lista(200, 200);
    lista.setDataProvider(&d.lista);
    for (auto* f : lista.cellShown())
        EXPECT_FALSE(f->isVisible());
    // Filled after the model was set, so the list has to follow the model's changes. 100 rows are
    // 2200 high, which makes 1500 a valid offset until the model is emptied.
    llenar(100);
    lista.doScrollTo(1500);
    d.lista.removeAll();
    EXPECT_EQ(lista.offset(), 0);
}

TEST_F(ListaTest, theRowShowsStateIconLevelTintAndBlockedMark)
{
    clipJugadorConectado fila(200);
    Jugador* j = jugador("1", "Bob");
    j->setEstado("7");
    j->data().nivel = "9";
    j->setBloqueado(true);
    fila.setJugador(j);
    EXPECT_EQ(fila.icono()->currentState(), "lobby");
    EXPECT_EQ(fila.icono()->tintColor(), QColor(0xFFFFFF));
    EXPECT_TRUE(fila.bloq()->isVisible());
    j->data().nivel = "4";
    j->setEstado("2");
    // The level was changed directly in the player's data, so the player is set again to make the
    // row read it.
    fila.setJugador(j);
    EXPECT_EQ(fila.icono()->currentState(), "jugando");
    EXPECT_EQ(fila.icono()->tintColor(), QColor(0x7F2BBA));
    const QImage img = testkit::render(fila.icono());
    // Looks at the drawn pixels and not just at the stored colour. Nearly transparent edge pixels
    // are left out, and a tenth of the icon in the tint's red and blue is enough.
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qAlpha(c) > 200 && qRed(c) == 0x7F && qBlue(c) == 0xBA; }),
              0.1);
}

TEST_F(ListaTest, theSelectionStaysOnThePlayerWhenTheListChanges)
{
    ListaJugadoresConectados panel;
    Jugador* bob = jugador("bob", "Bob");
    d.lista.addItem(jugador("carl", "Carl"));
    d.lista.addItem(bob);
    panel.setDelegate(&d);
    panel.contenedor()->setSelectedIndex(1);
    // Bob moves from index 1 to 2. Had the selection kept the index, the block request below would
    // go out for Carl.
    d.lista.insertItem(0, jugador("al", "Al"));
    EXPECT_EQ(panel.contenedor()->selectedItem(), bob);
    panel.bloquear();
    EXPECT_EQ(d.pedidos.last(), "block:bob:1");
    // With the player gone there is nothing to hold on to, so the selection is cleared and does
    // not pass to a neighbour.
    d.lista.removeItem(bob);
    EXPECT_EQ(panel.contenedor()->selectedItem(), nullptr);
}

TEST_F(ListaTest, clickingTheSelectedRowAgainClearsIt)
{
    ListaJugadoresConectados panel;
    llenar(3);
    panel.setDelegate(&d);
    auto* fila = panel.contenedor()->cellShown().front();
    testkit::click(fila);
    EXPECT_EQ(panel.contenedor()->selectedIndex(), 0);
    EXPECT_EQ(fila->currentState(), "selected");
    testkit::click(fila);
    EXPECT_EQ(panel.contenedor()->selectedIndex(), -1);
    EXPECT_EQ(fila->currentState(), "normal");
}

TEST_F(ListaTest, theFourTransitions)
{
    ListaJugadoresConectados panel;
    panel.setDelegate(&d);
    panel.textoBuscar()->setText("bo");
    panel.buscar();
    // While a filter is on, the field is emptied and disabled; it is enabled again when the search
    // ends.
    EXPECT_EQ(d.pedidos.last(), "filtrar:bo");
    EXPECT_EQ(panel.textoBuscar()->text(), "");
    EXPECT_FALSE(panel.textoBuscar()->enabled());
    testkit::pressEnter(panel.textoBuscar()->etiqueta());
    panel.dejarBusqueda();
    // An empty filter text is how the panel asks for everybody again.
    EXPECT_EQ(d.pedidos.last(), "filtrar:");
    EXPECT_TRUE(panel.textoBuscar()->enabled());
    panel.mostrarFavoritos();
    EXPECT_EQ(d.pedidos.last(), "showFavs");
    // Both buttons change meaning with the favourites showing: one now leads back to all players
    // and the other deletes instead of adding.
    EXPECT_EQ(panel.botonVerFavoritos()->currentState(), "normalTodos");
    EXPECT_EQ(panel.botonAgregarFavorito()->currentState(), "normalBorrar");
    EXPECT_EQ(panel.estadoBotonVerFavoritos(), "todos");
    panel.mostrarTodos();
    EXPECT_EQ(panel.botonVerFavoritos()->currentState(), "normalFavoritos");
    EXPECT_EQ(panel.estadoBotonVerFavoritos(), "normal");
    // Emptied first, so that the check below catches any request made by a search without text.
    d.pedidos.clear();
    panel.textoBuscar()->setText("");
    panel.buscar();
    EXPECT_TRUE(d.pedidos.isEmpty());
}

TEST_F(ListaTest, theOwnRowDisablesAllButTheProfile)
{
    ListaJugadoresConectados panel;
    d.lista.addItem(Usuario::jugador());
    panel.setDelegate(&d);
    panel.contenedor()->setSelectedIndex(0);
    panel.agregarOBorrarFavorito();
    panel.bloquear();
    panel.mensajePrivado();
    EXPECT_TRUE(d.pedidos.isEmpty());
    // A private message does not pass through the delegate, so the empty request list cannot prove
    // it was refused; the button that stays unpressed does.
    EXPECT_FALSE(panel.botonMensajePrivado()->isSeleccionado());
}

TEST_F(ListaTest, anUnansweredProfileRequestOpensNoCardLater)
{
    // Two levels of parents, because the card is placed in the page's parent and not inside the
    // list panel.
    platform::View shell;
    platform::View pagina(QString(), &shell);
    auto* panel = new ListaJugadoresConectados(&pagina);
    Jugador* bob = jugador("bob", "Bob");
    d.lista.addItem(bob);
    panel->setDelegate(&d);
    panel->contenedor()->setSelectedIndex(0);
    panel->datosJugador();
    // One millisecond beyond the wait, the request is forgotten: an update of the player for some
    // other reason must not open a card.
    fx.scheduler.advance(ListaJugadoresConectados::ESPERA_DATOS_MS + 1);
    bob->dispatchEvent(platform::Event(Jugador::EVENT_UPDATED));
    EXPECT_EQ(panel->panelDatosJugador(), nullptr);
    // A new request starts a new wait, and the update now arrives within it.
    panel->datosJugador();
    bob->dispatchEvent(platform::Event(Jugador::EVENT_UPDATED));
    ASSERT_NE(panel->panelDatosJugador(), nullptr);
    EXPECT_EQ(panel->panelDatosJugador()->parentView(), &shell);
    EXPECT_EQ(panel->panelDatosJugador()->pos(), QPointF(170, 175));
}

TEST_F(ListaTest, theRoomSelector)
{
    ListaJugadoresConectados panel;
    panel.setDelegate(&d);
    Opciones::setIsApp(true);
    panel.updateSalas();
    // The current room is preselected from the user's settings without asking for a change.
    EXPECT_EQ(panel.contenedorSalas()->output()->text(), "Sur");
    EXPECT_TRUE(d.pedidos.isEmpty());
    // Index 1 is the room the user is already in, so no request goes out; index 2 asks for id 3.
    panel.contenedorSalas()->setSelectedIndex(1);
    EXPECT_TRUE(d.pedidos.isEmpty());
    panel.contenedorSalas()->setSelectedIndex(2);
    EXPECT_EQ(d.pedidos.last(), "sala:3");
    // One past the last of the three rooms: text and value become empty.
    panel.contenedorSalas()->setSelectedIndex(3);
    EXPECT_EQ(panel.contenedorSalas()->output()->text(), "");
    EXPECT_TRUE(panel.contenedorSalas()->selectedValue().isNull());
    // The option is static and would outlast this test's panel.
    Opciones::setIsApp(false);

    ContenedorSalas una({100, 20});
    una.addItem("Norte", "1");
    // With a single room there is nothing to choose, so the window stays closed.
    una.toggleWindow();
    EXPECT_FALSE(una.window()->isVisible());
}

TEST_F(ListaTest, theAdvancedSearch)
{
    QStringList pedidos;
    PanelBusquedaAvanzada panel(
        [&](const PanelBusquedaAvanzada::Busqueda& b) {
            pedidos << QString("%1|%2|%3|%4").arg(b.edadMinima).arg(b.edadMaxima).arg(b.sexo, b.nivel);
        },
        [&] { pedidos << "cancel"; });
    panel.aceptar();
    // An untouched form asks for ages 0 to 255, and "-" stands for no condition on sex or level.
    EXPECT_EQ(pedidos.last(), "0|255|-|-");
    panel.campoEdadMin()->setText("20");
    // Read from the leading digits, so "3x" counts as 3. The maximum ends up below the minimum,
    // and both are passed on as they are.
    panel.campoEdadMax()->setText("3x");
    // The two boxes exclude each other: checking M after F leaves M alone, and clicking M once
    // more returns to "-".
    testkit::click(panel.checkF());
    testkit::click(panel.checkM());
    // The level sent is one less than the index: 1 gives 0 and 5 gives 4.
    panel.comboNivel()->setSelectedIndex(1);
    panel.aceptar();
    EXPECT_EQ(pedidos.last(), "20|3|M|0");
    testkit::click(panel.checkM());
    panel.comboNivel()->setSelectedIndex(5);
    panel.aceptar();
    EXPECT_EQ(pedidos.last(), "20|3|-|4");
    panel.cancelar();
    EXPECT_EQ(pedidos.last(), "cancel");
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(ListaTest, theProfileCard)
{
    const QDate d14(2030, 6, 14), d15(2030, 6, 15);
    // The year counts from the birthday itself: 29 on the day before and 30 on the day.
    EXPECT_EQ(PanelDatosJugador::edad("2000-06-15", d14), 29);
    EXPECT_EQ(PanelDatosJugador::edad("2000-06-15", d15), 30);
    EXPECT_FALSE(PanelDatosJugador::edad("", d15));
    EXPECT_FALSE(PanelDatosJugador::edad("2031-01-01", d15));

    struct Caso {
        double ganadas, jugadas;
        const char *texto, *porcentaje;
        bool pie;
    };
    // More wins than games are held at the games played, so 9 of 4 shows 4/4. A games count of
    // zero, below zero or not a number shows 0/0 without a chart, while 0 of 5 does get one. One
    // of three is shown as 33%.
    const Caso casos[] = {{3, 4, "3/4", "75%", true},
                          {1, 3, "1/3", "33%", true},
                          {0, 5, "0/5", "0%", true},
                          {9, 4, "4/4", "100%", true},
                          {2, 0, "0/0", "0%", false},
                          {2, -3, "0/0", "0%", false},
                          {qQNaN(), qQNaN(), "0/0", "0%", false}};
    for (const Caso& c : casos) {
        Jugador j("7", "Bob Lee");
        JugadorData r;
        r.apellido = "Smith";
        r.ganadas = c.ganadas;
        r.jugadas = c.jugadas;
        r.elo = 1999;
        j.setData(r);
        PanelDatosJugador card;
        card.cargarDatos(&j, false);
        EXPECT_EQ(card.campo("txtGanados")->text(), c.texto);
        EXPECT_EQ(card.campo("txtPorcentajeVictorias")->text(), c.porcentaje);
        EXPECT_EQ(card.pieChart() != nullptr, c.pie);
        // The first word of the nick and the surname from the data: "Bob Lee" with Smith gives Bob
        // Smith.
        EXPECT_EQ(card.campo("txtNombre")->text(), "Bob Smith");
        // Whole thousands of the elo: 1999 gives 1, and the 2000 used in a later test gives 2.
        EXPECT_EQ(card.campo("txtRanking")->text(), "1");
    }
}

} // namespace

namespace {

TEST_F(ListaTest, theCardsFormsReportButtonLinkAndBackground)
{
    Jugador otro("7", "Bob");
    JugadorData r;
    r.elo = 2000;
    // With the profile allowed to be shown, the address alone decides below whether the picture is
    // a link.
    r.mostrarPerfil = true;
    otro.setData(r);

    PanelDatosJugador propia;
    propia.cargarDatos(Usuario::jugador(), false);
    // Nobody reports himself, so the button appears just on another player's card.
    EXPECT_FALSE(propia.botonReportar()->isVisible());
    PanelDatosJugador ajena;
    ajena.cargarDatos(&otro, false);
    EXPECT_TRUE(ajena.botonReportar()->isVisible());
    EXPECT_EQ(ajena.campo("txtRanking")->text(), "2");
    EXPECT_EQ(ajena.child("fondo")->currentState(), "verde");

    // The profile page opens only on a secure address.
    for (const auto& [base, mano] : {std::pair{"https://social.example.org/u/", true},
                                     std::pair{"http://social.example.org/u/", false}}) {
        // Set before the card loads its data. The value is static, hence the reset after the loop.
        Jugador::setBasePerfiles(base);
        PanelDatosJugador card;
        card.cargarDatos(&otro, false);
        EXPECT_EQ(card.child("portaThumb")->handCursor(), mano) << base;
    }
    Jugador::setBasePerfiles({});

    // From a thumbnail: the user's table colour.
    Usuario::setMeta(Usuario::META_MESA, "azul", false);
    PanelDatosJugador miniatura;
    miniatura.child("backdrop")->setVisible(false);
    // The second argument marks the opening from a thumbnail; with false, as above, the background
    // was verde.
    miniatura.cargarDatos(&otro, true);
    EXPECT_EQ(miniatura.child("fondo")->currentState(), "azul");
}

} // namespace

namespace {

TEST_F(ListaTest, thePrivateMessageButtonIsHeldUntilTheConversationCloses)
{
    ListaJugadoresConectados panel;
    Jugador* bob = jugador("bob", "Bob");
    d.lista.addItem(bob);
    panel.setDelegate(&d);
    panel.contenedor()->setSelectedIndex(0);
    Jugador* elegido = nullptr;
    QObject dueno;
    // The conversation is announced to the chat by an event that carries the chosen player.
    ChatManager::addEventListener(ChatManager::EVENT_NEW_PRIV_TARGET, &dueno,
                                  [&](const platform::Event& e) { elegido = e.as<JugadorEvent>()->jugador; });
    panel.mensajePrivado();
    EXPECT_EQ(elegido, bob);
    EXPECT_TRUE(panel.botonMensajePrivado()->isSeleccionado());
    // Stands for the chat closing the conversation: the button was held by the panel and is let go
    // by this event, not by a second press.
    ChatManager::dispatchEvent(platform::Event(ChatManager::EVENT_CLEAN_PRIV_TARGET));
    EXPECT_FALSE(panel.botonMensajePrivado()->isSeleccionado());
}

TEST_F(ListaTest, theAdvancedSearchButtonTogglesThePanelAndHidingAsksForEverybody)
{
    ListaJugadoresConectados panel;
    panel.setDelegate(&d);
    panel.alternarBusquedaAvanzada();
    EXPECT_TRUE(panel.panelBusquedaAvanzada()->isVisible());
    EXPECT_TRUE(panel.botonBusquedaAvanzada()->isSeleccionado());
    panel.panelBusquedaAvanzada()->aceptar();
    EXPECT_EQ(d.pedidos.last(), "adv:0|255|-|-");
    panel.textoBuscar()->setText("x"); // a search closes the panel first
    panel.buscar();
    EXPECT_FALSE(panel.panelBusquedaAvanzada()->isVisible());
    EXPECT_FALSE(panel.botonBusquedaAvanzada()->isSeleccionado());
    // Closing the panel asks for everybody, and that request must come before the filter; the
    // other way round it would undo the search just made.
    EXPECT_EQ(d.pedidos.mid(d.pedidos.size() - 2), QStringList({"filtrar:", "filtrar:x"}));
}

} // namespace

namespace {

// One wheel turn of `delta` notches over the list's rows.
void girar(ContenedorJugadoresConectados& lista, int delta)
{
    platform::PointerEvent rueda(platform::ViewEvents::MOUSE_WHEEL, lista.window(), true);
    rueda.delta = delta;
    lista.window()->dispatchViewEvent(rueda);
}

TEST_F(ListaTest, theWheelScrollsThreeRowsAStepWithinTheList)
{
    ContenedorJugadoresConectados lista(200, 200);
    llenar(20);
    lista.setDataProvider(&d.lista);
    // A negative delta scrolls down: three rows of 22 make 66.
    girar(lista, -1);
    EXPECT_EQ(lista.offset(), 66);
    girar(lista, -10);
    // Ten more notches would reach 726, so the offset stops at the end of the content, 440 - 200 =
    // 240.
    EXPECT_EQ(lista.offset(), 20 * 22 - 200);
}

TEST_F(ListaTest, theWheelAndTheArrowsStillScrollTenThousandPlayers)
{
    // The lobby's list: a step of three rows moves its thumb by less than a tenth of a pixel.
    ContenedorJugadoresConectados lista(236, 154);
    llenar(10000);
    lista.setDataProvider(&d.lista);
    girar(lista, -1);
    girar(lista, -1);
    EXPECT_EQ(lista.offset(), 132);
    girar(lista, 1);
    EXPECT_EQ(lista.offset(), 66);
    // The bar holds the same offset as the list, not one rounded to the pixels of its thumb, or
    // small steps would be lost.
    EXPECT_NEAR(lista.scrollBar()->offset(), 66, 1e-6);
    ASSERT_TRUE(testkit::click(lista.scrollBar()->down()));
    // The arrow moves by the visible height of 154, so the offset goes from 66 to 220.
    EXPECT_EQ(lista.offset(), 66 + 154);
}

} // namespace

namespace {

TEST_F(ListaTest, aNewProfilePressReplacesTheOneWaiting)
{
    platform::View shell;
    platform::View pagina(QString(), &shell);
    auto* panel = new ListaJugadoresConectados(&pagina);
    Jugador* bob = jugador("bob", "Bob");
    Jugador* carl = jugador("carl", "Carl");
    d.lista.addItem(bob);
    d.lista.addItem(carl);
    panel->setDelegate(&d);
    panel->contenedor()->setSelectedIndex(0);
    // Bob's request is still waiting when Carl's is made. Only one is kept, so Bob's late update
    // opens nothing and Carl's opens his card.
    panel->datosJugador();
    panel->contenedor()->setSelectedIndex(1);
    panel->datosJugador();
    bob->dispatchEvent(platform::Event(Jugador::EVENT_UPDATED));
    EXPECT_EQ(panel->panelDatosJugador(), nullptr);
    carl->dispatchEvent(platform::Event(Jugador::EVENT_UPDATED));
    ASSERT_NE(panel->panelDatosJugador(), nullptr);
    EXPECT_EQ(panel->panelDatosJugador()->idJugador(), "carl");
}

} // namespace

TEST_F(ListaTest, tenThousandPlayersKeepAThumbThatShowsAndDragsToTheEnd)
{
    platform::Stage stage;
    auto* panel = new ListaJugadoresConectados();
    stage.add(panel);
    panel->setPos(500, 46);
    llenar(10000);
    panel->setDelegate(&d);
    ContenedorJugadoresConectados* lista = panel->contenedor();
    OurScrollBar* barra = lista->scrollBar();
    ASSERT_TRUE(barra->isVisible());
    const QRectF thumb = barra->thumb()->stageBounds();
    // In proportion to 10000 rows the thumb would be far too small to see or grab, so a minimum
    // height applies.
    EXPECT_GE(thumb.height(), OurScrollBar::ALTO_MIN_THUMB);
    // Drawn where it stands: its amber fills most of its box.
    const QImage img = stage.renderToImage(1.0, 2);
    // The picture is saved just when the environment variable names a folder; the test's result
    // does not depend on it.
    if (!qEnvironmentVariableIsEmpty("CARDCLIENT_SHOT_DIR"))
        img.save(qEnvironmentVariable("CARDCLIENT_SHOT_DIR") + QStringLiteral("/lista10000.png"));
    // The image is drawn at twice the size, so the thumb's box is doubled too, then narrowed to
    // leave its border out of the colour count.
    const QRect caja =
        QRectF(thumb.topLeft() * 2, thumb.bottomRight() * 2).toAlignedRect().adjusted(6, 4, -6, -4);
    EXPECT_GT(testkit::fractionOf(
                  img, [](QRgb c) { return qRed(c) > 180 && qBlue(c) < 120; }, caja),
              0.6);

    // Taken where it is drawn and pulled down the track: the list ends at the last player.
    const QRectF pista = barra->track()->stageBounds();
    stage.pointer().press(thumb.center());
    // 30 beyond the end of the track, to show that the drag is held at the last offset. The offset
    // is read after a scheduler frame has passed.
    stage.pointer().move(QPointF(thumb.center().x(), pista.bottom() + 30), true);
    fx.scheduler.frames(1);
    // Total height of the rows less the visible height, the largest offset there is.
    const int tope = int(10000 * ContenedorJugadoresConectados::ALTO_FILA) - int(barra->getWrapperHeight());
    EXPECT_EQ(lista->offset(), tope);
    EXPECT_TRUE(panel->filasVisibles().contains("p9999"));
    EXPECT_NEAR(barra->thumb()->stageBounds().bottom(), pista.bottom(), 0.5);
    // Halfway down the track is halfway down the list.
    stage.pointer().move(QPointF(thumb.center().x(), pista.center().y()), true);
    fx.scheduler.frames(1);
    // The thumb was taken by its centre, so the pointer in the middle of the track puts the thumb
    // in the middle too; one row of difference is allowed.
    EXPECT_NEAR(lista->offset(), tope / 2.0, ContenedorJugadoresConectados::ALTO_FILA);
    stage.pointer().release(pista.center());
    EXPECT_FALSE(barra->grabbed());
}
