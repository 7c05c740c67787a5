#pragma once

#include "UI/lobby/VentanaSoloAceptar.h"

// The installed app's credits window, opened from the lobby shell. For now it tells where
// credits come from; the credit offers are still to come.
class VentanaCreditos : public VentanaSoloAceptar {
    Q_OBJECT
public:
    explicit VentanaCreditos(platform::View* parent = nullptr);

    // Fills the window once it is added.
    void setup();
    bool preparada() const { return preparada_; }

private:
    bool preparada_ = false;
};
