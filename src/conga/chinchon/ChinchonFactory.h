#pragma once

#include "conga/CongaFactory.h"

// The factory of Chinchón ("chinchon" and "chinchon_es"): the Conga set with the Chinchón table
// area.
class ChinchonFactory : public CongaFactory {
protected:
    platform::View* nuevoLayoutParticular() override;
};
