#include "UI/controles/SwitchOnOff.h"

#include "UI/ConstantesControles.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "platform/Tween.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace E = platform::ViewEvents;
namespace C = ConstantesControles;

namespace {
constexpr auto CLAVE = "mitad";
constexpr double MITAD = SwitchOnOff::ANCHO / 2;
constexpr double PERILLA_ANCHO = 34;
constexpr double PERILLA_ALTO = SwitchOnOff::ALTO - 8;

// One half of the pill: its own rounded end, flat toward the middle, with its word.
void dibujarMitad(QPainter& p, bool derecha, const QColor& arriba, const QColor& abajo, const QString& texto)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pildora(0, 0, SwitchOnOff::ANCHO, SwitchOnOff::ALTO);
    const QRectF mitad(derecha ? MITAD : 0, 0, MITAD, SwitchOnOff::ALTO);
    QPainterPath forma = DibujoUI::redondeado(pildora, SwitchOnOff::ALTO / 2);
    QPainterPath corte;
    corte.addRect(mitad);
    forma = forma.intersected(corte);
    QLinearGradient g(pildora.topLeft(), pildora.bottomLeft());
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    p.fillPath(forma, g);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.drawPath(forma);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawText(mitad.adjusted(derecha ? 0 : 4, 0, derecha ? -4 : 0, 0), Qt::AlignCenter, texto);
}
} // namespace

SwitchOnOff::SwitchOnOff(const QString& name, platform::View* parent) : platform::View(name, parent)
{
    off_ = new platform::View(QStringLiteral("OFF"), this);
    ArteUI::pintar(off_, QRectF(0, 0, MITAD, ALTO), QStringLiteral("switch/off"), [](QPainter& p) {
        dibujarMitad(p, false, QColor(0x8A, 0x93, 0xA0), QColor(0x56, 0x5E, 0x6A), QStringLiteral("OFF"));
    });
    on_ = new platform::View(QStringLiteral("ON"), this);
    ArteUI::pintar(on_, QRectF(MITAD, 0, MITAD, ALTO), QStringLiteral("switch/on"), [](QPainter& p) {
        dibujarMitad(p, true, PaletaUI::exito(), QColor(0x1F, 0x8A, 0x3E), QStringLiteral("ON"));
    });
    perilla_ = new platform::View(QStringLiteral("sliderOnOff"), this);
    const QRectF caja(0, 0, PERILLA_ANCHO, PERILLA_ALTO);
    ArteUI::pintar(
        perilla_, caja.adjusted(-1, -1, 1, 2), QStringLiteral("switch/perilla"), [caja](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(DibujoUI::redondeado(caja.translated(0, 1.5), PERILLA_ALTO / 2), QColor(0, 0, 0, 70));
            QLinearGradient g(caja.topLeft(), caja.bottomLeft());
            g.setColorAt(0, PaletaUI::ambarClaro());
            g.setColorAt(1, PaletaUI::ambar());
            const QPainterPath forma = DibujoUI::redondeado(caja, PERILLA_ALTO / 2);
            p.fillPath(forma, g);
            p.setPen(QPen(PaletaUI::ambarOscuro(), 1));
            p.drawPath(forma);
            p.setPen(QPen(QColor(0x7A, 0x44, 0x00, 150), 1.5));
            for (double dx : {-5.0, 0.0, 5.0})
                p.drawLine(QPointF(caja.center().x() + dx, caja.top() + 7),
                           QPointF(caja.center().x() + dx, caja.bottom() - 7));
        });
    perilla_->setMouseEnabled(false);
    perilla_->setPos(C::PERILLA_X_ON, (ALTO - PERILLA_ALTO) / 2);
    setHandCursor(true);
    setIsON(true);
}

void SwitchOnOff::setIsON(bool on)
{
    isON_ = on;
    platform::View* actual = on ? on_ : off_;
    platform::View* otra = on ? off_ : on_;
    actual->setAlpha(1);
    otra->setAlpha(0.5);
    reactivo(actual, false, on);
    reactivo(otra, true, !on);
    platform::ViewTween destino;
    destino.x = on ? C::PERILLA_X_ON : C::PERILLA_X_OFF;
    destino.saturation = on ? 1.0 : 0.0;
    platform::Tween::to(perilla_, C::DURACION_PERILLA_MS, destino);
}

void SwitchOnOff::reactivo(platform::View* mitad, bool si, bool alPresionar)
{
    for (const QString& tipo : {E::MOUSE_OVER, E::MOUSE_OUT, E::MOUSE_DOWN})
        mitad->removeEventListener(tipo, this, CLAVE);
    if (!si)
        return;
    mitad->addEventListener(
        E::MOUSE_OVER, this, [mitad](const platform::Event&) { mitad->setAlpha(1); }, platform::Hold::Weak,
        CLAVE);
    mitad->addEventListener(
        E::MOUSE_OUT, this, [mitad](const platform::Event&) { mitad->setAlpha(0.5); }, platform::Hold::Weak,
        CLAVE);
    mitad->addEventListener(
        E::MOUSE_DOWN, this, [this, alPresionar](const platform::Event&) { setIsON(alPresionar); },
        platform::Hold::Weak, CLAVE);
}
