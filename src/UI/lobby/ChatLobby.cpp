#include "UI/lobby/ChatLobby.h"

#include "JuegoParticular/UI/Configuracion.h"
#include "UI/Idioma.h"
#include "UI/lobby/PanelLobby.h"
#include "platform/TextField.h"

namespace {
// The lines the public tab holds while the full chat view is still to come.
constexpr int LINEAS_VISIBLES = 9;
} // namespace

ChatLobby::ChatLobby(platform::View* parent) : platform::View(QStringLiteral("chatLobby"), parent)
{
    titulo_ = PanelLobby::panel(this, {ANCHO, ALTO});
    texto_ = PanelLobby::cuerpo(
        this, QStringLiteral("textoChat"),
        QRectF(12, PanelLobby::ALTO_TITULO + 6, ANCHO - 24, ALTO - PanelLobby::ALTO_TITULO - 12));
    mantenimiento_ =
        PanelLobby::cuerpo(this, QStringLiteral("mensajeMantenimiento"), QRectF(8, ALTO - 44, ANCHO - 16, 38));
    mantenimiento_->setBackground(QColor(0x5A, 0x1E, 0x16, 230));
    mantenimiento_->setVisible(false);
    Idioma::registrar(this, &ChatLobby::etiquetar);
}

void ChatLobby::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("chatLobby"));
    mantenimiento_->setText(Idioma::getEtiqueta("aviso"));
}

void ChatLobby::addToMainChat(const QString& linea)
{
    lineas_ << linea;
    while (lineas_.size() > Configuracion::MAX_LINEAS_DESPLEGADAS_CHAT)
        lineas_.removeFirst();
    texto_->setHtmlText(
        lineas_.mid(std::max<qsizetype>(0, lineas_.size() - LINEAS_VISIBLES)).join(QStringLiteral("<br>")));
}

void ChatLobby::setCartelMantenimiento(bool visible)
{
    mantenimiento_->setText(Idioma::getEtiqueta("aviso"));
    mantenimiento_->setVisible(visible);
}

bool ChatLobby::cartelMantenimiento() const
{
    return mantenimiento_->isVisible();
}
