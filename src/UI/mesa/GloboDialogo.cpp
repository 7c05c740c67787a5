/*
 * Draws a speech balloon with a tail and shows it for a limited time. mostrarSegunRegla decides
 * whether a text may show, then writes it, sets the private mark and starts the timer in mostrar.
 * The timer, a press or a direct call ends in ocultar, which drops the timer, the text and the
 * listening for presses together. The tail is independent of all this: setCola redraws the
 * background whenever it is called, so a balloon can be placed after it is shown.
 */
#include "UI/mesa/GloboDialogo.h"

#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/DibujoUI.h"
#include "UI/estilo/TextoUI.h"
#include "UI/mesa/LimitesMesa.h"
#include "config/Usuario.h"
#include "core/mesa/MesaRules.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace L = LimitesMesa;

namespace {
// The tail's base on the bubble's side, and how far it keeps from the bubble's corners.
constexpr double BASE_COLA = 22;
constexpr double MARGEN_COLA = 16;

// The bubble, with its tail out of `lado` to the tip `punta`.
QPainterPath forma(GloboDialogo::Lado lado, const QPointF& punta)
{
    using Lado = GloboDialogo::Lado;
    const QRectF cuerpo(1, 1, GloboDialogo::ANCHO - 2, GloboDialogo::ALTO - 2);
    // Holds the middle of the tail's base clear of the rounded corners: between 27 and 133 along
    // the 160 px sides, and between 27 and 51 along the 78 px ones. Only the base is held; the tip
    // goes where the caller put it.
    const auto base = [](double v, double largo) {
        return std::clamp(v, MARGEN_COLA + BASE_COLA / 2, largo - MARGEN_COLA - BASE_COLA / 2);
    };
    QPainterPath cola;
    const bool horizontal = lado == Lado::Abajo || lado == Lado::Arriba;
    const double medio =
        horizontal ? base(punta.x(), GloboDialogo::ANCHO) : base(punta.y(), GloboDialogo::ALTO);
    // The base starts 2 px inside the bubble, so the two shapes join without a seam.
    const double borde = lado == Lado::Abajo       ? cuerpo.bottom() - 2
                         : lado == Lado::Arriba    ? cuerpo.top() + 2
                         : lado == Lado::Izquierda ? cuerpo.left() + 2
                                                   : cuerpo.right() - 2;
    const auto en = [horizontal, borde](double a) {
        return horizontal ? QPointF(a, borde) : QPointF(borde, a);
    };
    cola.moveTo(en(medio - BASE_COLA / 2));
    cola.lineTo(punta);
    cola.lineTo(en(medio + BASE_COLA / 2));
    cola.closeSubpath();
    // The union gives one outline, so the border drawn later does not cross the bubble where the
    // tail joins it.
    return DibujoUI::redondeado(cuerpo, 14).united(cola);
}

void dibujarBurbuja(QPainter& p, const QPainterPath& forma)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(forma.translated(0, GloboDialogo::SOMBRA), QColor(0, 0, 0, 70));
    p.fillPath(forma, QColor(0xFF, 0xFD, 0xF4));
    p.setPen(QPen(QColor(0x5A, 0x46, 0x20), 1.5));
    p.drawPath(forma);
}

// The cut never splits a character made of two code units.
QString cortar(const QString& texto, int largo)
{
    if (largo > 0 && largo < texto.size() && texto.at(largo - 1).isHighSurrogate())
        --largo;
    return texto.left(largo);
}
} // namespace

GloboDialogo::GloboDialogo(const QString& name, platform::View* parent) : VistaInformativa(name, parent)
{
    // setCola paints into fondo_, so the view has to exist before that call.
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    setCola(lado_, punta_);
    TextoUI::Formato f;
    f.tamanio = 11;
    f.negrita = true;
    f.color = QColor(0x2A, 0x20, 0x10);
    f.alineacion = Qt::AlignHCenter;
    f.multilinea = true;
    texto_ = TextoUI::crear(QStringLiteral("texto"), this, QRectF(8, 5, ANCHO - 16, ALTO - 8), f);
    texto_->setWordWrap(true);
    TextoUI::Formato fp;
    fp.tamanio = 10;
    fp.negrita = true;
    fp.color = QColor(0xFF, 0xFF, 0xFF);
    fp.alineacion = Qt::AlignHCenter;
    // A small red tab on the bubble's top edge.
    etiquetaPrivado_ = TextoUI::crear(QStringLiteral("etiquetaPrivado"), this, QRectF(14, -9, 64, 16), fp);
    etiquetaPrivado_->setBackground(QColor(0xB0, 0x1E, 0x1E));
    etiquetaPrivado_->setBorder(QColor(0x5A, 0x0A, 0x0A));
    etiquetaPrivado_->setVisible(false);
    etiquetaPrivado_->setMouseEnabled(false);
    texto_->setMouseEnabled(false);
    setVisible(false);
}

