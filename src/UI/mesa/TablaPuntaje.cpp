#include "UI/mesa/TablaPuntaje.h"

TablaPuntaje::TablaPuntaje(platform::View* parent) : platform::View(QStringLiteral("tablaPuntaje"), parent) {}
