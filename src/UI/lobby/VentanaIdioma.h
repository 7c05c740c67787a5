#pragma once

#include "platform/View.h"

#include <QList>

class BotonSimple;
class LangFlag;
namespace platform {
class TextField;
}

// The language picker: a framed window with a near-square grid of flags, one per offered
// language; a click on a flag chooses it (EVENT_CAMBIO, `selectedItem`). The window's origin is
// its right edge: it grows to the left of where it is placed.
class VentanaIdioma : public platform::View {
    Q_OBJECT
public:
    static constexpr auto EVENT_CAMBIO = "VentanaIdioma.EVENT_CAMBIO";
    static constexpr double MARGIN = 10;

    explicit VentanaIdioma(platform::View* parent = nullptr);

    void addItem(LangFlag* flag);
    int length() const { return int(data_.size()); }
    const QList<LangFlag*>& data() const { return data_; }
    LangFlag* bandera(const QString& codigo) const;
    // rows = floor(sqrt(flags)), columns as needed.
    void squareLayout();
    // Lays out in that many rows (0 is ignored).
    void setRowCount(int rows);
    void layout(int rows, int cols);
    void cerrar();
    LangFlag* selectedItem() const { return selectedItem_; }

    // The frame for a grid of that width and height.
    void setAncho(double w);
    void setAlto(double h);
    platform::View* pieza(const QString& nombre) const { return child(nombre); }
    platform::TextField* titulo() const { return titulo_; }
    BotonSimple* botonCerrar() const { return botonCerrar_; }
    void etiquetar();

private:
    void repintar();

    QList<LangFlag*> data_;
    LangFlag* selectedItem_ = nullptr;
    platform::View* barra_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    BotonSimple* botonCerrar_ = nullptr;
};
