#pragma once

#include "platform/View.h"

#include <QSizeF>

namespace platform {
class TextField;
}

// A tab with the frames "normal" and "rollOver"; the chosen tab stays on "rollOver". Part:
// "etiqueta".
class BotonPestana : public platform::View {
public:
    static constexpr auto NORMAL = "normal";
    static constexpr auto ROLL_OVER = "rollOver";

    explicit BotonPestana(const QString& name = {}, const QSizeF& tamanio = {140, 30},
                          platform::View* parent = nullptr);

    // Chosen: shows "rollOver" and hovering no longer changes it.
    void seleccionar();
    void deseleccionar();
    bool presionado() const { return presionado_; }
    void etiquetar(const QString& texto);
    QString textoEtiqueta() const { return textoEtiqueta_; }

    platform::TextField* etiqueta() const { return etiqueta_; }

private:
    void mostrar(const char* cuadro);
    void alPonerseEnPantalla();

    platform::TextField* etiqueta_ = nullptr;
    bool presionado_ = false;
    QString textoEtiqueta_;
    bool mostrado_ = false;
};
