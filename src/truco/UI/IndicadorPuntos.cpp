#include "truco/UI/IndicadorPuntos.h"

#include "UI/estilo/ArteUI.h"
#include "platform/Services.h"
#include "platform/Sound.h"

#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

using platform::View;

namespace {

std::function<double()>& fuenteAzar()
{
    static std::function<double()> fuente;
    return fuente;
}

double azar()
{
    const auto& f = fuenteAzar();
    return f ? f() : QRandomGenerator::global()->generateDouble();
}

// The square's four sides (left, top, right, bottom), then its diagonal, in box coordinates.
QLineF trazoDelCuadro(int n)
{
    const double lado = 17;
    const double x0 = (IndicadorPuntos::ANCHO - lado) / 2;
    const double y0 = (IndicadorPuntos::ALTO - lado) / 2;
    const QPointF a(x0, y0), b(x0 + lado, y0), c(x0 + lado, y0 + lado), d(x0, y0 + lado);
    switch (n) {
    case 1:
        return {d, a};
    case 2:
        return {a, b};
    case 3:
        return {b, c};
    case 4:
        return {c, d};
    default:
        return {d, b};
    }
}

} // namespace

IndicadorPuntos::IndicadorPuntos(int segmentos, const QString& name, View* parent)
    : View(name, parent), segmentos_(std::clamp(segmentos, 1, MAX_SEGMENTOS))
{
    for (int n = 1; n <= segmentos_; ++n) {
        auto* palo = new View(QStringLiteral("palo%1").arg(n), this);
        const QLineF linea = trazoDelCuadro(n);
        ArteUI::pintar(palo, QRectF(0, 0, ANCHO, ALTO), QStringLiteral("truco/tiza%1").arg(n),
                       [linea, n](QPainter& p) { pintarTiza(p, linea, n); });
        palo->setVisible(false);
        palo->setMouseEnabled(false);
    }
    setMouseEnabled(false);
}

// The stroke timer is owned by the box, so it never outlives it.
IndicadorPuntos::~IndicadorPuntos() = default;

void IndicadorPuntos::setValor(int n)
{
    n = std::min(n, segmentos_);
    if (n <= valorActual_)
        return;
    // A box still drawing toward at least n keeps its pace: a lower total never cuts it short.
    if (dibujando() && n <= valorAlcanzar_)
        return;
    valorAlcanzar_ = n;
    auto& s = platform::Services::scheduler();
    s.cancel(intervaloIncrementar_);
    intervaloIncrementar_ = s.every(
        INTERVALO_MS, [this] { trazo(); }, this);
}

void IndicadorPuntos::trazo()
{
    if (valorActual_ < valorAlcanzar_) {
        ++valorActual_;
        if (View* p = palo(valorActual_))
            p->setVisible(true);
        // The sound service honours the global switch, like every other sound of the table.
        platform::Services::sound().play(sonidoTiza(azar()));
    }
    if (valorActual_ >= valorAlcanzar_) {
        platform::Services::scheduler().cancel(intervaloIncrementar_);
        intervaloIncrementar_ = 0;
    }
}

void IndicadorPuntos::reset()
{
    platform::Services::scheduler().cancel(intervaloIncrementar_);
    intervaloIncrementar_ = 0;
    valorActual_ = 0;
    valorAlcanzar_ = 0;
    for (int n = 1; n <= segmentos_; ++n)
        palo(n)->setVisible(false);
}

void IndicadorPuntos::completar()
{
    platform::Services::scheduler().cancel(intervaloIncrementar_);
    intervaloIncrementar_ = 0;
    for (; valorActual_ < valorAlcanzar_; ++valorActual_)
        palo(valorActual_ + 1)->setVisible(true);
}

bool IndicadorPuntos::dibujando() const
{
    return intervaloIncrementar_ != 0 && platform::Services::scheduler().isPending(intervaloIncrementar_);
}

View* IndicadorPuntos::palo(int n) const
{
    return n >= 1 && n <= segmentos_ ? child(QStringLiteral("palo%1").arg(n)) : nullptr;
}

void IndicadorPuntos::pintarTiza(QPainter& p, const QLineF& linea, int semilla)
{
    // Chalk: a soft wide pass, a firm core and a few dry specks along the stroke, all from a
    // fixed seed so every stroke looks the same on every paint.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tiza(246, 244, 232);
    QColor suave = tiza;
    suave.setAlphaF(0.35);
    p.setPen(QPen(suave, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(linea);
    p.setPen(QPen(tiza, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(linea.translated(0.3, -0.2));
    QRandomGenerator g(quint32(semilla) * 2654435761u + 17u);
    QColor mota(40, 52, 44, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(mota);
    for (int i = 0; i < 5; ++i) {
        const QPointF en = linea.pointAt(g.bounded(1.0));
        p.drawEllipse(en + QPointF(g.bounded(1.6) - 0.8, g.bounded(1.6) - 0.8), 0.45, 0.45);
    }
}

void IndicadorPuntos::setFuenteAzar(std::function<double()> fuente)
{
    fuenteAzar() = std::move(fuente);
}

QString IndicadorPuntos::sonidoTiza(double r)
{
    const int k = std::clamp(int(std::lround(r * 2)), 0, 2);
    return QStringLiteral("pizarra%1").arg(1 + k);
}
