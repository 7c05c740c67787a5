#pragma once

#include "conga/CongaFactory.h"

// The factory of Chinchón ("chinchon" and "chinchon_es").
class ChinchonFactory : public CongaFactory {};
