#pragma once

#include "UI/foto/TarjetaPerfil.h"
#include "platform/View.h"

namespace platform {
class TextField;
}
class FotoCargada;

// A small profile card that thumbnails open while the lobby's full card is not registered: the
// photo, the nickname and the level, with a close button.
class TarjetaPerfilProvisional : public platform::View, public TarjetaPerfil {
public:
    static constexpr double ANCHO = 270;
    static constexpr double ALTO = 110;

    explicit TarjetaPerfilProvisional(platform::View* parent = nullptr);

    void cargarDatos(Jugador* jugador, bool fondoMesa) override;
    void cerrar();

private:
    FotoCargada* foto_ = nullptr;
    platform::TextField* nick_ = nullptr;
    platform::TextField* nivel_ = nullptr;
};
