/*
 * Holds the id of one repeating scheduler timer, where 0 means none; iniciar cancels the earlier
 * timer before it stores the new one.
 */
#include "UI/mesa/CuentaSegundos.h"

#include "UI/mesa/ConstantesPaneles.h"
#include "platform/Services.h"

void CuentaSegundos::iniciar(std::function<void()> paso)
{
    detener();
    id_ = platform::Services::scheduler().every(ConstantesPaneles::PASO_CUENTA_MS, std::move(paso), owner_);
}

void CuentaSegundos::detener()
{
    if (id_ != 0)
        platform::Services::scheduler().cancel(id_);
    id_ = 0;
}

bool CuentaSegundos::corriendo() const
{
    return id_ != 0 && platform::Services::scheduler().isPending(id_);
}
