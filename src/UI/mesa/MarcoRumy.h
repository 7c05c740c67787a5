#pragma once

#include "model/Carta.h"

#include <QList>
#include <QString>

class Jugador;
class VistaRumy;

// The table frame's part of a rummy table.
class MarcoRumy {
public:
    virtual ~MarcoRumy() = default;
    // The family's table area as the rummy views; none when it is not one.
    virtual VistaRumy* vistaRumy() const = 0;
    virtual void nuevaRonda(const QList<Carta>& cartas) = 0;
    virtual void ganadoresJuego(const QList<Jugador*>& jugadores, bool usuarioGano, bool abandono) = 0;
    // The text of a key of the language file's errors section in the user's error balloon.
    virtual void mostrarTextoError(const QString& clave) = 0;
};
