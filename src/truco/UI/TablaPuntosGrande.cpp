#include "truco/UI/TablaPuntosGrande.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "config/Opciones.h"
#include "platform/TextField.h"
#include "truco/UI/ColumnaPuntos.h"
#include "truco/UI/IndicadorPuntos.h"

#include <QPainter>
#include <QPainterPath>

using platform::TextField;
using platform::View;

namespace {

constexpr double ENTRE_COLUMNAS = 8;
// The two columns centred on the board, the team line between them.
constexpr double MARGEN = (TablaPuntosGrande::ANCHO - 2 * IndicadorPuntos::ANCHO - ENTRE_COLUMNAS) / 2;
constexpr double ARRIBA_COLUMNAS = 19; // the boxes start under the titles
constexpr double MARCO = 4;

double xColumna(int equipo)
{
    return MARGEN + (equipo - 1) * (IndicadorPuntos::ANCHO + ENTRE_COLUMNAS);
}

// The slate in its wooden frame, with the game length written small at the foot.
void pintarPizarra(QPainter& p, int largo)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF todo(0, 0, TablaPuntosGrande::ANCHO, TablaPuntosGrande::ALTO);
    QLinearGradient madera(todo.topLeft(), todo.bottomRight());
    madera.setColorAt(0, QColor(0x9A, 0x66, 0x3A));
    madera.setColorAt(1, QColor(0x5E, 0x3A, 0x1E));
    p.setPen(QPen(QColor(0x3A, 0x22, 0x10), 1));
    p.setBrush(madera);
    p.drawRoundedRect(todo.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QRectF pizarra = todo.adjusted(MARCO, MARCO, -MARCO, -MARCO);
    QLinearGradient fondo(pizarra.topLeft(), pizarra.bottomLeft());
    fondo.setColorAt(0, QColor(0x2F, 0x45, 0x3A));
    fondo.setColorAt(1, QColor(0x22, 0x33, 0x2B));
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(pizarra, 3, 3);
    // Old chalk rubbed out: faint clouds.
    p.setBrush(QColor(255, 255, 255, 10));
    p.drawEllipse(QPointF(35, 70), 26, 14);
    p.drawEllipse(QPointF(80, 160), 22, 12);
    // The line between the two teams.
    const double medio = TablaPuntosGrande::ANCHO / 2;
    IndicadorPuntos::pintarTiza(p, QLineF(medio, 6, medio, ARRIBA_COLUMNAS + 8 * IndicadorPuntos::ALTO), 99);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(246, 244, 232, 170));
    p.drawText(QRectF(MARCO, TablaPuntosGrande::ALTO - 19, pizarra.width(), 14), Qt::AlignCenter,
               QStringLiteral("%1").arg(largo));
}

} // namespace

int TablaPuntosGrande::segmentosDeModalidad(const QString& modalidad)
{
    return modalidad == QLatin1String("truco_ve") || modalidad == QLatin1String("truco_pa") ? 4 : 5;
}

TablaPuntosGrande::TablaPuntosGrande(View* parent) : View(QStringLiteral("tablaPuntosTruco"), parent)
{
    const int segmentos = segmentosDeModalidad(Opciones::configurado() ? Opciones::modalidad() : QString());
    fondo_ = new View(QStringLiteral("fondo"), this);
    // Drawn once as art: the board stands beside the cards and repaints with every frame.
    for (int largo : {10, 20, 30, 40})
        ArteUI::estado(fondo_, QStringLiteral("%1ptos").arg(largo), QRectF(0, 0, ANCHO, ALTO),
                       QStringLiteral("truco/pizarra%1").arg(largo),
                       [largo](QPainter& p) { pintarPizarra(p, largo); });
    fondo_->gotoState(QStringLiteral("30ptos"));

    // The titles are set once: the board keeps them through later language loads.
    auto titulo = [this](const char* nombre, int equipo, const QString& texto) {
        auto* t = new TextField(QString::fromLatin1(nombre), this);
        t->setFontSize(11);
        t->setTextColor(QColor(246, 244, 232));
        t->setAlign(Qt::AlignHCenter);
        t->setSize(IndicadorPuntos::ANCHO, 16);
        t->setPos(xColumna(equipo), 3);
        t->setMouseEnabled(false);
        t->setHtmlText(QStringLiteral("<b>%1</b>").arg(TextField::escapeMarkup(texto)));
        return t;
    };
    titulo1_ = titulo("titulo1", 1, Idioma::getEtiqueta(QStringLiteral("Yo")));
    titulo2_ = titulo("titulo2", 2, Idioma::getEtiqueta(QStringLiteral("El")));

    equipo1_ = new ColumnaPuntos(segmentos, QStringLiteral("equipo1"), this);
    equipo1_->setPos(xColumna(1), ARRIBA_COLUMNAS);
    equipo2_ = new ColumnaPuntos(segmentos, QStringLiteral("equipo2"), this);
    equipo2_->setPos(xColumna(2), ARRIBA_COLUMNAS);

    separador_ = new View(QStringLiteral("separador"), this);
    ArteUI::pintar(separador_, QRectF(0, -3, ANCHO, 6), QStringLiteral("truco/separador"), [](QPainter& p) {
        IndicadorPuntos::pintarTiza(p, QLineF(MARCO + 4, 0, ANCHO - MARCO - 4, 0), 7);
    });
    separador_->setVisible(false);
    separador_->setMouseEnabled(false);
}

// Each column owns its own timers.
TablaPuntosGrande::~TablaPuntosGrande() = default;

void TablaPuntosGrande::mostrarPuntos(int equipo, int total)
{
    if (equipo == 1)
        equipo1_->dibujarPuntos(total);
    else if (equipo == 2)
        equipo2_->dibujarPuntos(total);
}

void TablaPuntosGrande::setSeparador(int largo)
{
    struct Fila {
        int largo;
        double y; // 0: hidden
        int fondo;
    };
    // The mark goes after box largo / 10, half the game in boxes of five; the four-stroke
    // lengths (12, 24, 32) show no mark.
    static constexpr Fila FILAS[] = {{10, 42.5, 10}, {20, 66, 20}, {30, 89.5, 30}, {40, 112.5, 40},
                                     {12, 0, 20},    {24, 0, 30},  {32, 0, 40}};
    for (const Fila& f : FILAS) {
        if (f.largo != largo)
            continue;
        separador_->setVisible(f.y > 0);
        if (f.y > 0)
            separador_->setPos(0, f.y);
        fondo_->gotoState(QStringLiteral("%1ptos").arg(f.fondo));
        return;
    }
    separador_->setVisible(false);
}

void TablaPuntosGrande::reset()
{
    equipo1_->reset();
    equipo2_->reset();
}
