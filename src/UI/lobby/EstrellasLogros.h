#pragma once

#include "platform/View.h"

// The stars of an achievement's level: "estrella1" to "estrella3", hidden at creation.
class EstrellasLogros : public platform::View {
    Q_OBJECT
public:
    static constexpr double LADO = 22;
    explicit EstrellasLogros(platform::View* parent = nullptr);
    // Shows stars 1 to n (those that exist); hides none.
    void setCantidadVisible(int n);
};
