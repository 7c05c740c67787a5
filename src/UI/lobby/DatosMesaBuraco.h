#pragma once

#include "platform/View.h"

namespace platform {
class TextField;
}

// The rummy options badge of a lobby table tile: trincas allowed, batida clean or dirty and, where
// the rules allow the two-card option, the cards drawn per turn with its icon.
//
// Parts: "etiquetaTrinca", "cTrinca", "etiquetaBatida", "campoBatidaLimpia", "campoCartas",
// "iconoDosCartas".
class DatosMesaBuraco : public platform::View {
public:
    static constexpr double ANCHO = 104;
    static constexpr double ALTO = 58;

    explicit DatosMesaBuraco(const QString& name = QStringLiteral("datosBuraco"),
                             platform::View* parent = nullptr);

    // The show-cards flag is the rules' two-card option; the caller's value is not used. The
    // open pile is not shown.
    void cargarDatos(bool trinca, bool batidaLimpia, bool pozoAbierto, int cartasPorTurno,
                     bool mostrarCartas = false);

    platform::TextField* campoCartas() const { return campoCartas_; }
    platform::View* iconoDosCartas() const { return iconoDosCartas_; }

private:
    void etiquetar();

    platform::TextField* etiquetaTrinca_ = nullptr;
    platform::TextField* cTrinca_ = nullptr;
    platform::TextField* etiquetaBatida_ = nullptr;
    platform::TextField* campoBatidaLimpia_ = nullptr;
    platform::TextField* campoCartas_ = nullptr;
    platform::View* iconoDosCartas_ = nullptr;
    // The keys of the two values while the texts are missing, relabelled after each load.
    QString claveTrinca_;
    QString claveBatida_;
    bool conClaves_ = false;
};
