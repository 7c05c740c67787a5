#pragma once

#include "conga/CongaFactory.h"

// The factory of the Argentine Chinchón.
class ChinchonARFactory : public CongaFactory {};
