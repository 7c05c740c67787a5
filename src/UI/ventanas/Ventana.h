#pragma once

#include "platform/View.h"

class BotonComun;
class BotonSimple;
namespace platform {
class KeyboardEvent;
class TextField;
} // namespace platform

// The modal message window: a dimming backdrop, a background in the table colours, a main text,
// a description, Accept, Cancel, a wide button and a small close button.
//
// Typed: create it, setearTipoVentana(type), write the fields the type leaves unchanged, attach
// handlers to the shown buttons, add it to its view. The type picks the buttons and texts from
// the language service and labels them again after every language load.
// Untyped: label and hide buttons, write mensaje and descripcion yourself, add it. Either way it
// leaves by cerrarVentana() (which also deletes it later) or by removal from its view.
//
// Texts another player wrote go into mensaje / descripcion with setText (plain), never as markup.
class Ventana : public platform::View {
public:
    enum Tipo : int {
        CERRARON_LA_MESA = 0,
        ABANDONAR_MESA = 1,
        INTEGRAR_MESA = 2,
        PREGUNTAR_DUENO_COMENZAR_PARTIDO = 3,
        ERROR_CONECTAR = 4,
        ERROR_RECONECTAR = 5,
        ERROR_CONEXION_CERRADA = 6,
        OBTENER_CREDITOS = 7,
        PREGUNTAR_REENGANCHE = 8,
        RECONEXION_ALTO_NIVEL = 9,
        OTRO_ERROR = 10,
        ERROR_NIVEL_INSUFICIENTE = 11,
        ERROR_NOMBRE_MESA_YA_EXISTE = 12,
        ERROR_PASSWORD_INVALIDO = 13,
        CONSULTA_VER_AD = 14,
        NUEVA_VERSION = 15,
        ABANDONAR_MESA_SIN_PENALIZACION = 16,
        OBLIGAR_ACTUALIZAR_CLIENTE = 17,
    };
    static constexpr int CANTIDAD_TIPOS = 18;
    static constexpr int SIN_TIPO = -1;

    // The panel, in the window's coordinates; the grow animation keeps its centre in place.
    static QRectF panel();

    explicit Ventana(const QString& name = QStringLiteral("ventana"), platform::View* parent = nullptr);

    // Stores the type, puts the background on "verde" and registers the labelling with the
    // language service (run at once when the service is ready, and after every load).
    void setearTipoVentana(int tipo);
    int tipoVentana() const { return tipoVentana_; }
    // Applies the type's row: buttons shown, texts, labels, background, built-in handlers.
    void etiquetar();
    // Centres the main text and the description over the buttons; runs whenever either changes.
    void ordenarTextos();
    // Removes the window from its view and deletes it later; harmless when already closed.
    void cerrarVentana();
    // Enter on the Accept button of types 10 to 13 closes the window.
    void keyDownCerrar(const platform::KeyboardEvent& e);
    bool cerrada() const { return cerrada_; }

    platform::View* fondoNegro() const { return fondoNegro_; }
    platform::View* fondo() const { return fondo_; }
    platform::TextField* mensaje() const { return mensaje_; }
    platform::TextField* descripcion() const { return descripcion_; }
    BotonComun* botonAceptar() const { return botonAceptar_; }
    BotonComun* botonCancelar() const { return botonCancelar_; }
    BotonComun* botonGrande() const { return botonGrande_; }
    BotonSimple* botonSalir() const { return botonSalir_; }

private:
    static QRectF zonaTextos();
    void construirFondo();
    void ordenarBotones();
    void colorearTextos();
    void fondoDeMesa();
    void aplicarTipo();
    void enlazarComportamiento();

    platform::View* fondoNegro_ = nullptr;
    platform::View* fondo_ = nullptr;
    platform::TextField* mensaje_ = nullptr;
    platform::TextField* descripcion_ = nullptr;
    BotonComun* botonAceptar_ = nullptr;
    BotonComun* botonCancelar_ = nullptr;
    BotonComun* botonGrande_ = nullptr;
    BotonSimple* botonSalir_ = nullptr;
    int tipoVentana_ = SIN_TIPO;
    bool cerrada_ = false;
};
