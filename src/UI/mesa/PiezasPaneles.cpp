/*
 * Builds and fills the pieces that end panels share. For the figures, one call creates two rows of
 * views under the given parent and returns a struct of pointers to them; the writing methods then
 * format amounts and changes into those views, so they need a struct that was built first. Copying
 * the struct copies no view. The other helpers stand alone: clock row, leave button, publishing,
 * user check and stacking.
 */
#include "UI/mesa/PiezasPaneles.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/mesa/ArtePaneles.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "UI/mesa/EnlacePaneles.h"
#include "UI/mesa/FormatoPaneles.h"
#include "UI/mesa/IndicadorStat.h"
#include "config/Usuario.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QRadialGradient>

using platform::TextField;
using platform::View;

namespace {
void iconoSaldo(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits 3 units up and left of the middle, so the coin looks lit from
    // that side.
    QRadialGradient g(r.center() - QPointF(3, 3), r.width() * 0.7);
    g.setColorAt(0, QColor(0xFF, 0xF1, 0x9A));
    g.setColorAt(1, QColor(0xC2, 0x80, 0x10));
    p.setPen(QPen(QColor(0x7A, 0x4C, 0x04), 1.4));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    QFont f;
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.62));
    p.setFont(f);
    p.setPen(QColor(0x7A, 0x4C, 0x04));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("$"));
}

void iconoRanking(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath estrella;
    const QPointF c = r.center();
    const double ext = r.width() / 2 - 1;
    const double inter = ext * 0.45;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up: even ones on the outer radius, odd
        // ones at 45 percent of it. For the 28-unit icon the radii are 13 and 5.85.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rad = i % 2 == 0 ? ext : inter;
        const QPointF q(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        if (i == 0)
            estrella.moveTo(q);
        else
            estrella.lineTo(q);
    }
    estrella.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xBF, 0xE4, 0xFF));
    g.setColorAt(1, QColor(0x2F, 0x7F, 0xD1));
    p.setPen(QPen(QColor(0x16, 0x3C, 0x66), 1.2));
    p.setBrush(g);
    p.drawPath(estrella);
}
} // namespace

CifrasPanel CifrasPanel::construir(View* padre, const QPointF& en)
{
    CifrasPanel c;
    constexpr double ALTO_FILA = 48;
    const QRectF icono(0, 0, 28, 28);
    // Row 0 is the balance, row 1 the rating 48 units lower: with en.y() at 100 the icons lie at
    // 100 and 148. Names, art and target pointers are chosen by "row 0 or not", so a third row
    // would overwrite the rating's pointers.
    for (int fila = 0; fila < 2; ++fila) {
        const double y = en.y() + fila * ALTO_FILA;
        auto* i = new View(fila == 0 ? QStringLiteral("iconoSaldo") : QStringLiteral("iconoRanking"), padre);
        ArteUI::pintar(
            i, icono,
            fila == 0 ? QStringLiteral("paneles/iconoSaldo") : QStringLiteral("paneles/iconoRanking"),
            [fila, icono](QPainter& p) { fila == 0 ? iconoSaldo(p, icono) : iconoRanking(p, icono); });
        i->setPos(en.x(), y);
        TextField* campo =
            ArtePaneles::texto(fila == 0 ? QStringLiteral("campoSaldo") : QStringLiteral("campoRanking"),
                               padre, QRectF(en.x() + 36, y - 2, 130, 32), 22, true, Qt::AlignLeft);
        auto* ind = new IndicadorStat(
            fila == 0 ? QStringLiteral("indicadorSaldo") : QStringLiteral("indicadorRanking"), padre);
        ind->setPos(en.x() + 178, y + 2);
        (fila == 0 ? c.campoSaldo : c.campoRanking) = campo;
        (fila == 0 ? c.indicadorSaldo : c.indicadorRanking) = ind;
    }
    return c;
}

void PiezasPaneles::reloj(View* padre, const QRectF& caja, TextField** etiquetaTiempo,
                          TextField** displayReloj)
{
    const double lado = caja.height();
    // The dial is a square as high as the box, starting 40 right of the box's centre. The caption
    // gets the space before it less a gap of 10: in a box 300 wide, 150 + 40 - 10 = 180.
    const QRectF esfera(caja.center().x() + 40, caja.top(), lado, lado);
    *etiquetaTiempo = ArtePaneles::texto(
        QStringLiteral("etiquetaTiempo"), padre,
        QRectF(caja.left(), caja.top(), esfera.left() - caja.left() - 10, lado), 16, true, Qt::AlignRight);
    // The dial goes in before the number, so the number lies above it.
    ArtePaneles::esferaReloj(padre, esfera);
    *displayReloj =
        ArtePaneles::texto(QStringLiteral("displayReloj"), padre, esfera.adjusted(-10, 0, 10, 0), 18, true);
    (*displayReloj)->setTextColor(PaletaUI::ambarClaro());
}

BotonSimple* PiezasPaneles::botonSalida(View* padre, const QPointF& en)
{
    const QRectF caja(0, 0, 46, BotonComun::ALTO);
    auto* b = new BotonSimple(
        QStringLiteral("botonAbandonar"), caja, QStringLiteral("paneles/botonSalida"),
        [](QPainter& p, const QRectF& r, VisualBoton visual) {
            DibujoUI::cara(p, r, EstiloBoton::Alerta, visual);
            const QRectF zona = r.adjusted(10, 6, -10, -9);
            DibujoUI::icono(p, zona, Icono::FlechaIzquierda, PaletaUI::textoClaro());
        },
        padre);
    b->setPos(en);
    return b;
}

void CifrasPanel::diferenciaSaldo(double cambio, double saldo) const
{
    // The change goes to the indicator as formatted; the total is also shortened to fit its field.
    indicadorSaldo->asignarValor(FormatoPaneles::saldo(cambio));
    campoSaldo->setText(FormatoPaneles::corto(FormatoPaneles::saldo(saldo)));
}

void CifrasPanel::diferenciaRanking(double cambio, double ranking) const
{
    indicadorRanking->asignarValor(FormatoPaneles::ranking(cambio));
    campoRanking->setText(FormatoPaneles::corto(FormatoPaneles::ranking(ranking)));
}

void CifrasPanel::escribirUsuario() const
{
    diferenciaSaldo(Usuario::difSaldo(), Usuario::saldo());
    diferenciaRanking(Usuario::difElo(), Usuario::elo());
}

void PiezasPaneles::publicarResultado(const EnlacePaneles& enlace, bool gano)
{
    // With no publish callback set, the request is dropped without a message.
    if (!enlace.publicar)
        return;
    enlace.publicar(Idioma::getEtiqueta("dialogo1_imagen"), Idioma::getEtiqueta("dialogo1_descripcion"),
                    Idioma::getEtiqueta(gano ? "dialogo1_caption_ganador" : "dialogo1_caption_perdedor"),
                    ConstantesPaneles::TIPO_PUBLICACION_RESULTADO);
}

bool PiezasPaneles::esUsuario(const Jugador* jugador)
{
    // The order matters: a null player or an unconfigured user ends the test before the comparison
    // is asked for.
    return jugador && Usuario::configurado() && Usuario::soyYo(jugador);
}

platform::TimerId PiezasPaneles::alFrente(View* panel)
{
    panel->bringToFront();
    // The callback holds a plain pointer to the panel, so the panel is also passed as the call's
    // owner.
    return platform::Services::scheduler().callLater(
        ConstantesPaneles::DEMORA_AL_FRENTE_MS, [panel] { panel->bringToFront(); }, panel);
}
