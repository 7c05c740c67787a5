/*
 * Adapts the trick-game table area to Hearts. The constructor gives the heart backdrop its
 * painting, and componenteCreado later shows it and puts it in its place in the stack. Setup moves
 * the frame's two message texts, and event clips are added as children and started at once.
 */
#include "trickgame/copas/UI/CopasLayout.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MesaRedonda.h"
#include "platform/SuitPaths.h"
#include "platform/TextField.h"
#include "trickgame/AnimacionEventoCopas.h"
#include "trickgame/copas/CopasMesaScene.h"
#include "trickgame/copas/UI/CopasBaza.h"

#include <QPainter>

namespace {

constexpr double LADO_CORAZON = 160;

void pintarCorazon(QPainter& p, const QRectF& caja)
{
    // In a box of 160 by 160 the insets leave 136 by 136 for the heart. An alpha of 60 out of 255,
    // about 24%, lets the felt show through.
    p.fillPath(platform::SuitPaths::heart(caja.adjusted(12, 14, -12, -10)), QColor(0x9E, 0x10, 0x24, 60));
}

} // namespace

CopasLayout::CopasLayout(platform::View* parent) : LayoutParticularTrickGame(parent)
{
    if (platform::View* corazon = child(QStringLiteral("corazonFondo")))
        marcaDeFondo(corazon, LADO_CORAZON, QStringLiteral("CopasLayout/corazonFondo"), pintarCorazon);
}

CopasBaza* CopasLayout::copasBaza() const
{
    return qobject_cast<CopasBaza*>(bazaPropia());
}

void CopasLayout::limpiarMesa()
{
    LayoutParticularTrickGame::limpiarMesa();
    // Harmless when the hand has already removed its button, since the second call finds none.
    if (CopasBaza* mano = copasBaza())
        mano->sacarBotonPasar();
}

void CopasLayout::setUp(Mesa* mesa)
{
    LayoutParticularTrickGame::setUp(mesa);
    // Both texts belong to the frame rather than to this area, so without a frame there is nothing
    // to move.
    if (LayoutJuegoGral* marco = layoutGral()) {
        if (platform::TextField* t = marco->texto())
            t->setY(Y_TEXTO);
        if (platform::TextField* d = marco->detalles())
            d->setY(Y_DETALLES);
    }
}

void CopasLayout::componenteCreado()
{
    LayoutParticularTrickGame::componenteCreado();
    if (platform::View* boton = child(QStringLiteral("botonVerPuntos")))
        boton->setVisible(false);
    // At the back of the area, just over the table's felt so that it shows on it.
    if (platform::View* corazon = child(QStringLiteral("corazonFondo"))) {
        corazon->setVisible(true);
        platform::View* felpa = mesaRedonda();
        // With the felt at index 0 the heart goes to 1; without a felt it goes to the very back.
        addChildAt(corazon, felpa ? childIndex(felpa) + 1 : 0);
    }
}

void CopasLayout::reproducir(AnimacionEventoCopas* clip)
{
    // Added before it is started, so the clip is already part of the area when it begins to play.
    addChild(clip);
    clip->play();
}
