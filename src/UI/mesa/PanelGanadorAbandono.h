#pragma once

#include "UI/mesa/EnlacePaneles.h"
#include "UI/mesa/PiezasPaneles.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

class BotonComun;
class BotonSimple;
class IndicadorStat;
namespace platform {
class TextField;
}

// The end-of-match panel of a match won or lost because a player left; it names the partner or
// the opponent who left, as the rules' porEquipos says. Several families use it as their normal
// end panel in its state "revancha", which adds a rematch button; "comun" is the abandonment
// form.
class PanelGanadorAbandono : public platform::View {
    Q_OBJECT
public:
    static constexpr auto REVANCHA = "revancha";
    static constexpr auto COMUN = "comun";
    static constexpr double X = -5.8;
    static constexpr double Y = 27.2;
    static QRectF panel() { return QRectF(171, 58, 420, 440); }

    explicit PanelGanadorAbandono(platform::View* parent = nullptr);

    void setEnlace(EnlacePaneles enlace) { enlace_ = std::move(enlace); }

    void mostrar(bool gano);
    // The frame's end by abandonment: on top, filled, placed, the user's figures, shown.
    void mostrarEnMarco(bool gano);
    void cancelarProgramados();
    void agregarListeners() {}
    void diferenciaSaldo(double cambio, double saldo) { cifras_.diferenciaSaldo(cambio, saldo); }
    void diferenciaRanking(double cambio, double ranking) { cifras_.diferenciaRanking(cambio, ranking); }
    void escribirCifrasUsuario() { cifras_.escribirUsuario(); }
    // Seconds of the countdown; 0 or less hides it. A new count replaces the one running.
    void setTimer(int segundos);

    bool gano() const { return gano_; }
    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* descripcion() const { return descripcion_; }
    platform::TextField* displayReloj() const { return displayReloj_; }
    platform::TextField* etiquetaTiempo() const { return etiquetaTiempo_; }
    platform::TextField* campoSaldo() const { return cifras_.campoSaldo; }
    platform::TextField* campoRanking() const { return cifras_.campoRanking; }
    IndicadorStat* indicadorSaldo() const { return cifras_.indicadorSaldo; }
    IndicadorStat* indicadorRanking() const { return cifras_.indicadorRanking; }
    platform::View* bolsaMonedas() const { return bolsaMonedas_; }
    platform::View* banderaNivel() const { return banderaNivel_; }
    platform::View* fondo() const { return fondo_; }
    BotonComun* botonPublicar() const { return botonPublicar_; }
    BotonComun* botonAbandonar() const { return botonAbandonar_; }
    BotonSimple* botonCerrar() const { return botonCerrar_; }
    // The rematch button of the state "revancha" (made when that state is first shown).
    BotonComun* botonRevancha();

private:
    void abandonar();
    void publicar();
    void mostrarReloj(bool si);

    EnlacePaneles enlace_;
    bool gano_ = false;
    platform::TimerId paso_ = 0;
    platform::TimerId alFrenteId_ = 0;
    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* descripcion_ = nullptr;
    platform::TextField* displayReloj_ = nullptr;
    platform::TextField* etiquetaTiempo_ = nullptr;
    platform::View* esferaReloj_ = nullptr;
    CifrasPanel cifras_;
    platform::View* bolsaMonedas_ = nullptr;
    platform::View* banderaNivel_ = nullptr;
    BotonComun* botonPublicar_ = nullptr;
    BotonComun* botonAbandonar_ = nullptr;
    BotonSimple* botonCerrar_ = nullptr;
};
