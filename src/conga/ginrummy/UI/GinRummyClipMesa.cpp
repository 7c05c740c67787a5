#include "conga/ginrummy/UI/GinRummyClipMesa.h"

namespace {
// Below the versus caption, between the two name fields.
constexpr double Y_CANDADO = 61;
} // namespace

void GinRummyClipMesa::setupInterface()
{
    clipMesa::setupInterface();
    // The two-seat layout already faces the seats across the caption; only the padlock moves
    // under it, where the badge it stands beside elsewhere is not. Nothing here may fail the tile.
    platform::View* vs = child(QStringLiteral("etiquetaVs"));
    platform::View* candado = child(QStringLiteral("candado"));
    if (!vs || !candado)
        return;
    candado->setPos(vs->x() + (vs->width() - candado->width()) / 2, Y_CANDADO);
}
