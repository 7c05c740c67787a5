/*
 * Asks for the user's table colour and, once the answer comes, applies it to a window's background
 * and texts.
 */
#include "trickgame/king/UI/ColorMesaVentana.h"

#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "config/Usuario.h"
#include "platform/TextField.h"
#include "platform/View.h"

#include <QPointer>

void pedirColorMesa(platform::View* fondo, const QList<platform::TextField*>& textos)
{
    if (!fondo || !Usuario::configurado())
        return;
    // The answer may come after the window is gone, so the callback holds guarded pointers, one
    // for each text.
    QPointer<platform::View> f = fondo;
    QList<QPointer<platform::TextField>> t(textos.begin(), textos.end());
    Usuario::getMeta(QStringLiteral("mesa"), [f, t](const std::optional<QString>& valor) {
        // A colour the background has no state for changes nothing, texts included.
        if (!f || !valor || !f->hasState(*valor))
            return;
        f->gotoState(*valor);
        // The texts take the colour's ink, shaded on light colours.
        const TonosMesa tonos = PaletaUI::tonosMesa(*valor);
        // Judges the ink, not the background: lightness runs from 0 to 255, so white ink is shaded
        // and black ink loses its filters.
        const bool claro = tonos.texto.lightness() > 128;
        for (const QPointer<platform::TextField>& x : t) {
            if (!x)
                continue;
            x->setTextColor(tonos.texto);
            if (claro)
                TextoUI::sombrear(x);
            else
                x->clearFilters();
        }
    });
}
