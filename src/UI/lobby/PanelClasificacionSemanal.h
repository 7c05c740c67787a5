#pragma once

#include "platform/Scheduler.h"
#include "platform/View.h"

class PortaThumb;
namespace platform {
class TextField;
}

// The weekly ranking panel of the lobby page's carousel: this week's first three with photo,
// first name and points, the countdown to the weekly close on the scheduler's clock, a notice
// when the user leads, and last week's winners when they arrive. It follows the ranking store
// between addListeners and removeListeners.
class PanelClasificacionSemanal : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 256;
    static constexpr double ALTO = 214;
    static constexpr int PUESTOS = 3;
    static constexpr int TICK_MS = 1000;

    explicit PanelClasificacionSemanal(platform::View* parent = nullptr);

    void addListeners();
    void removeListeners();
    bool escuchando() const { return escuchando_; }
    // Restarts the countdown and fills the rows.
    void update();

    // The countdown's text for the milliseconds left: days (uncapped), hours and minutes, and on
    // the web build the seconds, joined by " : "; "-" once the close has passed.
    static QString textoCuenta(qint64 ms, bool conSegundos);

    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* tiempo() const { return tiempo_; }
    platform::View* popUpSugerencia() const { return popUpSugerencia_; }
    platform::View* popUpGanadoresRanking() const { return popUpGanadores_; }
    bool cuentaCorriendo() const { return timer_ != 0; }
    void etiquetar();

private:
    struct Fila {
        PortaThumb* foto = nullptr;
        platform::TextField* nombre = nullptr;
        platform::TextField* puntos = nullptr;
    };
    Fila crearFila(platform::View* padre, int n, double y);
    void llenar(const Fila& f, const class RankingItem& item);
    void tick();
    void pararCuenta();
    void mostrarGanadores();

    platform::TextField* titulo_ = nullptr;
    platform::TextField* tiempo_ = nullptr;
    platform::View* popUpSugerencia_ = nullptr;
    platform::View* popUpGanadores_ = nullptr;
    Fila filas_[PUESTOS];
    Fila filasGanadores_[PUESTOS];
    qint64 fechaTarget_ = 0;
    platform::TimerId timer_ = 0;
    bool escuchando_ = false;
};
