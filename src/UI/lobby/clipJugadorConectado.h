#pragma once

#include "platform/View.h"

#include <QColor>
#include <QPointer>

class Jugador;
namespace platform {
class TextField;
}

// One row of the online-player list: the nickname, the state icon tinted by level and the
// blocked mark. Frames "normal", "mouseover", "pressed" and "selected"; the row takes clicks as
// a whole and hides while it shows nobody.
//
// Parts: "etiqueta", "icono" (frames "lobby", "duenio", "jugando", "espectador"), "bloq".
class clipJugadorConectado : public platform::View {
    Q_OBJECT
public:
    static constexpr double ALTO = 22;

    explicit clipJugadorConectado(double ancho, platform::View* parent = nullptr);

    Jugador* jugador() const { return jugador_; }
    // Shows the player (hidden first, then drawn and shown); none hides the row.
    void setJugador(Jugador* j);
    void dispose() { setJugador(nullptr); }
    void select(bool on);
    bool selected() const { return selected_; }
    int id() const { return id_; }
    void setId(int id) { id_ = id; }

    static QColor getColorForLevel(const QString& letra);

    platform::TextField* etiqueta() const { return etiqueta_; }
    platform::View* icono() const { return icono_; }
    platform::View* bloq() const { return bloq_; }

private:
    void mostrarReposo();

    platform::TextField* etiqueta_ = nullptr;
    platform::View* icono_ = nullptr;
    platform::View* bloq_ = nullptr;
    QPointer<Jugador> jugador_;
    int id_ = -1;
    bool selected_ = false;
};
