#pragma once

#include <QString>
#include <functional>

class Jugador;

// What the end panels, the confirmation window and the gift panel ask of the table scene. The
// frame plugs the scene's operations in when it is set up and clears them at tear-down; an
// unplugged call does nothing.
struct EnlacePaneles {
    // The user's yes or no to a match or a rematch (code 70 "SI" / "NO").
    std::function<void(bool si)> confirmarPartido;
    // A story on the social network: picture, description, caption and kind.
    std::function<void(const QString& imagen, const QString& descripcion, const QString& caption, int tipo)>
        publicar;
    // A gift bought for the whole table (no player) or one player.
    std::function<void(const QString& animacion, Jugador* destino)> enviarAnimacion;
    // The switch of received gifts.
    std::function<void(bool activas)> activarAnimaciones;
    // The table area's points marker back to its rest (the ranked panel's rematch).
    std::function<void()> reiniciarMarcadorPuntos;
    // The table area's score table hidden (the abandonment panel, when it shows).
    std::function<void()> ocultarTablaPuntaje;

    void responder(bool si) const
    {
        if (confirmarPartido)
            confirmarPartido(si);
    }
};
