/*
 * Draws a progress bar with its figures on top. The constructor creates track, fill and text in
 * that order so the text stays readable over the fill, and progreso rewrites the last two on each
 * call.
 */
#include "UI/lobby/BarraProgresoLogro.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <QPainter>
#include <algorithm>

BarraProgresoLogro::BarraProgresoLogro(platform::View* parent)
    : platform::View(QStringLiteral("barraProgreso"), parent)
{
    const QRectF caja(0, 0, ANCHO, ALTO);
    auto* fondo = add(new View(QStringLiteral("fondo")));
    ArteUI::pintar(fondo, caja, QStringLiteral("BarraProgresoLogro.fondo"),
                   [caja](QPainter& p) { DibujoUI::campo(p, caja, 8); });
    barra_ = add(new View(QStringLiteral("barra")));
    TextoUI::Formato f;
    f.tamanio = 10;
    f.negrita = true;
    f.alineacion = Qt::AlignHCenter;
    texto_ = TextoUI::crear(QStringLiteral("texto"), this, caja, f);
}

void BarraProgresoLogro::progreso(int actual, int objetivo)
{
    texto_->setText(QStringLiteral("%1/%2").arg(actual).arg(objetivo));
    const double pista = std::floor(ANCHO);
    // Multiplying as double avoids integer overflow and truncation. 3 of 7 gives floor(68.57) = 68
    // of 160; 9 of 7 is clamped to 160, and a negative value to 0. The text still shows the
    // figures unclamped.
    ancho_ = objetivo > 0 ? std::clamp(std::floor(double(actual) * pista / objetivo), 0.0, pista) : 0;
    const QRectF lleno(0, 0, ancho_, ALTO);
    if (ancho_ <= 0) {
        // The painter of an earlier call must be removed, or the old fill would remain.
        barra_->clearContent();
        return;
    }
    barra_->setPainter(lleno, [lleno](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(lleno.topLeft(), lleno.bottomLeft());
        g.setColorAt(0, PaletaUI::exito().lighter(130));
        g.setColorAt(1, PaletaUI::exito().darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(lleno.adjusted(1, 1, -1, -1), 7, 7);
    });
}
