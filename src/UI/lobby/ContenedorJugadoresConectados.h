#pragma once

#include "platform/View.h"

#include <QPointer>
#include <deque>
#include <vector>

class DataProvider;
class Jugador;
class OurScrollBar;
class clipJugadorConectado;

// The scrolling list of online players: rows of 22 px in a masked window, a scrollbar at the
// right, and a small pool of row views recycled while scrolling, so that only the rows covering
// the visible height exist however many players the model holds.
//
// The selection is a player, not a position: it stays on the player the user picked while the
// model changes around him, and is gone once he leaves the model.
class ContenedorJugadoresConectados : public platform::View {
    Q_OBJECT
public:
    static constexpr double ALTO_FILA = 22;
    static constexpr auto EVENT_SELECCION = "ContenedorJugadoresConectados.EVENT_SELECCION";

    ContenedorJugadoresConectados(double ancho, double alto, platform::View* parent = nullptr);
    ~ContenedorJugadoresConectados() override;

    // Stops following the previous model, follows this one and lays the rows out from the top.
    void setDataProvider(DataProvider* modelo);
    DataProvider* dataProvider() const;

    int selectedIndex() const;
    Jugador* selectedItem() const;
    // Selects the player at a position (-1 or a position beyond the model: none).
    void setSelectedIndex(int i);

    static double getRowHeight() { return ALTO_FILA; }
    void doScrollTo(int p);
    void doScroll(int delta) { doScrollTo(std::max(0, offset_ + delta)); }
    void redrawCells();
    int offset() const { return offset_; }

    platform::View* mascara() const { return mascara_; }
    platform::View* window() const { return window_; }
    OurScrollBar* scrollBar() const { return scrollBar_; }
    const std::deque<clipJugadorConectado*>& cellShown() const { return shown_; }
    int cellCount() const { return int(shown_.size() + hidden_.size()); }

private:
    void alCambiarModelo();
    void dejarModelo();
    clipJugadorConectado* tomarFila();
    void guardarFila(clipJugadorConectado* fila);
    void alClicFila(clipJugadorConectado* fila);
    void mostrarSeleccion();
    int contenido() const;

    double ancho_ = 0;
    double alto_ = 0;
    platform::View* mascara_ = nullptr;
    platform::View* window_ = nullptr;
    OurScrollBar* scrollBar_ = nullptr;
    QPointer<DataProvider> modelo_;
    QPointer<Jugador> seleccionado_;
    std::deque<clipJugadorConectado*> shown_;
    std::vector<clipJugadorConectado*> hidden_;
    int offset_ = -999;
};
