#pragma once

#include "rumy/RumyMesaRules.h"

// The table rules of Burako, played with tiles: the rummy options of the rummy rules.
class BurakoMesaRules : public RumyMesaRules {};
