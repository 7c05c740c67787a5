#pragma once

#include "platform/View.h"

// The closing bonus or penalty badge: one named state per amount ("mas10", "mas25", "menos10",
// "menos50").
class AvisoCorteConga : public platform::View {
    Q_OBJECT
public:
    explicit AvisoCorteConga(platform::View* parent = nullptr);
};
