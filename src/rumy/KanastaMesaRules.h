#pragma once

#include "rumy/CanastaMesaRules.h"

// The table rules of Kanasta, a Canasta of its own: it plays with the Canasta switches, kept a
// class of its own so that its differences can be added here.
class KanastaMesaRules : public CanastaMesaRules {};
