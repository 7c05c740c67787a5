#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// A checkbox with a tick ("tic") and a label ("etiqueta"); a press on it toggles the tick until
// its owner takes that over with sacarListeners().
class CheckboxCustom : public platform::View {
public:
    static constexpr double LADO = 20;

    explicit CheckboxCustom(const QString& name = {}, double anchoEtiqueta = 160,
                            platform::View* parent = nullptr);

    bool checked() const { return status_; }
    void setChecked(bool on);
    void etiquetar(const QString& texto);
    void sacarListeners();

    platform::TextField* etiqueta() const { return etiqueta_; }
    platform::View* tic() const { return tic_; }

private:
    platform::TextField* etiqueta_ = nullptr;
    platform::View* tic_ = nullptr;
    bool status_ = false;
};
