#include "truco/UI/VentanaPerrosEchados.h"

#include "UI/botones/BotonComun.h"
#include "UI/controles/CheckboxCustom.h"
#include "platform/TextField.h"

using platform::TextField;
using platform::View;

VentanaPerrosEchados::VentanaPerrosEchados(View* parent) : View(QStringLiteral("ventanaPerros"), parent)
{
    fondo_ = new View(QStringLiteral("fondo"), this);
    titulo_ = new TextField(QStringLiteral("titulo"), this);
    texto1_ = new TextField(QStringLiteral("texto1"), this);
    texto2_ = new TextField(QStringLiteral("texto2"), this);
    checkbox1_ = new CheckboxCustom(QStringLiteral("checkbox1"), 0, this);
    checkbox2_ = new CheckboxCustom(QStringLiteral("checkbox2"), 0, this);
    botonAceptar_ =
        new BotonComun(QStringLiteral("botonAceptar"), {110, 30}, EstiloBoton::Principal, true, this);
    botonCancelar_ =
        new BotonComun(QStringLiteral("botonCancelar"), {110, 30}, EstiloBoton::Secundario, true, this);
}

VentanaPerrosEchados::~VentanaPerrosEchados() = default;

void VentanaPerrosEchados::cargarDatos(const QString& opcion)
{
    opcion_ = opcion;
}
QString VentanaPerrosEchados::fraseAceptar(const QString&, bool, bool)
{
    return {};
}
QString VentanaPerrosEchados::respuestaAceptar(bool, bool)
{
    return {};
}
void VentanaPerrosEchados::aceptar() {}
void VentanaPerrosEchados::cancelar() {}
void VentanaPerrosEchados::anunciar(const QString&) {}
