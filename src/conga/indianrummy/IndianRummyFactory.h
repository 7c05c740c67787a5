#pragma once

#include "conga/CongaFactory.h"

// The factory of Indian Rummy; its lobby tile is the common one.
class IndianRummyFactory : public CongaFactory {
protected:
    std::unique_ptr<MesaRules> nuevoMesaComponent() override;
};
