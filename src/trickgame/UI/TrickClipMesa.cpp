#include "trickgame/UI/TrickClipMesa.h"

void TrickClipMesa::setupInterface() {}
