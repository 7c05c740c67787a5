#pragma once

#include "platform/View.h"

#include <QSizeF>

class BotonSimple;
namespace platform {
class TextField;
}

// A toggle button with the frames "normal", "rollOver" and "pressed" and a kept label. Its owner
// selects and deselects it; on the web build the frames follow the pointer while it is not
// pressed. Parts: "etiqueta" (optional label), "botonCerrar" (optional small close button).
class BotonPresionable : public platform::View {
public:
    static constexpr auto NORMAL = "normal";
    static constexpr auto ROLL_OVER = "rollOver";
    static constexpr auto PRESSED = "pressed";

    explicit BotonPresionable(const QString& name = {}, const QSizeF& tamanio = {110, 30},
                              bool conEtiqueta = true, bool conBotonCerrar = false,
                              platform::View* parent = nullptr);

    void seleccionar();
    void deseleccionar();
    bool isSeleccionado() const { return estado_ == QLatin1String(PRESSED); }
    QString estado() const { return estado_; }
    // Keeps the text and writes it into the label (a button without one only keeps it).
    void etiquetar(const QString& texto);
    QString textoEtiqueta() const { return textoEtiqueta_; }
    // Mouse input and hand cursor on or off, alpha 1 or 0.5.
    void activar(bool on);
    // Drops the built-in hover frames, so that the owner drives the frames itself.
    void sacarListeners();

    platform::TextField* etiqueta() const { return etiqueta_; }
    BotonSimple* botonCerrar() const { return botonCerrar_; }

private:
    void reescribir();
    void alPonerseEnPantalla();

    platform::TextField* etiqueta_ = nullptr;
    BotonSimple* botonCerrar_ = nullptr;
    QString estado_ = QString::fromLatin1(NORMAL);
    QString textoEtiqueta_;
    bool mostrado_ = false;
    bool sinListeners_ = false;
};
