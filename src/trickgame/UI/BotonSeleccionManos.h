#pragma once

#include "platform/View.h"

#include <QSizeF>

namespace platform {
class TextField;
}

// A labelled button with the view states "normal", "rollOver" and "disable", of the bid windows
// and the auction window. Its label and description are written again after every change of
// state, so a state's fields always show the last texts given.
class BotonSeleccionManos : public platform::View {
    Q_OBJECT
public:
    static constexpr QSizeF TAMANO{44, 36};

    explicit BotonSeleccionManos(const QString& name, QSizeF tamano = TAMANO,
                                 platform::View* parent = nullptr);

    void etiquetar(const QString& etiqueta, const QString& descripcion = {});
    void habilitar(bool on = true);
    void deshabilitar() { habilitar(false); }

    platform::TextField* etiqueta() const { return etiqueta_; }
    platform::TextField* descripcion() const { return descripcion_; }
    QString textoEtiqueta() const { return textoEtiqueta_; }
    QString textoDescripcion() const { return textoDescripcion_; }

    bool habilitado = true;

private:
    void escribir();

    platform::TextField* etiqueta_ = nullptr;
    platform::TextField* descripcion_ = nullptr;
    QString textoEtiqueta_;
    QString textoDescripcion_;
};
