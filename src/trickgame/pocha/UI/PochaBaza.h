#pragma once

#include "trickgame/tute/UI/TuteBaza.h"

// The own hand of Pocha and Podrida: the Tute hand without its announcement buttons, ranking the
// cards by their number under the ace.
class PochaBaza : public TuteBaza {
    Q_OBJECT
public:
    using TuteBaza::TuteBaza;

    int getValorInt(const Carta& carta) const override;
    void componenteCreado() override;
};
