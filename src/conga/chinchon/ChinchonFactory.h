#pragma once

#include "conga/CongaFactory.h"

// The factory of Chinchón ("chinchon" and "chinchon_es"): Conga's products but the table area.
class ChinchonFactory : public CongaFactory {};
