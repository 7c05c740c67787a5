#pragma once

#include "platform/View.h"

#include <QList>

class BanderaIdioma;

// The language picker: one flag per offered language, laid out in a square; choosing a flag
// announces EVENT_CAMBIO with that flag as the chosen one.
class VentanaIdioma : public platform::View {
    Q_OBJECT
public:
    static constexpr auto EVENT_CAMBIO = "VentanaIdioma.EVENT_CAMBIO";
    static constexpr double MARGEN = 8;
    static constexpr double SEPARACION = 6;

    explicit VentanaIdioma(platform::View* parent = nullptr);

    void agregarBandera(BanderaIdioma* bandera);
    int cantidadBanderas() const { return int(banderas_.size()); }
    BanderaIdioma* bandera(const QString& codigo) const;
    // As many columns as the square root of the count, rounded up.
    void squareLayout();
    // The last flag chosen.
    BanderaIdioma* elegida() const { return elegida_; }

private:
    QList<BanderaIdioma*> banderas_;
    BanderaIdioma* elegida_ = nullptr;
};
