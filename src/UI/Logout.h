#pragma once

#include "platform/View.h"

class BotonComun;
class Medallon;

namespace platform {
class TextField;
}

// The goodbye view that closes a visit: the medal, a farewell text and a reconnect button that
// restarts the client fully. The logout scene places it on the main view at (375, 275); its
// drawing is centred on its origin and covers the whole stage.
class Logout : public platform::View {
    Q_OBJECT
public:
    explicit Logout(platform::View* parent = nullptr);
    ~Logout() override;

    // Labels the reconnect button; the farewell text is set once, at creation.
    void etiquetar();
    // The reconnect button's click: the full restart (Main::reload).
    void reconnect();

    Medallon* medallon() const { return medallon_; }
    platform::TextField* etiquetaLogout() const { return etiquetaLogout_; }
    BotonComun* botonReconectar() const { return botonReconectar_; }

private:
    void construir();

    Medallon* medallon_ = nullptr;
    platform::TextField* etiquetaLogout_ = nullptr;
    BotonComun* botonReconectar_ = nullptr;
};
