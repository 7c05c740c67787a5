#include "rumy/handandfoot/HandAndFootFactory.h"

#include "rumy/handandfoot/HandAndFootRules.h"

std::unique_ptr<MesaRules> HandAndFootFactory::nuevoMesaComponent()
{
    return std::make_unique<HandAndFootRules>();
}
