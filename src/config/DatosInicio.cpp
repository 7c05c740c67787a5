/*
 * Keeps the user's start values in one owned object that exists from fromStartVars until
 * reiniciar; the getters go through datos(), so a read outside that span throws.
 */
#include "config/DatosInicio.h"

#include "config/ParametrosInicio.h"

#include <stdexcept>

std::unique_ptr<DatosInicio> DatosInicio::instancia_;

DatosInicio& DatosInicio::datos()
{
    if (!instancia_)
        throw std::logic_error(NO_CONFIGURADO);
    return *instancia_;
}

void DatosInicio::fromStartVars(const QVariantMap& vars)
{
    using P = ParametrosInicio;
    // Filled completely before it replaces the held object, so an exception on the way leaves the
    // earlier values intact.
    auto d = std::make_unique<DatosInicio>();
    d->idJugador_ = P::texto(vars, P::ID_JUGADOR_WEB);
    d->nick_ = P::texto(vars, P::NICK_WEB);
    d->password_ = P::texto(vars, P::PASSWORD_WEB);
    instancia_ = std::move(d);
}

bool DatosInicio::configurado()
{
    return instancia_ != nullptr;
}
void DatosInicio::reiniciar()
{
    instancia_.reset();
}

QString DatosInicio::idJugador()
{
    return datos().idJugador_;
}
QString DatosInicio::nick()
{
    return datos().nick_;
}
QString DatosInicio::password()
{
    return datos().password_;
}
