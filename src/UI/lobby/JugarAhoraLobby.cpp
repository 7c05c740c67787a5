#include "UI/lobby/JugarAhoraLobby.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/estilo/TextoUI.h"
#include "UI/lobby/PanelLobby.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "platform/TextField.h"

JugarAhoraLobby::JugarAhoraLobby(platform::View* parent)
    : platform::View(QStringLiteral("panelJugarAhora"), parent)
{
    titulo_ = PanelLobby::panel(this, {ANCHO, ALTO});
    TextoUI::Formato f;
    f.tamanio = 18;
    f.negrita = true;
    f.sombra = true;
    nick_ = TextoUI::crear(QStringLiteral("nick"), this, QRectF(16, 30, 200, 28), f);
    f.tamanio = 13;
    f.negrita = false;
    f.color = PaletaUI::textoTenue();
    nivel_ = TextoUI::crear(QStringLiteral("nivel"), this, QRectF(16, 58, 200, 22), f);
    botonCambiarNick_ =
        add(new BotonComun(QStringLiteral("botonCambiarNick"), {110, 30}, EstiloBoton::Secundario));
    botonCambiarNick_->setPos(222, 40);
    botonCambiarNick_->setVisible(false);
    botonJugarAhora_ = add(new BotonComun(QStringLiteral("botonJugarAhora"), {120, 40}));
    botonJugarAhora_->setPos(ANCHO - 132, 36);
    Idioma::registrar(this, &JugarAhoraLobby::etiquetar);
}

void JugarAhoraLobby::etiquetar()
{
    titulo_->setText(Idioma::getEtiqueta("tuPerfil"));
    botonJugarAhora_->etiquetar(Idioma::getEtiqueta("jugarAhora"));
    botonCambiarNick_->etiquetar(Idioma::getEtiqueta("cambiarNick"));
    refrescar();
}

void JugarAhoraLobby::registrarDatosUsuario()
{
    if (usuario_)
        usuario_->removeListenersOf(this);
    usuario_ = Usuario::configurado() ? Usuario::jugador() : nullptr;
    if (usuario_)
        usuario_->addEventListener(QString::fromLatin1(Jugador::EVENT_UPDATED), this,
                                   [this](const platform::Event&) { refrescar(); });
    refrescar();
}

void JugarAhoraLobby::refrescar()
{
    if (!usuario_) {
        nick_->setText({});
        nivel_->setText({});
        return;
    }
    // The first word of the nickname, as plain text: a narrow field.
    nick_->setText(usuario_->nickname().section(QLatin1Char(' '), 0, 0));
    nivel_->setText(Idioma::getEtiqueta("nivel") + QStringLiteral(" ") + usuario_->letraNivel());
}

void JugarAhoraLobby::jugar()
{
    botonJugarAhora_->setEnabled(false);
}

void JugarAhoraLobby::dejoDeJugar()
{
    botonJugarAhora_->setEnabled(true);
}

void JugarAhoraLobby::setBotonCambiarNick()
{
    botonCambiarNick_->setVisible(true);
}

void JugarAhoraLobby::only4mode()
{
    modos_ << QStringLiteral("only4mode");
}

void JugarAhoraLobby::only2mode()
{
    modos_ << QStringLiteral("only2mode");
}

void JugarAhoraLobby::mode3ply()
{
    modos_ << QStringLiteral("mode3ply");
}

void JugarAhoraLobby::mode5ply()
{
    modos_ << QStringLiteral("mode5ply");
}
