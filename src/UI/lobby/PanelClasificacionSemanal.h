#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The weekly ranking panel of the lobby page's carousel: this week's first places as the ranking
// store holds them, drawn again whenever the store announces an update while it listens.
class PanelClasificacionSemanal : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 256;
    static constexpr double ALTO = 214;
    static constexpr int PUESTOS_VISIBLES = 10;

    explicit PanelClasificacionSemanal(platform::View* parent = nullptr);

    void addListeners();
    void removeListeners();
    bool escuchando() const { return escuchando_; }
    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* filas() const { return filas_; }
    void etiquetar();

private:
    void dibujar();

    platform::TextField* titulo_ = nullptr;
    platform::TextField* filas_ = nullptr;
    bool escuchando_ = false;
};
