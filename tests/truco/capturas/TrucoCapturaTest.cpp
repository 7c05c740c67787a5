// The table mid-trick as a player sees it, rendered at device pixel ratio 2: the fan, the played
// cards face up and the covered one, the deck with its muestra and a call balloon are drawn where
// they stand, above the cloth.
#include "../MesaTrucoReal.h"
#include "UI/mesa/GloboDialogo.h"
#include "platform/Stage.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoFactory.h"
#include "truco/UI/MazoMuestra.h"

#include <QDir>

namespace {

class TrucoCaptura : public MesaTrucoReal<TrucoFactory, TrucoDealer> {
protected:
    TrucoCaptura() : MesaTrucoReal(QStringLiteral("truco_ar")) {}

    // The pixels of a view's stage bounds in an image of the whole shell at ratio 2.
    static QRect pixeles(const platform::View* v, const QPointF& origen)
    {
        const QRectF r = v->stageBounds().translated(-origen);
        return QRectF(r.topLeft() * 2, r.bottomRight() * 2).toAlignedRect();
    }
};

// Not the cloth nor the dark frame around it: a card's face, even dimmed while not playable, or
// its back's red.
bool deCarta(QRgb c)
{
    const bool blanca = qRed(c) > 130 && qGreen(c) > 130 && qBlue(c) > 130;
    const bool dorso = qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
    return blanca || dorso;
}

} // namespace

TEST_F(TrucoCaptura, midTrickEveryCardAndTheBalloonShow)
{
    sentados(4);
    llega("1004", {USUARIO});
    llega("1006", {USUARIO, "E", "1", "C", "7", "B", "3"});
    llega("1007", {"C", "4"});
    fx.scheduler.advance(3000);
    llega("1011", {id(1), "E"});
    llega("1011", {id(1), "TC", "O", "10"});
    llega("1011", {id(2), "CC", "C", "12"});
    llega("1011", {id(3), "TC", "E", "4"});
    fx.scheduler.advance(TrucoBaza::ANIM_MESA_MS);

    platform::View* todo = raiz->shell;
    const QImage img = testkit::render(todo, 1.0, 2.0);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), qRound(todo->stageBounds().width() * 2));
    if (!qEnvironmentVariableIsEmpty("TRUCO_CAPTURA"))
        img.save(qEnvironmentVariable("TRUCO_CAPTURA"));
    const QPointF origen = todo->stageBounds().topLeft();

    // The three table cards, the covered one with its back, and the hand's three in the fan.
    ASSERT_EQ(baza()->cartasMesa().size(), 3);
    for (CartaJuego* c : baza()->cartasMesa())
        EXPECT_GT(testkit::fractionOf(img, deCarta, pixeles(c, origen)), 0.5) << qPrintable(c->name());
    for (const auto& c : baza()->listaCartasMano)
        EXPECT_GT(testkit::fractionOf(img, deCarta, pixeles(c, origen)), 0.3);
    ASSERT_NE(baza()->mazoMuestra(), nullptr);
    EXPECT_GT(testkit::fractionOf(img, deCarta, pixeles(baza()->mazoMuestra(), origen)), 0.3);
    // Beto's envido balloon is up, over the table.
    GloboDialogo* globo = frame()->globoDialogo(3);
    ASSERT_TRUE(globo->isVisible());
    EXPECT_GT(testkit::fractionOf(img, deCarta, pixeles(globo->fondo(), origen)), 0.5);
}
