/*
 * Builds a badge from a painted disc with a text field over it; the creator sets the figure with
 * etiquetar and places the badge, which takes no mouse input.
 */
#include "trickgame/tute/sueca/UI/NumeroSueca.h"

#include "UI/estilo/PaletaUI.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QRadialGradient>

NumeroSueca::NumeroSueca(platform::View* parent) : platform::View(QStringLiteral("numeroSueca"), parent)
{
    const QRectF r(0, 0, DIAMETRO, DIAMETRO);
    auto* fondo = new platform::View(QStringLiteral("fondo"), this);
    fondo->setPainter(r.adjusted(-2, -2, 2, 2), [r](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The centre is shifted 6 up and left, so the light tone sits off-centre; the radius is 40
        // * 0.8 = 32.
        QRadialGradient g(r.center() - QPointF(6, 6), DIAMETRO * 0.8);
        g.setColorAt(0, PaletaUI::ambarClaro());
        g.setColorAt(1, PaletaUI::ambarOscuro());
        p.setPen(QPen(QColor(0x3A, 0x24, 0x05), 2));
        p.setBrush(g);
        // Drawn 1 inside the square, so the outer half of the 2-wide pen ends exactly on its edge.
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    });
    campo1_ = new platform::TextField(QStringLiteral("campo1"), this);
    platform::TextFormat f;
    f.size = 18;
    f.bold = true;
    f.color = PaletaUI::textoOscuro();
    f.align = Qt::AlignHCenter;
    campo1_->setDefaultFormat(f);
    campo1_->setSize(DIAMETRO, 26);
    // Centres the 26-high field: (40 - 26) / 2 = 7 from the top.
    campo1_->setPos(0, (DIAMETRO - 26) / 2);
    campo1_->setMouseEnabled(false);
    setMouseEnabled(false);
}

void NumeroSueca::etiquetar(int n)
{
    campo1_->setText(QString::number(n));
}
