#pragma once

#include "UI/ventanas/Ventana.h"

// An untyped message window with a title, a description and one Accept button; Accept and the
// close button close it. The texts are language ids, labelled again after every load.
class VentanaSoloAceptar : public Ventana {
    Q_OBJECT
public:
    VentanaSoloAceptar(const QString& nombre, const QString& idMensaje, const QString& idDescripcion,
                       platform::View* parent = nullptr);

    void etiquetarTextos();

private:
    QString idMensaje_;
    QString idDescripcion_;
};
