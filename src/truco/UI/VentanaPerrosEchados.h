#pragma once

#include "platform/View.h"

class BotonComun;
class CheckboxCustom;
namespace platform {
class TextField;
}

// The small window that asks the side that got the dogs whether it takes the option ("CF" or
// "FE") and the truco. It writes the choice to the table chat in a fixed Spanish phrase and
// announces the answer ("Q|NQ" and the like) as a TrucoRespuestaEvent; the table area sends it
// and removes the window.
class VentanaPerrosEchados : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 300;
    static constexpr double ALTO = 190;

    explicit VentanaPerrosEchados(platform::View* parent = nullptr);
    ~VentanaPerrosEchados() override;

    // Loads the texts for the option (once; the window does not follow later language loads)
    // and attaches the two button handlers.
    void cargarDatos(const QString& opcion);

    QString opcion() const { return opcion_; }
    platform::View* fondo() const { return fondo_; }
    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* texto1() const { return texto1_; }
    platform::TextField* texto2() const { return texto2_; }
    CheckboxCustom* checkbox1() const { return checkbox1_; }
    CheckboxCustom* checkbox2() const { return checkbox2_; }
    BotonComun* botonAceptar() const { return botonAceptar_; }
    BotonComun* botonCancelar() const { return botonCancelar_; }

    // The chat phrase and the answer of an accept, for the option and the two ticks.
    static QString fraseAceptar(const QString& opcion, bool opcionAceptada, bool trucoAceptado);
    static QString respuestaAceptar(bool opcionAceptada, bool trucoAceptado);

private:
    void aceptar();
    void cancelar();
    void anunciar(const QString& respuesta);

    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* texto1_ = nullptr;
    platform::TextField* texto2_ = nullptr;
    CheckboxCustom* checkbox1_ = nullptr;
    CheckboxCustom* checkbox2_ = nullptr;
    BotonComun* botonAceptar_ = nullptr;
    BotonComun* botonCancelar_ = nullptr;
    QString opcion_;
    bool respondida_ = false;
};
