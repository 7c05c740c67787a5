#pragma once

#include "platform/Scheduler.h"

#include <QPointF>
#include <QRectF>

class BotonSimple;
class Jugador;
struct EnlacePaneles;
class IndicadorStat;
namespace platform {
class TextField;
class View;
} // namespace platform

// The balance and rating rows of the winners and abandonment panels: an icon, the figure and
// its change indicator each.
struct CifrasPanel {
    platform::TextField* campoSaldo = nullptr;
    IndicadorStat* indicadorSaldo = nullptr;
    platform::TextField* campoRanking = nullptr;
    IndicadorStat* indicadorRanking = nullptr;

    static CifrasPanel construir(platform::View* padre, const QPointF& en);
    // A balance to the hundredth, a rating held in thousandths to the tenth, with their changes.
    void diferenciaSaldo(double cambio, double saldo) const;
    void diferenciaRanking(double cambio, double ranking) const;
    // Both from the user's figures at this table.
    void escribirUsuario() const;
};

// Groups of parts that the winners and abandonment panels build alike.
class PiezasPaneles {
public:
    // The countdown row: the caption right-aligned before a round clock with the number.
    static void reloj(platform::View* padre, const QRectF& caja, platform::TextField** etiquetaTiempo,
                      platform::TextField** displayReloj);
    // The plain leave button: a red face with an arrow out.
    static BotonSimple* botonSalida(platform::View* padre, const QPointF& en);
    // A balance (to the hundredth) or a rating (thousandths shown to the tenth) and its change.
    // The panel on top of its siblings now and once more a moment later (what its frame adds
    // after it in the meantime stays below). Returns the pending call, owned by the panel.
    static platform::TimerId alFrente(platform::View* panel);
    // Whether the player is the user (never, before the user is configured).
    static bool esUsuario(const Jugador* jugador);
    // Publishes the match's result through the scene, with the winner's or the loser's caption.
    static void publicarResultado(const EnlacePaneles& enlace, bool gano);
    static void escribirSaldo(IndicadorStat* indicador, platform::TextField* campo, double cambio,
                              double saldo);
    static void escribirRanking(IndicadorStat* indicador, platform::TextField* campo, double cambio,
                                double ranking);
};
