#pragma once

#include "platform/View.h"

#include <QPointer>
#include <QStringList>

class BotonComun;
class Jugador;
namespace platform {
class TextField;
}

// The own-player and play-now panel of the lobby page: the user's nickname and level, the
// play-now button (off while the user is at a table) and the change-nick button the server's
// price enables. The play-now modes come from the table rules.
class JugarAhoraLobby : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 470;
    static constexpr double ALTO = 90;

    explicit JugarAhoraLobby(platform::View* parent = nullptr);

    // Follows the user's own player.
    void registrarDatosUsuario();
    // Play-now off while the user is at a table, on again after.
    void jugar();
    void dejoDeJugar();
    void setBotonCambiarNick();
    // The open change-nick window, if any.
    platform::View* ventanaCambioNick() const { return ventanaCambioNick_; }
    void setVentanaCambioNick(platform::View* v) { ventanaCambioNick_ = v; }

    // Play-now modes of the table rules.
    void only4mode();
    void only2mode();
    void mode3ply();
    void mode5ply();
    QStringList modos() const { return modos_; }

    BotonComun* botonJugarAhora() const { return botonJugarAhora_; }
    BotonComun* botonCambiarNick() const { return botonCambiarNick_; }
    void etiquetar();

private:
    void refrescar();

    QPointer<Jugador> usuario_;
    QPointer<platform::View> ventanaCambioNick_;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* nick_ = nullptr;
    platform::TextField* nivel_ = nullptr;
    BotonComun* botonJugarAhora_ = nullptr;
    BotonComun* botonCambiarNick_ = nullptr;
    QStringList modos_;
};
