#pragma once

class Jugador;

// A player's profile card as a photo thumbnail opens it. The view comes from the asset library
// under NOMBRE_ASSET (the lobby registers its card there) and has the parts "backdrop" and
// "botonCerrar".
class TarjetaPerfil {
public:
    static constexpr auto NOMBRE_ASSET = "PanelDatosJugador";

    virtual ~TarjetaPerfil() = default;
    // Fills the card with the player's data; fondoMesa: on the user's table-colour background.
    virtual void cargarDatos(Jugador* jugador, bool fondoMesa) = 0;
};
