#pragma once

#include "platform/View.h"

#include <QString>

class BotonComun;
class CheckboxCustom;
class OurComboBox;
class OurTextInput;
namespace platform {
class TextField;
}

// The advanced player search over the player list: an age range, the sex (at most one box
// ticked) and a level. Accept asks for the search and keeps the panel open; cancel hides it and
// tells the owner, which brings back the whole list. The fields keep their texts between openings.
class PanelBusquedaAvanzada : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 240;
    static constexpr double ALTO = 184;
    static constexpr double EDAD_MIN_DEFECTO = 0;
    static constexpr double EDAD_MAX_DEFECTO = 255;

    struct Busqueda {
        double edadMinima;
        double edadMaxima;
        QString sexo;
        QString nivel;
    };

    // alAceptar: the search to run; alCancelar: the panel was closed by its cancel button.
    PanelBusquedaAvanzada(std::function<void(const Busqueda&)> alAceptar, std::function<void()> alCancelar,
                          platform::View* parent = nullptr);

    Busqueda busqueda() const;
    void aceptar();
    void cancelar();
    void etiquetar();

    // The whole number a text starts with (blanks, an optional sign, digits); `defecto` otherwise.
    static double numeroInicial(const QString& texto, double defecto);

    OurTextInput* campoEdadMin() const { return edadMin_; }
    OurTextInput* campoEdadMax() const { return edadMax_; }
    CheckboxCustom* checkF() const { return checkF_; }
    CheckboxCustom* checkM() const { return checkM_; }
    OurComboBox* comboNivel() const { return nivel_; }
    BotonComun* botonAceptar() const { return aceptar_; }
    BotonComun* botonCancelar() const { return cancelar_; }

private:
    void marcar(CheckboxCustom* caja, CheckboxCustom* otra);

    std::function<void(const Busqueda&)> alAceptar_;
    std::function<void()> alCancelar_;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* etiquetaEdadMin_ = nullptr;
    platform::TextField* etiquetaEdadMax_ = nullptr;
    platform::TextField* etiquetaSexo_ = nullptr;
    platform::TextField* etiquetaNivel_ = nullptr;
    OurTextInput* edadMin_ = nullptr;
    OurTextInput* edadMax_ = nullptr;
    CheckboxCustom* checkF_ = nullptr;
    CheckboxCustom* checkM_ = nullptr;
    OurComboBox* nivel_ = nullptr;
    BotonComun* aceptar_ = nullptr;
    BotonComun* cancelar_ = nullptr;
};
