// Gin Rummy's upcard offer and table, and the three Chinchón modes with their notice, on real
// tables over a fake link.
#include "../MesaConga.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaEspanolaB.h"
#include "UI/mesa/CartaFrancesa.h"
#include "UI/mesa/GloboDialogo.h"
#include "UI/mesa/MesaRedonda.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/chinchon/ChinchonARFactory.h"
#include "conga/chinchon/ChinchonFactory.h"
#include "conga/chinchon/UI/AvisoChinchon.h"
#include "conga/chinchon/UI/ChinchonLayout.h"
#include "conga/ginrummy/GinRummyDealer.h"
#include "conga/ginrummy/GinRummyFactory.h"
#include "conga/ginrummy/GinRummyRules.h"
#include "conga/ginrummy/GinRummyScene.h"
#include "conga/ginrummy/UI/GinRummyClipMesa.h"
#include "core/mesa/MesaRules.h"
#include "model/Mesa.h"
#include "platform/TextField.h"

namespace {

// Plays the upcard offer on a seated gin table, times the Chinchón notice, and checks which parts
// the Gin Rummy and Chinchón factories build. The fixture tests get their table from the shared
// base and drive it with server messages or direct calls on the area. The plain tests set up fake
// services, reset and configure the client, and register a factory before they ask the static
// Factory calls for parts. That registration and the client settings are shared state, so these
// tests reset the client again at the end.
class GinMesa : public MesaCongaReal<GinRummyFactory, GinRummyDealer> {
protected:
    GinMesa() : MesaCongaReal(QStringLiteral("ginrummy")) {}
    void SetUp() override
    {
        MesaCongaReal::SetUp();
        sentados(2);
        reparto(QStringLiteral("P1 P2 P3 C7 C8 C9 T11 T12 T13 D5"));
    }
    // A dash stands for no visible balloon, which keeps that case apart from a balloon with empty
    // text.
    QString globo(int puesto) const
    {
        GloboDialogo* g = frame()->globoDialogo(puesto);
        return g && g->isVisible() ? g->texto()->text().trimmed() : QStringLiteral("-");
    }
};

template <class Fabrica> class ChinchonMesa : public MesaCongaReal<Fabrica> {
protected:
    // The base depends on Fabrica, so its name needs the template arguments here, unlike in
    // GinMesa.
    ChinchonMesa() : MesaCongaReal<Fabrica>(QStringLiteral("chinchon")) {}
};

// Counts by type among the area's direct children, since several notices can be up at once and a
// search by name gives a single view.
int avisos(const platform::View* area)
{
    int n = 0;
    for (platform::View* v : area->childViews())
        n += dynamic_cast<AvisoChinchon*>(v) != nullptr;
    return n;
}

} // namespace

TEST_F(GinMesa, theOfferTakesOneAnswerAndTheNoticeClosesIt)
{
    EXPECT_TRUE(dynamic_cast<CartaFrancesa*>(baza()->listaCartasMano.first().data()));
    EXPECT_FALSE(area()->datosConga()->isVisible());
    // Code 1048 without arguments opens the offer; with a player and an answer it is the notice
    // that closes it.
    llega("1048");
    ASSERT_TRUE(mazo()->botonRobar()->isVisible());
    ASSERT_TRUE(mazo()->botonPasar()->isVisible());
    testkit::click(mazo()->botonRobar());
    // The second click must add nothing to the sent list although the pass button is still
    // visible: the first answer blocks the other, not the hiding of the buttons.
    testkit::click(mazo()->botonPasar());
    EXPECT_EQ(link->sent(), QStringList{"1048|1"});
    // The buttons stay until the answer's notice.
    EXPECT_TRUE(mazo()->botonRobar()->isVisible());
    llega("1048", {YO, "1"});
    EXPECT_EQ(globo(1), Idioma::getEtiqueta("acepto"));
    EXPECT_FALSE(mazo()->botonRobar()->isVisible());
    EXPECT_FALSE(mazo()->botonPasar()->isVisible());

    // The next offer, passed.
    link->clearSent();
    // A new offer has to lift that block, or this pass would never be sent.
    llega("1048");
    testkit::click(mazo()->botonPasar());
    EXPECT_EQ(link->sent(), QStringList{"1048|0"});
}

TEST_F(GinMesa, anyAnswerButOneIsAPass)
{
    // A zero, a word and a missing answer all read as a pass; the last row also shows that a
    // notice with one field is handled.
    for (const QStringList& args : {QStringList{"201", "0"}, QStringList{"201", "si"}, QStringList{"201"}}) {
        llega("1048", args);
        EXPECT_EQ(globo(2), Idioma::getEtiqueta("paso")) << args.join(u'|').toStdString();
    }
    llega("1048", {"201", "1"});
    EXPECT_EQ(globo(2), Idioma::getEtiqueta("acepto"));
    // An answer without a player shows nothing and breaks nothing.
    llega("1048", {"", "1"});
}

