#pragma once

#include "rumy/RumyMesaRules.h"

#include <type_traits>

// The switches the Canasta family shares (Canasta and Tranca, each under its own branch of the
// rummy rules): red threes kept out of the hand, the hand's turn notices, the own meld chosen for
// the pile, the whole pile laid on one spot with its special cards crosswise, the red-three row.
template <class Base> class ConReglasCanasta : public Base {
    static_assert(std::is_base_of_v<RumyMesaRules, Base>);

public:
    bool aplicaRegla3Rojo(const Carta& carta) const override { return RumyMesaRules::esTresRojo(carta); }
    void iniciarTurno(LayoutParticularJuego* area) override { RumyMesaRules::avisoTurnoMano(area, true); }
    void terminarTurno(LayoutParticularJuego* area) override { RumyMesaRules::avisoTurnoMano(area, false); }
    bool seleccinarJuegoPropio() const override { return true; }
    int distanciaEntreCartasPozo() const override { return 0; }
    bool forzarDesplegarPozoCompleto() const override { return true; }
    bool desplieguePozoEspecial(const Carta& carta) const override
    {
        return RumyMesaRules::esEspecialCanasta(carta);
    }
    // idioma: etiquetas 3rojos
    QString getEtiquetaPuntosEspecial() const override { return QStringLiteral("3rojos"); }
};