QString GloboDialogo::markupDe(const QString& textoPlano)
{
    // The cut comes before the escaping, so it can't split an escaped character, and the limit
    // counts the characters as typed. The line breaks are chosen by the length after the cut.
    QString t = textoPlano;
    if (t.size() > L::MAX_LARGO_GLOBO)
        t = cortar(t, L::LARGO_CORTE_GLOBO) + QStringLiteral("...");
    QString saltos;
    if (t.size() < L::LARGO_DOS_SALTOS_GLOBO)
        saltos = QStringLiteral("<br><br>");
    else if (t.size() < L::LARGO_UN_SALTO_GLOBO)
        saltos = QStringLiteral("<br>");
    return saltos + platform::TextField::escapeMarkup(t);
}

void GloboDialogo::etiquetar(const QString& textoPlano)
{
    texto_->setHtmlText(markupDe(textoPlano));
}

void GloboDialogo::setCola(Lado lado, const QPointF& punta)
{
    lado_ = lado;
    // Whole pixels keep the drawing's key short and equal for tips that differ by less than a
    // pixel.
    punta_ = QPointF(std::round(punta.x()), std::round(punta.y()));
    const QPainterPath f = forma(lado_, punta_);
    // The drawing's box holds the tail and the shadow under the bubble.
    const QRectF caja = f.boundingRect().adjusted(-1, -1, 1, 1 + SOMBRA).toAlignedRect();
    // The key carries the side and the tip, the two values the shape depends on. Anything else
    // that comes to change the drawing belongs in the key as well.
    ArteUI::pintar(fondo_, caja,
                   QStringLiteral("globo/fondo/%1/%2,%3").arg(int(lado_)).arg(punta_.x()).arg(punta_.y()),
                   [f](QPainter& p) { dibujarBurbuja(p, f); });
}

void GloboDialogo::setPrivado(bool privado)
{
    etiquetaPrivado_->setVisible(privado);
    if (privado)
        etiquetaPrivado_->setText(Idioma::getEtiqueta("Privado"));
    fondo_->setAlpha(privado ? L::ALPHA_FONDO_PRIVADO : 1.0);
}

void GloboDialogo::mostrar()
{
    setVisible(true);
    // An earlier timer would hide the new text too soon: shown again 4 s into its time, the
    // balloon must last its full time from now.
    auto& reloj = platform::Services::scheduler();
    if (hide_)
        reloj.cancel(hide_);
    hide_ = reloj.callLater(
        L::DURACION_GLOBO_MS, [this] { ocultar(); }, this);
    escucharPresionesEncima(true);
}

void GloboDialogo::ocultar()
{
    // Also reached from the timer itself and on balloons that are already hidden, so each step
    // here must bear being repeated.
    if (hide_)
        platform::Services::scheduler().cancel(hide_);
    hide_ = 0;
    setVisible(false);
    texto_->setHtmlText(QString());
    escucharPresionesEncima(false);
}

bool GloboDialogo::hidePendiente() const
{
    return hide_ && platform::Services::scheduler().isPending(hide_);
}

void GloboDialogo::alPresionarEncima()
{
    ocultar();
}

bool GloboDialogo::mostrarSegunRegla(GloboDialogo* globo, bool esError, const QString& textoPlano, bool chat,
                                     bool privado)
{
    if (!globo)
        return false;
    // With no configured user the chat switch counts as off, while with no registered rules chat
    // balloons count as allowed. A chat line therefore needs a user, and other texts need neither.
    const bool chatUsuario = Usuario::configurado() && Usuario::chatEnabled();
    const bool reglas = !MesaRules::registradas() || MesaRules::instance().mostrarGlobosChat();
    if (!debeMostrarse(chat, esError, chatUsuario, reglas))
        return false;
    globo->etiquetar(textoPlano);
    globo->setPrivado(privado);
    globo->mostrar();
    globo->bringToFront();
    return true;
}

bool GloboDialogo::debeMostrarse(bool chat, bool esError, bool chatUsuarioActivo, bool reglasMuestranGlobos)
{
    return !chat || esError || (chatUsuarioActivo && reglasMuestranGlobos);
}