// A plain test rather than a fixture, because each row needs its own factory and a client
// configured for its mode.
TEST(ChinchonModos, theThreeModesShowTheSameSpanishTableWithTheirOwnNotice)
{
    const struct {
        const char* modo;
        // A function instead of a ready factory, since registering takes ownership and each row
        // must hand over a new one.
        std::function<std::unique_ptr<Factory>()> fabrica;
    } casos[] = {
        {"chinchon", [] { return std::make_unique<ChinchonFactory>(); }},
        {"chinchon_es", [] { return std::make_unique<ChinchonFactory>(); }},
        {"chinchon_ar", [] { return std::make_unique<ChinchonARFactory>(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        // Declared first in the row and so destroyed last: the area and the card made below go
        // while the fake services still exist.
        testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
        testkit::reiniciarCliente();
        testkit::configurarCliente({{"idJugadorWeb", "100"},
                                    {"nickWeb", "Yo"},
                                    {"passwordWeb", "x"},
                                    {"modalidadWeb", QString::fromLatin1(c.modo)}});
        Factory::registerFactory(c.fabrica());
        std::unique_ptr<platform::View> area(Factory::crearLayoutParticular());
        auto* chinchon = dynamic_cast<ChinchonLayout*>(area.get());
        ASSERT_TRUE(chinchon);
        std::unique_ptr<CartaJuego> carta(Factory::crearCartaJuego());
        EXPECT_TRUE(dynamic_cast<CartaEspanolaB*>(carta.get()));
        testkit::reiniciarCliente();
    }
}

using ChinchonTest = ChinchonMesa<ChinchonFactory>;

TEST_F(ChinchonTest, eachNoticeLeavesThreeSecondsAfterItStarted)
{
    sentados(2);
    // The round table may stay visible as long as it is fully transparent; both count as not
    // shown.
    EXPECT_TRUE(!area()->mesaRedonda()->isVisible() || area()->mesaRedonda()->alpha() == 0);
    Jugador* beto = JugadoresOnline::getById("201");
    area()->avisoConga(beto);
    EXPECT_EQ(frame()->texto()->text(), "Beto Ruiz" + Idioma::getEtiqueta("hizoChinchon"));
    auto* aviso = area()->findDescendant(QStringLiteral("avisoChinchon"));
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->pos(), QPointF(19, 30));
    EXPECT_NEAR(aviso->width(), 370, 0.5);
    EXPECT_NEAR(aviso->height(), 380, 0.5);
    advance(1500);
    // The same player again, halfway through the first notice: it must add a second one and not
    // restart the first one's time. The notices start at 0 and 1500 ms, so two stand at 1500, one
    // at 3000 and none at 4500.
    area()->avisoConga(beto);
    EXPECT_EQ(avisos(area()), 2);
    advance(1500);
    EXPECT_EQ(avisos(area()), 1);
    advance(1500);
    EXPECT_EQ(avisos(area()), 0);
    // Carries out pending deleteLater calls now; the further second then shows whether anything
    // scheduled still reaches a deleted notice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    advance(1000);
}

TEST(GinRummyFabrica, makesItsOwnRulesDealerSceneAndTileWithFrenchCards)
{
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    testkit::reiniciarCliente();
    testkit::configurarCliente(
        {{"idJugadorWeb", "100"}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}, {"modalidadWeb", "ginrummy"}});
    Factory::registerFactory(std::make_unique<GinRummyFactory>());
    // Comes after the factory is registered, and the rules in force must then be gin rummy's.
    MesaRules::registerDefault();
    EXPECT_TRUE(dynamic_cast<GinRummyRules*>(&MesaRules::instance()));
    // The returned temporary lives until the end of the full expression, so the pointer from get()
    // is still valid for the cast.
    EXPECT_TRUE(dynamic_cast<GinRummyDealer*>(Factory::crearNetDealer().get()));
    Mesa mesa(QStringLiteral("g"));
    mesa.setMaxJugadores(2);
    EXPECT_TRUE(dynamic_cast<GinRummyScene*>(Factory::crearMesaScene(&mesa).get()));
    std::unique_ptr<CartaJuego> carta(Factory::crearCartaJuego());
    EXPECT_TRUE(dynamic_cast<CartaFrancesa*>(carta.get()));
    // The tile: the padlock under the versus caption, between the two seats.
    std::unique_ptr<clipMesa> tile(Factory::crearClipMesa());
    ASSERT_TRUE(dynamic_cast<GinRummyClipMesa*>(tile.get()));
    // The tile reads the table in setup, so the parameters and the number of players are set
    // before it.
    mesa.setParamsTexto(QStringLiteral("0;100"));
    tile->setup(&mesa);
    platform::View* vs = tile->child(QStringLiteral("etiquetaVs"));
    platform::View* candado = tile->child(QStringLiteral("candado"));
    ASSERT_TRUE(vs && candado);
    // Compares centres, x plus half the width, because the padlock and the caption need not be
    // equally wide; half a pixel is allowed for rounding.
    EXPECT_NEAR(candado->x() + candado->width() / 2, vs->x() + vs->width() / 2, 0.5);
    EXPECT_GT(candado->y(), vs->y());
    // Passes when the tile has no such child as well as when the child is hidden.
    EXPECT_FALSE(tile->child(QStringLiteral("datosConga")) &&
                 tile->child(QStringLiteral("datosConga"))->isVisible());
    // The tile goes first, while the table it was set up with and the client state are still
    // there.
    tile.reset();
    testkit::reiniciarCliente();
}
