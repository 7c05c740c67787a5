#pragma once

#include "UI/lobby/clipMesa.h"

class DatosMesaConga;

// The lobby tile of the Conga-family tables: the common tile with its conga badge shown.
class CongaClipMesa : public clipMesa {
    Q_OBJECT
public:
    using clipMesa::clipMesa;

    // The badge of the current state; none when the state holds none.
    DatosMesaConga* badge() const;

protected:
    void setupInterface() override;
};
