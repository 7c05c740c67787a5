#include "acedouce/UI/MonedasPozo.h"

#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/estilo/TextoUI.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

constexpr double ANCHO_MONEDA = 30;
constexpr double ALTO_MONEDA = 12;
constexpr double CANTO = 4; // the coin's edge below its face
// Four stacks of five, side by side and each coin a little above the last. The pile grows
// evenly: the coins go round the stacks, the middle ones first.
constexpr int PILAS = 4;
constexpr int ORDEN_PILAS[PILAS] = {1, 2, 0, 3};
constexpr double PASO_PILA = 26;
constexpr double PASO_MONEDA = 5;
// The pile's drawing sits below and right of the view's place: centred over the middle card and
// clear of the seat plate across the table.
constexpr QPointF CENTRO{33, 112};

void dibujarMoneda(QPainter& p, const QRectF& cara)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7A, 0x4A, 0x06));
    p.drawEllipse(cara.translated(0, CANTO));
    p.drawRect(QRectF(cara.left(), cara.center().y(), cara.width(), CANTO));
    QRadialGradient g(cara.center() - QPointF(5, 2), cara.width() * 0.7);
    g.setColorAt(0, QColor(0xFF, 0xF1, 0xB0));
    g.setColorAt(0.6, PaletaUI::ambarClaro());
    g.setColorAt(1, PaletaUI::ambar());
    p.setBrush(g);
    p.setPen(QPen(PaletaUI::ambarOscuro(), 1));
    p.drawEllipse(cara);
    p.setPen(QPen(QColor(0xB8, 0x74, 0x10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(cara.adjusted(5, 2, -5, -2));
}

} // namespace

MonedasPozo::MonedasPozo(platform::View* parent) : platform::View(QStringLiteral("POZO"), parent)
{
    const QRectF cara(-ANCHO_MONEDA / 2, -ALTO_MONEDA / 2, ANCHO_MONEDA, ALTO_MONEDA);
    const double ancho = (PILAS - 1) * PASO_PILA;
    for (int k = 1; k <= CANT_MONEDAS; ++k) {
        auto* m = new platform::View(QStringLiteral("moneda%1").arg(k), this);
        ArteUI::pintar(m, cara.adjusted(-1, -1, 1, CANTO + 1), QStringLiteral("acedouce/moneda"),
                       [cara](QPainter& p) { dibujarMoneda(p, cara); });
        const int pila = ORDEN_PILAS[(k - 1) % PILAS];
        const int nivel = (k - 1) / PILAS;
        // The middle stacks stand a little forward, so the pile reads as a heap.
        const double adelante = (pila == 1 || pila == 2) ? 6 : 0;
        m->setPos(CENTRO.x() - ancho / 2 + pila * PASO_PILA, CENTRO.y() + adelante - nivel * PASO_MONEDA);
        m->setVisible(false);
    }
    auto* fondo = new platform::View(QStringLiteral("fondoCifra"), this);
    const QRectF placa(CENTRO.x() - 50, CENTRO.y() + 16, 100, 24);
    ArteUI::pintar(fondo, placa, QStringLiteral("acedouce/cifra"), [placa](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(PaletaUI::ambar(), 1.5));
        p.setBrush(PaletaUI::fondoNegro());
        p.drawPath(DibujoUI::redondeado(placa.adjusted(1, 1, -1, -1), 11));
    });
    TextoUI::Formato f;
    f.tamanio = 15;
    f.negrita = true;
    f.color = PaletaUI::ambarClaro();
    f.alineacion = Qt::AlignHCenter;
    campoApuesta_ = TextoUI::crear(QStringLiteral("campoApuesta"), this, placa.adjusted(4, 0, -4, 0), f);
    campoApuesta_->setText(QStringLiteral("0"));
}

int MonedasPozo::apuestasMoneda(int k)
{
    return k <= 10 ? k : 2 * k - 10;
}

platform::View* MonedasPozo::moneda(int k) const
{
    return child(QStringLiteral("moneda%1").arg(k));
}

void MonedasPozo::setText(const QString& texto)
{
    campoApuesta_->setText(texto);
    bool ok = false;
    const double n = texto.trimmed().toDouble(&ok);
    showCoins(ok && std::isfinite(n) ? std::floor(n) : 0);
}

QString MonedasPozo::text() const
{
    return campoApuesta_->text();
}

void MonedasPozo::showCoins(double n)
{
    // An empty pot, or a stake of nothing, has no coins (by the stakes alone every coin of a pot
    // of 0 at a stake of 0 would show).
    const bool hay = std::isfinite(n) && n > 0 && std::isfinite(bet_) && bet_ > 0;
    for (int k = 1; k <= CANT_MONEDAS; ++k)
        if (platform::View* m = moneda(k))
            m->setVisible(hay && n >= apuestasMoneda(k) * bet_);
}
