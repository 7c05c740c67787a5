/*
 * Builds a two-frame button whose art is drawn once per state and whose label sits on the button
 * itself, so one text serves both frames. The constructor leaves it on the normal frame; the
 * pointer listeners that switch frames exist only when asked for, and otherwise the owner must
 * call gotoState.
 */
#include "UI/lobby/BotonJugarAhora3.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <QPainter>

BotonJugarAhora3::BotonJugarAhora3(const QString& name, int jugadores, bool sigueAlPuntero,
                                   platform::View* parent)
    : platform::View(name, parent), jugadores_(jugadores)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::estado(
        this, QString::fromLatin1(NORMAL), caja, QStringLiteral("BotonJugarAhora.normal"),
        [caja](QPainter& p) { DibujoUI::cara(p, caja, EstiloBoton::Secundario, VisualBoton::Normal); });
    ArteUI::estado(
        this, QString::fromLatin1(ROLL_OVER), caja, QStringLiteral("BotonJugarAhora.over"),
        [caja](QPainter& p) { DibujoUI::cara(p, caja, EstiloBoton::Principal, VisualBoton::Encima); });
    TextoUI::Formato f;
    f.tamanio = 13;
    f.negrita = true;
    f.sombra = true;
    f.alineacion = Qt::AlignHCenter;
    // The text box is 96 by 31 inside the 100 by 34 face: 2 off each side and 3 off the bottom.
    TextoUI::crear(QStringLiteral("etiqueta"), this, caja.adjusted(2, 0, -2, -3), f);
    gotoState(QString::fromLatin1(NORMAL));
    setMouseChildren(false);
    setHandCursor(true);
    if (sigueAlPuntero) {
        addEventListener(platform::ViewEvents::ROLL_OVER, this,
                         [this](const platform::Event&) { gotoState(QString::fromLatin1(ROLL_OVER)); });
        addEventListener(platform::ViewEvents::ROLL_OUT, this,
                         [this](const platform::Event&) { gotoState(QString::fromLatin1(NORMAL)); });
    }
}

void BotonJugarAhora3::etiquetar(const QString& texto)
{
    // Found by the name given in the constructor; the two strings must stay equal or the text is
    // silently dropped.
    if (auto* t = child<platform::TextField>(QStringLiteral("etiqueta")))
        t->setText(texto);
}
