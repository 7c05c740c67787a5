#pragma once

#include "platform/View.h"

#include <QStringList>

class BotonCrearMesa;
namespace platform {
class TextField;
}

// The rummy options of the create-table form: batida clean or dirty, trincas allowed and, at a
// two-seat table under rules with the two-card option, the cards drawn per turn. It writes the
// option texts 2 to 5 of the table.
//
// Parts: "etiquetaBatida", "botonBatidaLimpia", "botonBatidaSucia", "etiquetaTrinca",
// "botonTrincaSi", "botonTrincaNo", "etiquetaCartasTurno", "botonCartas1", "botonCartas2".
class CrearMesaParticular : public platform::View {
public:
    static constexpr double ANCHO = 380;
    static constexpr double ALTO = 112;

    explicit CrearMesaParticular(const QString& name = QStringLiteral("crearMesaParticular"),
                                 platform::View* parent = nullptr);

    // Attaches the groups and selects the defaults: dirty batida, trincas, one card.
    void agregarListeners();
    // Detaches the groups and deselects all six buttons.
    void sacarListeners();
    void deseleccionarTodo();
    // Stored texts: batida "1" is clean, trinca "0" is No, cards "1" is one card.
    void cargarDatosGuardados(const QString& batida, const QString& trinca, const QString& cartas);
    // Appends the option texts 2 to 5.
    void obtenerSeleccion(QStringList& params, int asientos, bool dosCartas) const;
    // The cards-per-turn controls show exactly while `visibles`; hidden ones keep their choice.
    void mostrarCartas(bool visibles);

    BotonCrearMesa* boton(const QString& nombre) const;

private:
    void etiquetar();

    platform::TextField* etiquetaBatida_ = nullptr;
    platform::TextField* etiquetaTrinca_ = nullptr;
    platform::TextField* etiquetaCartas_ = nullptr;
    BotonCrearMesa* batidaLimpia_ = nullptr;
    BotonCrearMesa* batidaSucia_ = nullptr;
    BotonCrearMesa* trincaSi_ = nullptr;
    BotonCrearMesa* trincaNo_ = nullptr;
    BotonCrearMesa* cartas1_ = nullptr;
    BotonCrearMesa* cartas2_ = nullptr;
};
