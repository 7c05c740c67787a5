#pragma once

#include "core/mesa/MesaRules.h"

// The rules base of the trick-taking games; each game's rules set what differs.
class TrickGameRules : public MesaRules {};
