/*
 * Applies a fixed deployment, then sends one parameter map through validation and on to the three
 * readers.
 */
#include "ClienteConfigurado.h"

#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "config/Usuario.h"

namespace testkit {

void configurarCliente(QVariantMap parametros)
{
    Despliegue::aplicar(QVariantMap{{"servidorWeb", "juego.example.org"}, {"semilla", "abcdefg"}});
    // Works on this function's own copy, so the caller's map stays unchanged.
    ParametrosInicio::validateStartVars(parametros);
    Opciones::fromStartVars(parametros);
    Servidor::fromStartVars(parametros);
    Usuario::fromStartVars(parametros);
}

} // namespace testkit
