// A Burako table with the real frame, table area and own hand, the dealer on a fake link: every
// card is a tile, the hand uses the tile sizes and the violet selection, the dead-hand markers are
// tiles shown from the set-up on, and the hand plays the tile sounds.
#include "../MesaRumyReal.h"
#include "FakeLink.h"
#include "FakeServices.h"
#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "ReinicioCliente.h"
#include "UI/Idioma.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/FichaBurako.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "ViewHelpers.h"
#include "config/Configuracion.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "core/RaizJuego.h"
#include "model/registry/JugadoresOnline.h"
#include "platform/QtAssets.h"
#include "platform/Tween.h"
#include "rumy/RumyDealer.h"
#include "rumy/burako/BurakoBaza.h"
#include "rumy/burako/BurakoFactory.h"
#include "rumy/burako/BurakoMesaRules.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class BurakoMesa : public MesaRumyReal<BurakoFactory> {
protected:
    BurakoMesa() : MesaRumyReal(QStringLiteral("burako")) {}
};

bool esFicha(const platform::View* v)
{
    return dynamic_cast<const FichaBurako*>(v) != nullptr;
}

} // namespace

TEST_F(BurakoMesa, theTableIsMadeOfTilesAndTheMarkersShowBeforeAnyReentry)
{
    sentados();
    auto* b = dynamic_cast<BurakoBaza*>(baza());
    ASSERT_NE(b, nullptr);
    ASSERT_NE(dynamic_cast<BurakoMesaRules*>(b->rumyRules()), nullptr);
    EXPECT_EQ(b->ANCHO_CARTA_JUEGO, 27);
    EXPECT_EQ(b->ALTO_CARTA_JUEGO, 55);
    EXPECT_EQ(b->ANCHO_CARTA, 55);
    EXPECT_EQ(b->ALTO_CARTA, 106);
    EXPECT_EQ(b->COLOR_CARTA_SELECCIONADA, QColor(0x58, 0x16, 0x7D));
    EXPECT_DOUBLE_EQ(b->AMOUNT_SOMBRA_CARTA_DESENFOQUE, 0.55);
    EXPECT_DOUBLE_EQ(b->AMOUNT_COLOR_CARTA_SELECCIONADA, 0.5);
    EXPECT_EQ(b->botonOrdenarColor()->currentState(), "mburako");
    EXPECT_EQ(b->botonOrdenarNumero()->currentState(), "mburako");
    EXPECT_EQ(area()->findDescendant(QStringLiteral("graficoMazo"))->currentState(), "mburako");
    EXPECT_EQ(b->rumyRules()->distanciaEntreCartasPozo(), 20);

    // The artwork's two markers are tiles, shown, in their place; the added two start hidden.
    for (const char* nombre : {"cartaMuerto1", "cartaMuerto2"}) {
        auto* m = b->findDescendant(QLatin1String(nombre));
        ASSERT_NE(m, nullptr) << nombre;
        EXPECT_TRUE(esFicha(m)) << nombre;
        EXPECT_TRUE(m->isVisibleTo(b)) << nombre;
        EXPECT_DOUBLE_EQ(m->scaleX(), 0.6) << nombre;
        int mismos = 0;
        for (platform::View* hijo : b->childViews())
            mismos += hijo->name() == QLatin1String(nombre);
        EXPECT_EQ(mismos, 1) << nombre;
    }
    EXPECT_DOUBLE_EQ(b->findDescendant(QStringLiteral("cartaMuerto1"))->rotationDeg(), -4);
    EXPECT_DOUBLE_EQ(b->findDescendant(QStringLiteral("cartaMuerto2"))->rotationDeg(), 6);
    EXPECT_FALSE(b->findDescendant(QStringLiteral("cartaMuerto3"))->isVisibleTo(b));
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(esFicha(b->cartaMuerto(n))) << n;
    EXPECT_NEAR(b->cartaPozo()->width(), 48 * 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(b->fondoPozo()->width(), 27);
    EXPECT_DOUBLE_EQ(b->fondoPozo()->height(), 55);

    // A second set-up (the next table) keeps one tile per marker and still shows them.
    b->componenteCreado();
    EXPECT_TRUE(esFicha(b->findDescendant(QStringLiteral("cartaMuerto1"))));
    EXPECT_TRUE(b->findDescendant(QStringLiteral("cartaMuerto1"))->isVisibleTo(b));

    // Dealt cards are tiles in the hand.
    llega("1006", {"P", "5", "0", "C", "4", "0", "J", "0", "0"});
    fx.scheduler.advance(5000);
    ASSERT_EQ(b->listaCartasMano.size(), 3);
    for (const auto& c : b->listaCartasMano)
        EXPECT_TRUE(esFicha(c));
}

TEST_F(BurakoMesa, deadHandsPlayTheTileSounds)
{
    sentados();
    Configuracion::setSONIDO_ON(true);
    fx.sound.clear();
    baza()->usuarioRobaMuerto({Carta("5", "P", "0"), Carta("6", "P", "0")});
    EXPECT_TRUE(fx.sound.attempts().contains(baza()->getSonido(7)));
    EXPECT_EQ(baza()->getSonido(7), "reparteFicha2");
    fx.sound.clear();
    baza()->jugadorRobaMuerto(JugadoresOnline::getById(QStringLiteral("201")));
    EXPECT_TRUE(fx.sound.attempts().contains(baza()->getSonido(6)));
    EXPECT_FALSE(fx.sound.attempts().contains(baza()->getSonido(7)));
}

TEST_F(BurakoMesa, aHandDrawsItsTilesAndTintsTheSelectedOneViolet)
{
    sentados();
    llega("1006", {"T", "7", "0", "C", "4", "0", "D", "9", "0", "P", "12", "0"});
    fx.scheduler.advance(5000);
    BazaPropiaParticularJuego* b = baza();
    ASSERT_EQ(b->listaCartasMano.size(), 4);
    for (const auto& c : b->listaCartasMano)
        platform::Tween::killTweensOf(c);
    CartaJuego* sel = b->getCarta(Carta("7", "T", "0"));
    CartaJuego* otra = b->getCarta(Carta("4", "C", "0"));
    ASSERT_NE(sel, nullptr);
    ASSERT_NE(otra, nullptr);
    b->clickCarta(sel);
    ASSERT_TRUE(sel->seleccionada());

    const auto violeta = [](QRgb p) {
        const QColor c(p);
        return qAlpha(p) > 200 && c.blue() > c.green() + 25 && c.red() > c.green() + 10;
    };
    const auto marfil = [](QRgb p) {
        const QColor c(p);
        return qAlpha(p) > 200 && c.red() > 215 && c.green() > 205 && c.blue() > 180;
    };
    for (qreal dpr : {1.0, 2.0}) {
        const QImage s = testkit::render(sel, 1.0, dpr);
        const QImage o = testkit::render(otra, 1.0, dpr);
        ASSERT_FALSE(s.isNull());
        // A tile: mostly its ivory face, and the tile's proportions.
        EXPECT_GT(testkit::fractionOf(o, marfil), 0.4) << dpr;
        EXPECT_NEAR(double(o.width()) / o.height(), 55.0 / 106.0, 0.08) << dpr;
        // The selected tile is violet over most of its face; the other has none of it.
        EXPECT_GT(testkit::fractionOf(s, violeta), 0.4) << dpr;
        EXPECT_LT(testkit::fractionOf(o, violeta), 0.05) << dpr;
    }
    b->clickCarta(sel);
    EXPECT_LT(testkit::fractionOf(testkit::render(sel), violeta), 0.05);
}

TEST_F(BurakoMesa, everyTilesNumberShowsInThePartTheNextTileOfTheHandLeavesUncovered)
{
    sentados();
    // Two-digit numbers of every colour but black, whose ink tells them from the ivory face.
    llega("1006", {"C", "10", "0", "D", "11", "0", "T", "12", "0", "C", "13", "0", "D", "12", "0"});
    fx.scheduler.advance(5000);
    BazaPropiaParticularJuego* b = baza();
    ASSERT_EQ(b->listaCartasMano.size(), 5);
    const auto tinta = [](QRgb p) {
        const QColor c(p);
        return qAlpha(p) > 200 && c.saturation() > 120 && c.value() > 80;
    };
    for (const auto& c : b->listaCartasMano) {
        platform::Tween::killTweensOf(c);
        ASSERT_DOUBLE_EQ(c->width(), b->ANCHO_CARTA);
        for (qreal dpr : {1.0, 2.0}) {
            const QImage img = testkit::render(c, 1.0, dpr);
            // The next tile of the row starts this far along: the number's top band must show.
            const int tapa = int(img.width() * double(b->DISTANCIA_CARTAS()) / b->ANCHO_CARTA);
            const QRect arriba(0, 0, img.width(), img.height() * 2 / 5);
            EXPECT_GT(testkit::fractionOf(img, tinta, QRect(0, 0, tapa, arriba.height())), 0.02)
                << c->valor().toStdString() << " at " << dpr;
            EXPECT_EQ(testkit::fractionOf(img, tinta, QRect(tapa, 0, img.width() - tapa, arriba.height())),
                      0.0)
                << c->valor().toStdString() << " at " << dpr;
        }
    }
}

TEST_F(BurakoMesa, theOpponentsDataButtonOpensHisCardOnTop)
{
    sentados();
    llegaRegistro("201", "Ruiz");
    fx.scheduler.advance(2000);
    laTarjetaDelPuestoAbreEncimaYCierra(frame()->getPuestoJugador(JugadoresOnline::getById("201")),
                                        "Beto Ruiz");
}
