#pragma once

#include "rumy/UI/ClipMesaRumyBase.h"

// The lobby tile of the other rummy tables: no options badge and no flower mark; the seats move
// into the badge's room.
class RumyClipMesa : public ClipMesaRumyBase {
    Q_OBJECT
public:
    // How far right the seats move into the room the badge leaves.
    static constexpr double DESPLAZAMIENTO = 50;

    using ClipMesaRumyBase::ClipMesaRumyBase;

protected:
    void setupInterface() override;
};
