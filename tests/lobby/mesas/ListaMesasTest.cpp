/*
 * Checks how the table list files tables under its two tabs and draws them with a small set of
 * reused tiles. agregarMesa and mesaCerrada change the lists, while a pass, run by scrollPass or
 * by the next frame, places the tiles and gives each the table of its row. Nothing is drawn until
 * init has been called. Rows are 87 apart, and filasCorrectas works out from a tile's place which
 * table it should show, so most tests end by calling it.
 */
#include "MesasFixture.h"
#include "UI/lobby/PanelClave.h"
#include "UI/scroll/VerticalScrollbar.h"
#include "platform/PointerInput.h"

namespace {

class ListaMesasTest : public MesasFixture {
protected:
    // n open tables "m000".. filed in order.
    void llenar(ContenedorMesas* l, int n, double estado = 1)
    {
        // The number is padded to three digits, so i = 7 gives m007.
        for (int i = 0; i < n; ++i)
            l->agregarMesa(mesa(QStringLiteral("m%1").arg(i, 3, 10, QLatin1Char('0')), estado));
    }
    static QList<double> posiciones(const ContenedorMesas* l)
    {
        QList<double> ys;
        for (const clipMesa* t : l->clipsShown())
            ys << t->y();
        return ys;
    }
    // Every tile in use that reaches into the window shows the table of the row its place gives,
    // or is hidden past the end; those in the margins wait to be filled until they scroll in.
    static void filasCorrectas(const ContenedorMesas* l)
    {
        const QList<Mesa*> filas =
            l->mostrandoDisponibles() ? l->mesasDisponibles() : l->mesasNoDisponibles();
        for (const clipMesa* t : l->clipsShown()) {
            if (t->y() >= l->altoVentana() || t->y() + clipMesa::ALTO <= 0)
                continue;
            // Adding the scroll offset turns the tile's place in the window into a place in the
            // whole list. At y = -13 with an offset of 100 this is (87 + 5) / 87, so row 1; the 5
            // leaves a little slack for a tile just short of its row. floor keeps a negative place
            // at a negative row, which then expects no table.
            const int r = int(std::floor((t->y() + l->containerOffset() + 5) / 87));
            Mesa* esperada = r >= 0 && r < filas.size() ? filas.at(r) : nullptr;
            EXPECT_EQ(t->mesa(), esperada) << "tile at " << t->y();
            EXPECT_EQ(t->isVisible(), esperada != nullptr);
        }
    }
};

TEST_F(ListaMesasTest, firstPassLaysTilesOverTheWindowAndAScrollShowsTheNextRow)
{
    ContenedorMesas* l = lista(400);
    llenar(l, 10);
    l->init();
    // Five rows cover a window of 400: the fifth starts at 348, and a sixth would start at 435,
    // below the edge.
    EXPECT_EQ(posiciones(l), (QList<double>{0, 87, 174, 261, 348}));
    filasCorrectas(l);
    EXPECT_EQ(texto(l->clipsShown().first(), "campoNombre"), "m000");

    l->scrollPass(100);
    // Row 1 starts at 87, and 87 - 100 = -13. Row 0 has left the window, so the first tile in use
    // now belongs to the second table.
    EXPECT_EQ(l->clipsShown().first()->y(), -13);
    EXPECT_EQ(l->clipsShown().first()->mesa(), l->mesasDisponibles().at(1));
    filasCorrectas(l);
}

TEST_F(ListaMesasTest, nothingIsLaidOutBeforeInitWhateverWasFiled)
{
    ContenedorMesas* l = lista();
    llenar(l, 3);
    frame();
    EXPECT_TRUE(l->clipsShown().isEmpty());
    EXPECT_EQ(l->cells(), 0);
    l->init();
    EXPECT_EQ(l->clipsShown().size(), 5);
    filasCorrectas(l);
}

TEST_F(ListaMesasTest, fiveHundredTablesScrolledThroughNeverMakeATwentyFirstTile)
{
    ContenedorMesas* l = lista(400);
    llenar(l, 500);
    l->init();
    // The largest offset puts the end of the last row at the bottom of the window: 43500 - 400 =
    // 43100.
    const int maximo = 500 * 87 - 400;
    // The steps include both sides of a row boundary, 86 and 87, and long jumps in both
    // directions, where no tile can keep its old row.
    for (int o : {0, 50, 86, 87, 400, 1234, 5000, 20000, maximo, 9000, 10, 0, maximo, 0}) {
        l->scrollPass(o);
        EXPECT_LE(l->cells(), ContenedorMesas::MAX_TILES);
        filasCorrectas(l);
    }
    // The thumb's fraction drives the pass on the next frame.
    auto* barra = l->scrollbar();
    ASSERT_NE(barra, nullptr);
    // Dropping the thumb on the down arrow takes it past the end of its track, so the fraction is
    // at its largest and the offset must equal maximo.
    testkit::dragTo(testkit::requireView(l, "thumb"), testkit::centreOf(testkit::requireView(l, "down")));
    frame();
    EXPECT_EQ(l->containerOffset(), maximo);
    filasCorrectas(l);
    EXPECT_LE(l->cells(), ContenedorMesas::MAX_TILES);
}

TEST_F(ListaMesasTest, aStateChangeRefilesAtTheEndOfTheOtherTabAtOnce)
{
    ContenedorMesas* l = lista();
    llenar(l, 3);
    Mesa* llena = mesa("llena", 2);
    l->agregarMesa(llena);
    l->init();
    Mesa* m1 = MesasOnline::getById("m001");

    // The table is moved as the event is handled, and it joins the end of the other list. Going
    // back does not restore its old place: the first list then reads m000, m002, m001.
    cambiarEstado(m1, 2);
    EXPECT_EQ(l->mesasDisponibles(), (QList<Mesa*>{mesa("m000"), mesa("m002")}));
    EXPECT_EQ(l->mesasNoDisponibles(), (QList<Mesa*>{llena, m1}));
    // Redrawn without waiting for a frame.
    EXPECT_EQ(l->clipsShown().at(1)->mesa(), mesa("m002"));
    filasCorrectas(l);

    cambiarEstado(m1, 1);
    EXPECT_EQ(l->mesasDisponibles().last(), m1);
    EXPECT_EQ(l->mesasNoDisponibles(), QList<Mesa*>{llena});
    filasCorrectas(l);
}

TEST_F(ListaMesasTest, tabsShowTheOtherListFromItsTop)
{
    ContenedorMesas* l = lista();
    llenar(l, 12);
    Mesa* llena = mesa("zz llena", 3);
    l->agregarMesa(llena);
    l->init();
    // Leaves the first tab scrolled, so the offset of 0 after the click shows that changing tabs
    // resets it.
    l->scrollPass(300);

    testkit::click(testkit::requireView(l, "botonMesasLlenas"));
    frame();
    EXPECT_FALSE(l->mostrandoDisponibles());
    EXPECT_EQ(l->containerOffset(), 0);
    EXPECT_EQ(l->clipsShown().first()->mesa(), llena);
    filasCorrectas(l);
    // The chosen tab stays in its rollOver state, and the other returns to normal.
    EXPECT_EQ(testkit::stateOf(l, "botonMesasLlenas"), "rollOver");
    EXPECT_EQ(testkit::stateOf(l, "botonMesas"), "normal");

    testkit::click(testkit::requireView(l, "botonMesas"));
    frame();
    EXPECT_EQ(l->clipsShown().first()->mesa(), mesa("m000"));
    filasCorrectas(l);
}

TEST_F(ListaMesasTest, aRemovedTableLeavesItsRowAtTheNextFrame)
{
    ContenedorMesas* l = lista();
    llenar(l, 3);
    l->init();
    clipMesa* segunda = l->clipsShown().at(1);
    // Only the list changes here. The tile keeps its table until the frame's pass moves m002 up
    // into the second row and hides the third tile.
    l->mesaCerrada(mesa("m001"));
    EXPECT_EQ(segunda->mesa(), mesa("m001")); // not before the frame
    frame();
    EXPECT_EQ(segunda->mesa(), mesa("m002"));
    EXPECT_FALSE(l->clipsShown().at(2)->isVisible());
    filasCorrectas(l);
    // A table the list does not hold changes nothing.
    l->mesaCerrada(mesa("otra"));
    EXPECT_EQ(l->mesasDisponibles().size(), 2);
}

TEST_F(ListaMesasTest, aTableDeletedWithoutRemovalDropsOutAtTheNextPass)
{
    ContenedorMesas* l = lista();
    llenar(l, 2);
    l->init();
    // The registry gives up the table and the test deletes it without telling the list, which must
    // drop the entry by itself before it draws.
    delete MesasOnline::removeMesa("m000");
    frame();
    EXPECT_EQ(l->mesasDisponibles(), QList<Mesa*>{mesa("m001")});
    EXPECT_EQ(l->clipsShown().first()->mesa(), mesa("m001"));
}

TEST_F(ListaMesasTest, anEmptyRoomShowsNoTileAndAnInertScrollbar)
{
    ContenedorMesas* l = lista();
    l->init();
    frame();
    for (const clipMesa* t : l->clipsShown())
        EXPECT_FALSE(t->isVisible());
    EXPECT_DOUBLE_EQ(testkit::requireView(l, "thumb")->alpha(), 0.5);
    EXPECT_FALSE(testkit::requireView(l, "thumb")->mouseEnabled());
    // Six rows take 6 x 87 = 522, more than the window shows, so the scrollbar becomes active.
    llenar(l, 6);
    frame();
    EXPECT_DOUBLE_EQ(testkit::requireView(l, "thumb")->alpha(), 1.0);
}

TEST_F(ListaMesasTest, theWheelKeepsAShortListAtItsTop)
{
    ContenedorMesas* l = lista();
    llenar(l, 2);
    l->init();
    // Two rows take 174 and fit in the window, so there is nothing to scroll and the offset must
    // stay at 0 whatever the wheel asks for.
    stage->pointer().wheel(testkit::centreOf(testkit::requireView(l, "window")), -9);
    frame();
    EXPECT_EQ(l->containerOffset(), 0);
    EXPECT_EQ(posiciones(l).first(), 0);
}

TEST_F(ListaMesasTest, createButtonsAnnounceTheFormOnlyAwayFromATable)
{
    ContenedorMesas* l = lista();
    int avisos = 0;
    l->addEventListener(QString::fromLatin1(ContenedorMesas::EVENT_MOSTRAR_CREAR_MESA), l,
                        [&](const platform::Event&) { ++avisos; });
    testkit::click(testkit::requireView(l, "botonCrearMesa"));
    testkit::click(testkit::requireView(l, "botonCrearMesa2"));
    EXPECT_EQ(avisos, 2);
    // While the user plays, a click on the create button dispatches no event and the count stays
    // at 2; dejoDeJugar brings the buttons back.
    l->jugar();
    testkit::click(testkit::requireView(l, "botonCrearMesa"));
    EXPECT_EQ(avisos, 2);
    EXPECT_DOUBLE_EQ(testkit::requireView(l, "botonCrearMesa2")->alpha(), 0.5);
    l->dejoDeJugar();
    testkit::click(testkit::requireView(l, "botonCrearMesa2"));
    EXPECT_EQ(avisos, 3);
}

TEST_F(ListaMesasTest, labelsComeFromTheLanguage)
{
    ContenedorMesas* l = lista();
    EXPECT_EQ(texto(l, "botonMesas.etiqueta"), Idioma::getEtiqueta("mesasDisponibles"));
    EXPECT_EQ(texto(l, "botonMesasLlenas.etiqueta"), Idioma::getEtiqueta("mesasLlenas"));
    EXPECT_EQ(texto(l, "botonCrearMesa.etiqueta"), Idioma::getEtiqueta("crearMesa"));
    EXPECT_FALSE(Idioma::getEtiqueta("mesasLlenas").isEmpty());
    EXPECT_TRUE(fx.hostPage.wheelCaptured());
}

} // namespace
