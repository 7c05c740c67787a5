#pragma once

#include <QList>
#include <QObject>
#include <functional>

class Jugador;
class LayoutJuegoGral;

// The end of a match where the end panel offers the rematch (Tute and its family, Hokm): the
// panel in its "revancha" state without a clock, its rematch button accepting a new match, the
// frame's end step (by abandonment: the area is cleared), no description, and the user's balance
// and rating changes.
class FinPartidoRevancha {
public:
    static constexpr auto ESTADO = "revancha";
    static constexpr auto ETIQUETA_BOTON = "aceptarRevancha";

    static void mostrar(LayoutJuegoGral* marco, const QList<Jugador*>& ganadores, bool usuarioGano,
                        const QObject* dueno, const std::function<void()>& aceptar);
    // The panel's clock from the server's rematch countdown.
    static void iniciarReloj(LayoutJuegoGral* marco, int ms);
};
