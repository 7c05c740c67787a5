#pragma once

#include "trickgame/pocha/PochaFactory.h"

// The factory of Podrida.
class PodridaFactory : public PochaFactory {};
