#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>

class IndicadorPuntos;

// One team's tally column: eight boxes ("cuadro1".."cuadro8") handed their stroke counts one
// after another every 500 ms.
class ColumnaPuntos : public platform::View {
    Q_OBJECT
public:
    static constexpr int TOTAL_CUADROS = 8;
    static constexpr int INTERVALO_MS = 500;

    explicit ColumnaPuntos(int segmentos, const QString& name = {}, platform::View* parent = nullptr);
    ~ColumnaPuntos() override;

    // Draws a team's total, restarting from the last full box.
    void dibujarPuntos(int total);
    // Empties every box and stops the draw.
    void reset();
    // Hands every entry still to come and shows every stroke at once, without sound.
    void completar();

    // Box 1..8; null outside.
    IndicadorPuntos* cuadro(int n) const;
    int ultimoCuadroLleno() const { return ultimoCuadroLleno_; }
    int indice() const { return indice_; }
    QList<int> entradas() const { return entradas_; }
    int cantSegmentos() const { return segmentos_; }
    bool dibujando() const;

private:
    void tick();
    void detener();

    int segmentos_;
    QList<IndicadorPuntos*> cuadros_;
    int ultimoCuadroLleno_ = 0;
    QList<int> entradas_;
    int indice_ = 0;
    platform::TimerId timer_ = 0;
};
