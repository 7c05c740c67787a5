#pragma once

#include "conga/CongaFactory.h"

// The factory of the vintage forms of Conga and Chinchón.
class CongaVintageFactory : public CongaFactory {};
