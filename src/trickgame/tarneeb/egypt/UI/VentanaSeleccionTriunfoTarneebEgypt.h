#pragma once

#include "platform/View.h"

class BotonComun;
class BotonSeleccionTriunfo;
class OurComboBox;
namespace platform {
class TextField;
}

// The Egyptian bid window: five suit buttons ranked clubs, diamonds, hearts, spades and no trump,
// the list of bids that beat the highest so far for the chosen suit, and Accept, Pass and Double.
// Each click on Accept, Pass or an enabled Double emits an EgyptContratoEvent (ELEGIR_CONTRATO);
// the window stays open until the next bid notice.
class VentanaSeleccionTriunfoTarneebEgypt : public platform::View {
    Q_OBJECT
public:
    static constexpr QPointF SITIO{205, 140};
    static constexpr QSizeF TAMANIO{340, 214};
    static constexpr int SIN_APUESTA = 6;
    static constexpr int MAX_APUESTA = 13;
    static constexpr auto PASO = "P";
    static constexpr auto DOBLE = "DD";

    explicit VentanaSeleccionTriunfoTarneebEgypt(platform::View* parent = nullptr);
    ~VentanaSeleccionTriunfoTarneebEgypt() override;

    void etiquetar();
    // The highest bid so far (-1: none), its suit and whether a double is allowed.
    void setup(int numero, const QString& palo, bool doblar);
    void setPalo(const QString& palo);
    // Bids from floor + 1 to 13 (a floor below 6 counts as 6), the lowest selected.
    void enableBets(int piso = SIN_APUESTA);
    void mostrar();
    void ocultar();

    // The rank of a suit letter (T 0, D 1, C 2, P 3, J 4), -1 for another text.
    static int rango(const QString& palo);
    BotonSeleccionTriunfo* botonDe(int rango) const;
    // The letter of the selected suit; empty when none is.
    QString paloSeleccionado() const;

    platform::View* fondo() const { return fondo_; }
    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* etiquetaApuesta() const { return etiquetaApuesta_; }
    BotonComun* botonAceptar() const { return botonAceptar_; }
    BotonComun* botonDoblar() const { return botonDoblar_; }
    BotonComun* botonPasar() const { return botonPasar_; }
    OurComboBox* comboApuesta() const { return comboApuesta_; }
    int minBet() const { return minBet_; }
    int minSuit() const { return minSuit_; }

private:
    void pickTriunfo(const QString& palo);
    void btnClick(BotonComun* boton);
    void emitir(int contrato, const QString& palo);

    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* etiquetaApuesta_ = nullptr;
    BotonComun* botonAceptar_ = nullptr;
    BotonComun* botonDoblar_ = nullptr;
    BotonComun* botonPasar_ = nullptr;
    OurComboBox* comboApuesta_ = nullptr;
    int minBet_ = SIN_APUESTA;
    int minSuit_ = 0;
};
