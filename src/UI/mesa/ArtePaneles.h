#pragma once

#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace platform {
class TextField;
class View;
} // namespace platform

// The drawings the end panels, the confirmation window and the gift panel share: a background
// with one state per table colour, the level flag, the coin bag, the crown and the texts on
// them. Everything is our own art, cached per size and density.
class ArtePaneles {
public:
    // The child "fondo" of `padre`: a panel in `caja` with one named state per table colour.
    static platform::View* fondo(platform::View* padre, const QRectF& caja, const QString& clave);
    // Shows the user's table colour ("mesa", "verde" until known) when the background has a
    // state of that name, and colours `textos` for it. Returns the shades shown.
    static TonosMesa aplicarColorMesa(platform::View* fondo, const QList<platform::TextField*>& textos = {});
    // The level flag: one state per level letter "E" to "A".
    static platform::View* banderaNivel(platform::View* padre, const QPointF& en);
    // The user's level letter on the flag; a letter without a state leaves it as it was.
    static void aplicarNivel(platform::View* bandera);
    static platform::View* bolsaMonedas(platform::View* padre, const QRectF& caja);
    static platform::View* monedas(const QString& nombre, platform::View* padre, const QRectF& caja);
    static platform::View* corona(const QString& nombre, platform::View* padre, const QRectF& caja, bool oro);
    // A text of the panels.
    static platform::TextField* texto(const QString& nombre, platform::View* padre, const QRectF& caja,
                                      int tamanio, bool negrita = false,
                                      Qt::Alignment alineacion = Qt::AlignHCenter, bool multilinea = false);
    // The round clock face behind a countdown number.
    static platform::View* esferaReloj(platform::View* padre, const QRectF& caja);
};
