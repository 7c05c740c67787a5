#pragma once

#include "platform/View.h"

#include <QVariantList>

class CountdownSiguienteMano;
class LayoutParticularJuego;

// The score-table base that each family's score sheet extends. The factory makes it for the
// table area, which keeps it as its child; the plain table only shows and hides itself.
class TablaPuntaje : public platform::View {
    Q_OBJECT
public:
    explicit TablaPuntaje(platform::View* parent = nullptr);

    // Clears every score and running total; the base hides the table.
    virtual void limpiar();
    // The table's next-hand countdown, if it has one.
    virtual CountdownSiguienteMano* SiguienteMano() const { return nullptr; }
    // Results of a hand: ms to the next hand (0 or less: no countdown), a column the family
    // chooses and its rows. The base ignores them.
    virtual void cargarDatos(int ms, int columna, const QVariantList& filas);
    // Brings the table to the front of the area, the area to the front of the frame, and shows it.
    virtual void mostrar();
    virtual void setTimer(int segundos);
    // The end-of-match view; the base shows the table.
    virtual void mostrarGanadores();
    virtual void ocultar();

    // The table area that holds it (its parent), or none.
    LayoutParticularJuego* layout() const;
};
