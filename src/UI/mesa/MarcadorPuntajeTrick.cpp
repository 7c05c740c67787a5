/*
 * Builds a seat's score plate: a trump picture at the left, then two text fields parted by a line
 * that belongs to the background drawing. The trump picture is one view with a named state per
 * suit, each drawn by dibujarMuestra from the state's own name. Callers reach the fields and the
 * picture through the accessors and fill them in.
 */
#include "UI/mesa/MarcadorPuntajeTrick.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/DibujoMesa.h"
#include "platform/SuitPaths.h"
#include "platform/TextField.h"

#include <QPainter>

using namespace platform;

namespace {
constexpr double LADO_MUESTRA = 22;
// The first text holds a bid or tricks ("-3", "13"), the second up to King's "225p": the divider
// between them leaves the second the room of its widest value.
constexpr double X_VALOR1 = 27;
constexpr double X_DIVISOR = 50;
// The second text ends one unit inside the plate, at 92 - 1 = 91. It thus gets 41 units, from 50
// to 91, against 23 for the first, from 27 to 50.
constexpr double FIN_VALOR2 = MarcadorPuntajeTrick::ANCHO - 1;

// Draws a pale disc with the state's mark on it. "P" and "E" share the spade path and "T" and "B"
// the club path, so only the colour tells those pairs apart.
void dibujarMuestra(QPainter& p, const QString& estado)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF caja(0, 0, LADO_MUESTRA, LADO_MUESTRA);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFD, 0xF4));
    p.drawEllipse(caja.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF pip = caja.adjusted(5, 5, -5, -5);
    const QColor rojo(0xC8, 0x1E, 0x2A), negro(0x1B, 0x22, 0x2C), oro(0xD8, 0x9A, 0x12),
        basto(0x7A, 0x4A, 0x1E), espada(0x2E, 0x5C, 0x9A);
    if (estado == QLatin1String("P"))
        p.fillPath(SuitPaths::spade(pip), negro);
    else if (estado == QLatin1String("C"))
        p.fillPath(SuitPaths::heart(pip), rojo);
    else if (estado == QLatin1String("T"))
        p.fillPath(SuitPaths::club(pip), negro);
    else if (estado == QLatin1String("D"))
        p.fillPath(SuitPaths::diamond(pip), rojo);
    else if (estado == QLatin1String("O")) {
        // This mark is a plain disc and needs no path. It relies on the pen still being off from
        // above, or it would get an outline.
        p.setBrush(oro);
        p.drawEllipse(pip);
    } else if (estado == QLatin1String("E"))
        p.fillPath(SuitPaths::spade(pip), espada);
    else if (estado == QLatin1String("B"))
        p.fillPath(SuitPaths::club(pip), basto);
    else {
        // A state without a shape of its own, such as "NT", is written as its name. The pen must
        // be set again here, because text is drawn with the pen and it was turned off for the
        // disc.
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(negro);
        p.drawText(caja, Qt::AlignCenter, estado);
    }
}
} // namespace

// The constructor makes its states from this list, so a new suit needs an entry here as well as a
// branch in dibujarMuestra; without the branch its name is drawn as text.
QStringList MarcadorPuntajeTrick::estadosMuestra()
{
    return {QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("T"), QStringLiteral("D"),
            QStringLiteral("O"), QStringLiteral("E"), QStringLiteral("B"), QString::fromLatin1(SIN_TRIUNFO)};
}

MarcadorPuntajeTrick::MarcadorPuntajeTrick(const QString& name, platform::View* parent) : View(name, parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    ArteUI::pintar(this, caja, QStringLiteral("marcadorPuntaje/fondo"), [caja](QPainter& p) {
        const QRectF r = caja.adjusted(1, 1, -1, -1);
        DibujoMesa::placa(p, r, r.height() / 2);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1));
        p.drawLine(QPointF(X_DIVISOR, 7), QPointF(X_DIVISOR, caja.bottom() - 7));
    });
    muestra_ = new View(QStringLiteral("muestra"), this);
    for (const QString& estado : estadosMuestra())
        ArteUI::estado(muestra_, estado, QRectF(0, 0, LADO_MUESTRA, LADO_MUESTRA),
                       QStringLiteral("marcadorPuntaje/muestra/") + estado,
                       [estado](QPainter& p) { dibujarMuestra(p, estado); });
    // With a side of 22 in a height of 30 the picture sits at y 4, and it ends at x 5 + 22 = 27,
    // just where the first text begins.
    muestra_->setPos(5, (ALTO - LADO_MUESTRA) / 2);
    TextoUI::Formato f;
    f.tamanio = 13;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    f.color = PaletaUI::ambarClaro();
    valor1_ =
        TextoUI::crear(QStringLiteral("valor1"), this, QRectF(X_VALOR1, 0, X_DIVISOR - X_VALOR1, ALTO), f);
    // The format is reused, so the second text differs from the first in colour only.
    f.color = PaletaUI::textoClaro();
    valor2_ =
        TextoUI::crear(QStringLiteral("valor2"), this, QRectF(X_DIVISOR, 0, FIN_VALOR2 - X_DIVISOR, ALTO), f);
    setMouseEnabled(false);
    setVisible(false);
}
