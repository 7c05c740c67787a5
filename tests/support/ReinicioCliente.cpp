/*
 * Clears process-wide state through each class's own static reset, so any new static state needs
 * its own line here. MesaReal calls it before applying its settings, and again once its game and
 * main view are destroyed.
 */
#include "ReinicioCliente.h"

#include "UI/Idioma.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/Servidor.h"
#include "config/Usuario.h"
#include "core/ChatManager.h"
#include "core/Factory.h"
#include "core/mesa/MesaRules.h"
#include "core/net/NetDealer.h"
#include "model/Ranking.h"
#include "model/registry/JugadoresOnline.h"
#include "model/registry/MesasOnline.h"

namespace testkit {

void reiniciarCliente()
{
    NetDealer::reiniciar();
    // An empty function drops the hook an earlier test installed.
    NetDealer::setIrASala({});
    Factory::reiniciar();
    MesaRules::reiniciar();
    Idioma::reiniciar();
    ChatManager::reiniciar();
    MesasOnline::reiniciar();
    JugadoresOnline::reiniciar();
    Ranking::reiniciar();
    Usuario::reiniciar();
    Opciones::reiniciar();
    Servidor::reiniciar();
    DatosInicio::reiniciar();
    Despliegue::limpiar();
}

} // namespace testkit
