#pragma once

#include "UI/lobby/clipMesa.h"

// The lobby tile of Gin Rummy: two players facing each other across the versus caption, with
// the padlock under it, and no options badge.
class GinRummyClipMesa : public clipMesa {
    Q_OBJECT
public:
    using clipMesa::clipMesa;

protected:
    void setupInterface() override;
};
