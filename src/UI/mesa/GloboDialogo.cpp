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

namespace L = LimitesMesa;

namespace {
// The bubble with its tail at the bottom left, toward the seat.
void dibujarBurbuja(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cuerpo(1, 1, GloboDialogo::ANCHO - 2, GloboDialogo::ALTO - 14);
    QPainterPath forma = DibujoUI::redondeado(cuerpo, 14);
    QPainterPath cola;
    cola.moveTo(22, cuerpo.bottom() - 2);
    cola.lineTo(16, GloboDialogo::ALTO - 1);
    cola.lineTo(40, cuerpo.bottom() - 2);
    cola.closeSubpath();
    forma = forma.united(cola);
    p.fillPath(forma.translated(0, 2), QColor(0, 0, 0, 70));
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
    fondo_ = new platform::View(QStringLiteral("fondo"), this);
    ArteUI::pintar(fondo_, QRectF(0, 0, ANCHO, ALTO + 2), QStringLiteral("globo/fondo"), dibujarBurbuja);
    TextoUI::Formato f;
    f.tamanio = 11;
    f.negrita = true;
    f.color = QColor(0x2A, 0x20, 0x10);
    f.alineacion = Qt::AlignHCenter;
    f.multilinea = true;
    texto_ = TextoUI::crear(QStringLiteral("texto"), this, QRectF(8, 5, ANCHO - 16, ALTO - 22), f);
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
    auto& reloj = platform::Services::scheduler();
    if (hide_)
        reloj.cancel(hide_);
    hide_ = reloj.callLater(
        L::DURACION_GLOBO_MS, [this] { ocultar(); }, this);
    escucharPresionesEncima(true);
}

void GloboDialogo::ocultar()
{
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
