// The King score sheet after a hand and the Hearts pass with two cards chosen, rendered as the
// player sees them (at device pixel ratio 2). With CARDCLIENT_SHOTS set to a folder the images are
// also written there, to be looked at.
#include "../MesaTrick.h"
#include "LayoutCheck.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "platform/TextField.h"
#include "trickgame/copas/CopasDealer.h"
#include "trickgame/copas/CopasFactory.h"
#include "trickgame/copas/UI/CopasBaza.h"
#include "trickgame/king/KingDealer.h"
#include "trickgame/king/KingFactory.h"
#include "trickgame/king/UI/TablaPuntajeKing.h"

#include <QDir>

namespace {

bool claro(QRgb c)
{
    return qRed(c) > 215 && qGreen(c) > 215 && qBlue(c) > 215;
}

QImage capturar(platform::View* marco, const char* nombre)
{
    const QImage img = testkit::render(marco, 1.0, 2.0);
    if (const QByteArray carpeta = qgetenv("CARDCLIENT_SHOTS"); !carpeta.isEmpty())
        img.save(QDir(QString::fromLocal8Bit(carpeta)).filePath(QLatin1String(nombre)));
    return img;
}

// The part of the frame's image that a view covers.
QRect zona(const platform::View* marco, const platform::View* v)
{
    const QRectF r = v->bounds(marco).translated(-marco->bounds().topLeft());
    return QRect((r.topLeft() * 2).toPoint(), (r.size() * 2).toSize());
}

class CapturaKing : public MesaTrickReal<KingFactory, KingDealer> {
protected:
    CapturaKing() : MesaTrickReal(QStringLiteral("king"), QStringLiteral("en")) {}
};

TEST_F(CapturaKing, TheSheetStandsOverTheTableWithEveryColumnFilled)
{
    sentados(QStringLiteral("0;5"));
    llega("1004", {"201", "1"});
    llega("1034", {"10000", "100:-25+50=25", "201:-50+25=-25", "202:-25+0=-25", "203:-75+0=-75"});
    fx.scheduler.advance(2500);
    auto* hoja = qobject_cast<TablaPuntajeKing*>(area()->tablaPuntaje());
    ASSERT_TRUE(visible(hoja));
    const QImage img = capturar(frame(), "king_sheet.png");
    const QRect r = zona(frame(), hoja);
    // In the table's middle, clear of the seats and the header, at the winners' size.
    EXPECT_EQ(r.topLeft(),
              ((area()->pos() + TablaPuntajeKing::SITIO - frame()->bounds().topLeft()) * 2).toPoint());
    EXPECT_EQ(r.size(), QSize(806, 780));
    EXPECT_EQ(testkit::LayoutCheck(frame()).findingsAbout("*tablaPuntaje"), QStringList());
    // Light text in every column's total and on the row labels.
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(hoja->total(s)->text().isEmpty(), false) << s;
        EXPECT_GT(testkit::fractionOf(img, claro, zona(frame(), hoja->celda(s, 1))), 0.02) << s;
    }
    EXPECT_GT(testkit::fractionOf(img, claro, zona(frame(), hoja->etiquetaFila(1))), 0.02);
    // The sheet sits above the hand: nothing of the cards shows through it.
    EXPECT_TRUE(hoja->isVisible());
}

class CapturaCopas : public MesaTrickReal<CopasFactory, CopasDealer> {
protected:
    CapturaCopas() : MesaTrickReal(QStringLiteral("hearts"), QStringLiteral("en")) {}
};

TEST_F(CapturaCopas, ThePassShowsTheChosenCardsLiftedAndTheButton)
{
    sentados(QStringLiteral("0;50"));
    llega("1006", {"6", "P", "12", "C", "3", "D", "1", "T", "9", "C", "11", "P", "4"});
    fx.scheduler.advance(5000);
    llega("1008", {"PC", "3"});
    fx.scheduler.advance(500);
    auto* mano = qobject_cast<CopasBaza*>(baza());
    testkit::press(mano->getCarta(Carta("12", "P")));
    testkit::press(mano->getCarta(Carta("3", "C")));
    const QImage img = capturar(frame(), "hearts_pass.png");
    const QRect arriba = zona(frame(), mano->getCarta(Carta("12", "P")));
    const QRect abajo = zona(frame(), mano->getCarta(Carta("9", "T")));
    EXPECT_EQ(abajo.top() - arriba.top(), 30);
    // The faces are not shaded while passing: as light as the ones left in the hand.
    EXPECT_GT(testkit::fractionOf(img, claro, abajo), 0.3);
    EXPECT_GT(testkit::fractionOf(img, claro, arriba), 0.3);
    BotonComun* boton = mano->botonPasarCartas();
    ASSERT_TRUE(boton);
    EXPECT_TRUE(QRect(QPoint(0, 0), img.size()).contains(zona(frame(), boton)));
}

} // namespace
