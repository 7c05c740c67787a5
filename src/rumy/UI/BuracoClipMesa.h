#pragma once

#include "rumy/UI/ClipMesaRumyBase.h"

// The lobby tile of Buraco, Burako, Tranca and Cerrado tables: the rummy options badge, the seats
// kept to the left to leave it room.
class BuracoClipMesa : public ClipMesaRumyBase {
    Q_OBJECT
public:
    using ClipMesaRumyBase::ClipMesaRumyBase;

protected:
    void setupInterface() override;
};
