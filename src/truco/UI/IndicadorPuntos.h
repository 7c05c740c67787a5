#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QLineF>
#include <functional>

class QPainter;

// One box of a tally column: up to four or five chalk strokes ("palo1".."palo5"), drawn one by
// one every 125 ms toward the value it was handed, each with a chalk sound.
class IndicadorPuntos : public platform::View {
    Q_OBJECT
public:
    static constexpr int INTERVALO_MS = 125;
    static constexpr int MAX_SEGMENTOS = 5;
    static constexpr double ANCHO = 44;
    static constexpr double ALTO = 23.5;

    explicit IndicadorPuntos(int segmentos, const QString& name = {}, platform::View* parent = nullptr);
    ~IndicadorPuntos() override;

    // Raises the box to n strokes; a value not above the shown one is ignored.
    void setValor(int n);
    // Every stroke hidden, both values 0, the stroke timer stopped.
    void reset();
    // Shows the strokes still to come at once, without sound (a still picture of the box).
    void completar();

    int valorActual() const { return valorActual_; }
    int valorAlcanzar() const { return valorAlcanzar_; }
    int cantSegmentos() const { return segmentos_; }
    bool dibujando() const;
    // Stroke 1..segmentos; null outside.
    platform::View* palo(int n) const;

    // Where the chalk sounds draw their uniform [0, 1) numbers from (tests seed it); an empty
    // function restores the default source.
    static void setFuenteAzar(std::function<double()> fuente);
    // The chalk sound for a draw r in [0, 1): "pizarra" and 1 + round(r * 2).
    static QString sonidoTiza(double r);
    // Draws one chalk stroke (the boxes' strokes and the board's middle mark).
    static void pintarTiza(QPainter& p, const QLineF& linea, int semilla);

private:
    void trazo();

    int segmentos_;
    int valorActual_ = 0;
    int valorAlcanzar_ = 0;
    platform::TimerId intervaloIncrementar_ = 0;
};
