#pragma once

#include "conga/UI/CongaLayout.h"

// The table area of Chinchón: the Conga one without the round table, announcing a closed hand
// with the Chinchón notice.
class ChinchonLayout : public CongaLayout {
    Q_OBJECT
public:
    using CongaLayout::CongaLayout;

    void avisoConga(Jugador* jugador) override;

protected:
    void componenteCreado() override;
};
