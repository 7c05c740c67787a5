#pragma once

#include "UI/mesa/VistaInformativa.h"

// The closing bonus or penalty badge: one named state per amount ("mas10", "mas25", "menos10",
// "menos50").
class AvisoCorteConga : public VistaInformativa {
    Q_OBJECT
public:
    explicit AvisoCorteConga(platform::View* parent = nullptr);
};
