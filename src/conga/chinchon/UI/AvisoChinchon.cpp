/*
 * Plays a short notice made of two child views sharing one centre: a burst of stars that turns and
 * grows, and over it a plate with the word. The constructor builds both and nothing moves until
 * reproducirAnimacion is called, which starts the stars and books the notice's own end. From that
 * call on the notice manages its own lifetime, so whoever created it must not keep the pointer.
 */
#include "conga/chinchon/UI/AvisoChinchon.h"

#include "UI/estilo/PaletaUI.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/Tween.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using platform::View;

namespace {

// The stars are drawn around their own origin so that they turn about their centre.
constexpr double LADO_ESTRELLAS = 200;
constexpr QSizeF INICIO_ESTRELLAS{190, 200};
constexpr QSizeF FIN_ESTRELLAS{660, 680};
// Centred on the origin, so placing the view at the middle of the notice centres the plate.
constexpr QRectF CARTEL{-150, -42, 300, 84};

// Builds a star by alternating outer and inner corners. With 5 points there are 10 corners 36
// degrees apart, and a radius of 10 puts the inner ones at 4.2. Subtracting a quarter turn makes
// the first point face up.
QPainterPath estrella(const QPointF& centro, double radio, int puntas)
{
    QPainterPath p;
    for (int i = 0; i < 2 * puntas; ++i) {
        const double r = i % 2 ? radio * 0.42 : radio;
        const double a = M_PI * i / puntas - M_PI / 2;
        const QPointF q = centro + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

void pintarEstrellas(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double h = LADO_ESTRELLAS / 2;
    QRadialGradient brillo(QPointF(0, 0), h);
    brillo.setColorAt(0, QColor(255, 236, 150, 200));
    brillo.setColorAt(1, QColor(255, 200, 60, 0));
    p.setBrush(brillo);
    p.drawEllipse(QPointF(0, 0), h, h);
    // A ring of small stars at two distances, turned apart so they do not line up.
    for (int i = 0; i < 12; ++i) {
        // With h at 100, the even stars stand 86 from the centre with radius 10 and the odd ones
        // 62 with radius 7, one every 30 degrees. Stars 0, 3, 6 and 9 are white.
        const double a = 2 * M_PI * i / 12;
        const double r = i % 2 ? h * 0.62 : h * 0.86;
        const QPointF c(std::cos(a) * r, std::sin(a) * r);
        p.setBrush(i % 3 ? PaletaUI::ambarClaro() : QColor(255, 255, 255));
        p.drawPath(estrella(c, i % 2 ? 7 : 10, 5));
    }
}

void pintarCartel(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(CARTEL.topLeft(), CARTEL.bottomLeft());
    fondo.setColorAt(0, PaletaUI::ambar());
    fondo.setColorAt(1, PaletaUI::ambarOscuro());
    p.setPen(QPen(PaletaUI::ambarClaro(), 3));
    p.setBrush(fondo);
    p.drawRoundedRect(CARTEL, 22, 22);
    QFont f = p.font();
    f.setPixelSize(44);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    // The dark copy, offset by 2 and 3, must be drawn first to lie under the light text as its
    // shadow.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(CARTEL.translated(2, 3), Qt::AlignCenter, QStringLiteral("¡Chinchón!"));
    p.setPen(PaletaUI::textoClaro());
    p.drawText(CARTEL, Qt::AlignCenter, QStringLiteral("¡Chinchón!"));
}

} // namespace

AvisoChinchon::AvisoChinchon(View* parent) : VistaInformativa(QStringLiteral("avisoChinchon"), parent)
{
    // The notice's own box; its origin is the top left of the box the table area sizes.
    setPainter(QRectF(0, 0, ANCHO, ALTO), [](QPainter&) {});
    // The stars are created before the plate so that the plate is the later child and lies over
    // them.
    estrellas_ = new View(QStringLiteral("estrellas"), this);
    const double h = LADO_ESTRELLAS / 2;
    estrellas_->setPainter(QRectF(-h, -h, LADO_ESTRELLAS, LADO_ESTRELLAS), pintarEstrellas);
    estrellas_->setPos(ANCHO / 2, ALTO / 2);
    cartel_ = new View(QStringLiteral("cartel"), this);
    // The 3 units added on each side leave room for the border, half of whose width falls outside
    // the plate.
    cartel_->setPainter(CARTEL.adjusted(-3, -3, 3, 3), pintarCartel);
    cartel_->setPos(ANCHO / 2, ALTO / 2);
}

void AvisoChinchon::reproducirAnimacion()
{
    estrellas_->setWidth(INICIO_ESTRELLAS.width());
    estrellas_->setHeight(INICIO_ESTRELLAS.height());
    // Going from 180 to -180 degrees gives one full turn while the stars grow. They finish at 800
    // ms and rest until the notice ends at 3000 ms.
    estrellas_->setRotationDeg(180);
    platform::Tween::to(
        estrellas_, ESTRELLAS_MS,
        {.rotation = -180.0, .width = FIN_ESTRELLAS.width(), .height = FIN_ESTRELLAS.height()});
    platform::Services::scheduler().callLater(
        DURACION_MS,
        [this] {
            // The shrink belongs to the notice and ends with it.
            platform::TweenOptions o;
            o.onComplete = [this] { setVisible(false); };
            platform::Tween::to(this, ACHIQUE_MS, platform::ViewTween{}.scale(0), o);
            removeFromParent();
            // Deletion waits for the event loop, so the object is still alive while this callback
            // runs.
            deleteLater();
        },
        this);
}
