// One hand of each variant against the scripted peer over loopback, played through the call
// panel and the dogs window as the user plays it.
#include "ClienteFixture.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/controles/CheckboxCustom.h"
#include "UI/mesa/CartaJuego.h"
#include "core/Juego.h"
#include "platform/TextField.h"
#include "truco/UI/ColumnaPuntos.h"
#include "truco/UI/ControlesTruco.h"
#include "truco/UI/IndicadorPuntos.h"
#include "truco/UI/LayoutParticularTruco.h"
#include "truco/UI/LayoutTrucoPA.h"
#include "truco/UI/TablaPuntosChica.h"
#include "truco/UI/TablaPuntosGrande.h"
#include "truco/UI/TrucoBaza.h"
#include "truco/UI/VentanaPerrosEchados.h"

namespace {

const QString YO = QString::fromLatin1(ClienteFixture::USUARIO);

class PanelE2E : public ClienteFixture {
protected:
    LayoutParticularTruco* area() const
    {
        return frame() ? qobject_cast<LayoutParticularTruco*>(frame()->layoutParticular()) : nullptr;
    }
    TrucoBaza* baza() const { return area() ? area()->trucoBaza() : nullptr; }
    ControlesTruco* panel() const { return baza() ? baza()->controles() : nullptr; }
    // The user, Beto and Dani against, Carla the partner, at the four-seat table "Norte 1".
    void sentarse(const QString& modo, const QString& params)
    {
        iniciarEnModo(modo);
        ASSERT_NO_FATAL_FAILURE(sentarseEnMesa("Norte 1", {"Beto", "Carla", "Dani"}, params));
        ASSERT_TRUE(spin([&] { return panel() != nullptr && area()->trucoDelegate() != nullptr; }));
        fx.scheduler.advance(1000); // the lobby page slides away
    }
    // The client has read what the peer sent, as its views show.
    bool leido(const std::function<bool()>& cond) { return spin(cond); }
};

} // namespace

TEST_F(PanelE2E, trucoArCallsTrucoAndAcceptsTheEnvido)
{
    sentarse("truco_ar", "0;30;1;1");
    peer->send("1004", {"203"});
    peer->send("1006", {YO, "O", "7", "B", "3", "E", "1"});
    peer->send("1017", {"1"});
    peer->send("1008", {"TC", "E", "T", "I"});
    ControlesTruco* c = panel();
    ASSERT_TRUE(leido([&] { return c->botonTruco()->mouseEnabled(); }));
    testkit::press(c->botonTruco());
    ASSERT_TRUE(llegoTexto("1010|T"));

    // The server's notice closes the panel; Beto answers with envido, the user accepts it.
    peer->send("1011", {YO, "T"});
    peer->send("1011", {"201", "E"});
    peer->send("1008", {"Q", "NQ", "RE", "FE"});
    ASSERT_TRUE(leido([&] { return c->getPromptActivo(); }));
    EXPECT_EQ(c->titulo()->text(), "Beto cantó Envido!");
    fx.scheduler.advance(600);
    testkit::press(c->botonQuiero());
    ASSERT_TRUE(llegoTexto("1010|Q"));

    peer->send("1011", {YO, "Q"});
    peer->send("1012", {"x", "2", "0", "y", "5", "0"});
    ColumnaPuntos* rivales = area()->tablaPuntosTruco()->equipo2();
    ASSERT_TRUE(leido([&] { return rivales->dibujando(); }));
    EXPECT_FALSE(c->getPromptActivo());
    fx.scheduler.advance(2000);
    EXPECT_EQ(rivales->cuadro(1)->valorActual(), 5);
    EXPECT_EQ(area()->tablaPuntosTruco()->equipo1()->cuadro(1)->valorActual(), 2);
}

