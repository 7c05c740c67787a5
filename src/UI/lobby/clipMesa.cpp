#include "UI/lobby/clipMesa.h"

clipMesa::clipMesa(platform::View* parent) : platform::View(QStringLiteral("clipMesa"), parent) {}
