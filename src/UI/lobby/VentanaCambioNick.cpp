/*
 * Builds the nickname window and takes a typed name through its rules to the server request. The
 * balance is compared with the price once, in the constructor; when it falls short, Accept and the
 * input are disabled and no send listener is attached. Otherwise Accept and Enter both lead to
 * aceptar, which checks the name, sets pendiente_ and asks NetDealer for the change. A refusal
 * comes back through informarNickYaExiste or informarError, which end the wait.
 */
#include "UI/lobby/VentanaCambioNick.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurTextInput.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "core/net/NetDealer.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <cmath>

namespace E = platform::ViewEvents;

VentanaCambioNick::VentanaCambioNick(platform::View* parent)
    : VentanaPequenia(QStringLiteral("ventanaCambioNick"), {ANCHO, ALTO}, parent)
{
    texto(QStringLiteral("subtitulo"), QRectF(20, 42, ANCHO - 40, 20), 12);
    texto(QStringLiteral("etiquetaCosto"), QRectF(20, 70, ANCHO / 2 - 24, 22), 14, true, Qt::AlignRight);
    const double precio = Opciones::configurado() ? Opciones::costoCambioNick() : 0;
    // A price that is not finite is written as 0, and the fixed format keeps large prices in plain
    // digits: 1500000, not 1.5e+06.
    texto(QStringLiteral("campoCosto"), QRectF(ANCHO / 2 - 0, 70, ANCHO / 2 - 20, 22), 14, true,
          Qt::AlignLeft)
        ->setText(QString::number(std::isfinite(precio) ? precio : 0, 'f', 0));
    inputNick_ = add(new OurTextInput(QStringLiteral("inputNick")));
    inputNick_->setWidth(ANCHO - 80);
    inputNick_->setPos(40, 100);
    // Leaves room for 35 characters, so a name of 30 can be typed and is then answered with the
    // length message instead of being cut silently at 25.
    inputNick_->setMaxChars(MAXIMO + 10);
    texto(QStringLiteral("campoError"), QRectF(20, 136, ANCHO - 40, 40), 12);
    campo(QStringLiteral("campoError"))->setTextColor(PaletaUI::ambarClaro());
    botonAceptar_ = add(new BotonComun(QStringLiteral("botonAceptar"), {140, BotonComun::ALTO}));
    botonAceptar_->setPos(ANCHO / 2 - 150, ALTO - 58);
    botonCancelar_ = add(
        new BotonComun(QStringLiteral("botonCancelar"), {140, BotonComun::ALTO}, EstiloBoton::Secundario));
    botonCancelar_->setPos(ANCHO / 2 + 10, ALTO - 58);
    botonCancelar_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) { cerrar(); });
    etiquetar();
    const double saldo = Usuario::configurado() ? Usuario::saldo() : 0;
    // Written as a negation so that a NaN on either side counts as too little. A balance equal to
    // the price is enough. The cancel listener is already attached, so the window can still be
    // closed after this return.
    if (!(saldo >= precio)) {
        saldoSuficiente_ = false;
        botonAceptar_->setEnabled(false);
        inputNick_->setEnabled(false);
        campo(QStringLiteral("campoError"))->setText(Idioma::getEtiqueta("saldoInsuficiente"));
        return;
    }
    botonAceptar_->addEventListener(E::MOUSE_DOWN, this, [this](const platform::Event&) { aceptar(); });
    inputNick_->addEventListener(E::ENTER, this, [this](const platform::Event&) { aceptar(); });
}

void VentanaCambioNick::etiquetar()
{
    titulo()->setText(Idioma::getEtiqueta("eligeNuevoNick"));
    campo(QStringLiteral("subtitulo"))->setText(Idioma::getEtiqueta("soloLetrasNumeros"));
    campo(QStringLiteral("etiquetaCosto"))->setText(Idioma::getEtiqueta("costo") + QLatin1Char(':'));
    botonAceptar_->etiquetar(Idioma::getEtiqueta("Aceptar"));
    botonCancelar_->etiquetar(Idioma::getEtiqueta("cancelar"));
}

void VentanaCambioNick::enfocar()
{
    if (saldoSuficiente_)
        inputNick_->focus();
}

bool VentanaCambioNick::caracterPermitido(QChar c)
{
    static const QString acentuadas = QStringLiteral(u"ñáéíóúäëïöüÑÁÉÍÓÚÄËÏÖÜ");
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' ||
           acentuadas.contains(c);
}

// idioma: etiquetas minimo8caracteres maximo25caracteres yaTienesEseNick caracteresNoPermitidos
QString VentanaCambioNick::reglaIncumplida(const QString& nick, const QString& actual)
{
    // Length comes first, counted in UTF-16 units: "ana" is reported as too short even when it is
    // also the current name.
    if (nick.size() < MINIMO)
        return QStringLiteral("minimo8caracteres");
    if (nick.size() > MAXIMO)
        return QStringLiteral("maximo25caracteres");
    // Compared exactly, so a change of case alone counts as a new name.
    if (nick == actual)
        return QStringLiteral("yaTienesEseNick");
    for (QChar c : nick)
        if (!caracterPermitido(c))
            return QStringLiteral("caracteresNoPermitidos");
    return {};
}

void VentanaCambioNick::aceptar()
{
    if (pendiente_ || !saldoSuficiente_)
        return;
    const QString nick = inputNick_->text();
    const QString regla = reglaIncumplida(nick, Usuario::configurado() ? Usuario::nickname() : QString());
    if (!regla.isEmpty()) {
        campo(QStringLiteral("campoError"))->setText(Idioma::getEtiqueta(regla));
        return;
    }
    if (!NetDealer::hayInstancia())
        return;
    // Enter keeps its listener during the wait, so this flag is what stops it; disabling the
    // button covers only Accept.
    pendiente_ = true;
    botonAceptar_->setEnabled(false);
    NetDealer::instance().pedirCambioNick(nick);
}

void VentanaCambioNick::informarNickYaExiste()
{
    campo(QStringLiteral("campoError"))->setText(Idioma::getEtiqueta("nickYaExiste"));
    informarError();
}

void VentanaCambioNick::informarError()
{
    pendiente_ = false;
    // Follows the balance result, so ending a wait never enables Accept in a window that opened
    // without enough credit.
    botonAceptar_->setEnabled(saldoSuficiente_);
}
