#pragma once

#include "platform/View.h"

// A selectable suit button with a border, of the contract window that also names a suit.
class BotonSeleccionTriunfo : public platform::View {
    Q_OBJECT
public:
    static constexpr double LADO = 44;

    // The suit letter it draws ("P", "C", "T", "D"); another text draws no suit.
    explicit BotonSeleccionTriunfo(const QString& name, const QString& palo = {},
                                   platform::View* parent = nullptr);

    void seleccionar();
    void deseleccionar();
    bool isSeleccionado() const { return seleccionado; }

    platform::View* borde() const { return borde_; }
    QString palo() const { return palo_; }

    bool seleccionado = false;

private:
    platform::View* borde_ = nullptr;
    QString palo_;
};
