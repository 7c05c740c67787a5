/*
 * Paints the closing badge as one rounded plate per amount: the constructor turns each row of the
 * table into a named state, so a further amount needs just a further row.
 */
#include "conga/UI/AvisoCorteConga.h"

#include "UI/estilo/TextoUI.h"

#include <QPainter>

namespace {

struct Estado {
    const char* nombre;
    const char* texto;
    QColor color;
};
const Estado ESTADOS[] = {
    {"mas10", "+10", QColor(0x2E, 0x9E, 0x4A)},
    {"mas25", "+25", QColor(0x1F, 0x7A, 0xD6)},
    {"menos10", "-10", QColor(0xD9, 0x7A, 0x1C)},
    {"menos50", "-50", QColor(0xC6, 0x28, 0x28)},
};
// Centred on the origin, so the badge's position is its middle: x runs from -36 to 36, y from -22
// to 22.
constexpr QRectF CAJA(-36, -22, 72, 44);

} // namespace

AvisoCorteConga::AvisoCorteConga(platform::View* parent)
    : VistaInformativa(QStringLiteral("avisoCorteConga"), parent)
{
    for (const Estado& e : ESTADOS) {
        const QString texto = QString::fromLatin1(e.texto);
        const QColor color = e.color;
        // Text and colour are captured by value, so the painter does not depend on the loop's
        // locals.
        addState(QString::fromLatin1(e.nombre), CAJA, [texto, color](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(255, 255, 255, 220), 2.5));
            p.setBrush(color);
            p.drawRoundedRect(CAJA.adjusted(2, 2, -2, -2), 14, 14);
            QFont f = p.font();
            f.setPixelSize(24);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(CAJA, Qt::AlignCenter, texto);
        });
    }
}