TEST_F(PanelE2E, trucoUyThrowsTheDogsAndAnswersThemWhenTheyComeBack)
{
    sentarse("truco_uy", "0;30;1;1");
    peer->send("1004", {"203"});
    peer->send("1006", {YO, "O", "7", "B", "3", "E", "1"});
    peer->send("1007", {"C", "4"});
    peer->send("1008", {"EP", "I", "TC"});
    ControlesTruco* c = panel();
    ASSERT_TRUE(leido([&] { return c->botonEcharPerros()->mouseEnabled(); }));
    EXPECT_TRUE(c->botonEcharPerros()->isVisible());
    testkit::press(c->botonEcharPerros());
    ASSERT_TRUE(llegoTexto("1034|1|"));
    peer->send("1034", {YO, "1"});
    ASSERT_TRUE(leido([&] { return c->perrosEchados(); }));
    EXPECT_EQ(testkit::textOf(c->botonEcharPerros(), "etiqueta"), Idioma::getEtiqueta("cancelarPerros"));

    // The next hand Beto throws them at the user's side: the window asks, the user takes the
    // contraflor and not the truco.
    peer->send("1006", {YO, "O", "1", "B", "1", "E", "7"});
    peer->send("1034", {"201", "1"});
    peer->send("1035", {"CF"});
    ASSERT_TRUE(leido([&] { return area()->ventanaPerros() != nullptr; }));
    VentanaPerrosEchados* v = area()->ventanaPerros();
    EXPECT_EQ(v->texto1()->text(), Idioma::getAccion("deseaContraflorResto"));
    testkit::press(v->checkbox1());
    testkit::press(v->botonAceptar());
    ASSERT_TRUE(llegoTexto("1036|Q|NQ"));
    ASSERT_TRUE(llegoTexto("20|Norte 1|En Ley se quiere y se pasa."));
    ASSERT_TRUE(leido([&] { return area()->ventanaPerros() == nullptr; }));
}

TEST_F(PanelE2E, trucoPaPlaysTheManoDeOnceAndACoveredCard)
{
    sentarse("truco_pa", "0;30;0;0");
    peer->send("1004", {"203"});
    peer->send("1006", {YO, "C", "7", "T", "3", "P", "1"}); // the ace on top of the fan
    peer->send("1026", {});
    ControlesTruco* c = panel();
    ASSERT_TRUE(leido([&] { return c->getPromptActivo() && c->manoDeOnce(); }));
    EXPECT_EQ(c->titulo()->text(), Idioma::getEtiqueta("manoDeOnce"));
    EXPECT_FALSE(c->botonCantos()->isVisible() || c->botonCalcularPuntos()->isVisible());
    fx.scheduler.advance(3000); // the deal and the fan
    testkit::press(c->botonQuiero());
    ASSERT_TRUE(llegoTexto("1027|1"));
    EXPECT_FALSE(c->getPromptActivo());

    peer->send("1008", {"CC", "TC"});
    CartaJuego* as = baza()->getCarta(Carta("1", "P"));
    ASSERT_NE(as, nullptr);
    ASSERT_TRUE(leido([&] { return c->botonCartaTapada()->mouseEnabled(); }));
    testkit::press(c->botonCartaTapada());
    EXPECT_TRUE(c->isCartaTapada());
    ASSERT_TRUE(leido([&] { return as->hasEventListener(platform::ViewEvents::MOUSE_DOWN); }));
    testkit::press(as);
    ASSERT_TRUE(llegoTexto("1010|CC|P|1"));
    EXPECT_FALSE(c->isCartaTapada()); // the play releases the toggle

    peer->send("1012", {"x", "3", "1", "y", "0", "0"});
    auto* pa = qobject_cast<LayoutTrucoPA*>(area());
    ASSERT_NE(pa, nullptr);
    TablaPuntosChica* contador = pa->tablaPuntosSimple();
    ASSERT_NE(contador, nullptr);
    ASSERT_TRUE(leido([&] { return contador->valorAlcanzar1() == 4; }));
    fx.scheduler.advance(500);
    EXPECT_EQ(contador->puntosEquipo1()->text(), "4");
}
