#pragma once

#include "core/lobby/VistaLobby.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QPointer>

class AvisoProblemasConexion;
class ContenedorMesas;
class CrearMesa;
class Jugador;
class LayoutJuegoGral;
class Saldo;
class Ventana;
namespace platform {
class TextField;
}

// The lobby shell: the main view's child named "lobby", built anew at every entry into the login
// screen. It opens the lobby-level windows and notices for the running game and the scenes (the
// cannot-connect window, the reconnection countdown, the chat suspension, the connection and
// maintenance notices). Until the lobby page and the table frame come, its lobby view is a plain
// welcome panel with the user's nickname, balance and room, and the table view names the table.
class FondoFijo : public platform::View, public VistaLobby {
    Q_OBJECT
public:
    // Seconds the reconnection window counts down from.
    static constexpr int SEGUNDOS_RECONEXION = 5;

    explicit FondoFijo(platform::View* parent = nullptr);
    ~FondoFijo() override;

    void informarErrorConectar(std::function<void()> alAceptar) override;
    void informarProblemasConexion() override;
    void informarConexonRestablecida() override;
    void informarReconexionAltoNivel(std::function<void()> alReconectar) override;
    void avisoChatSuspendido(int dias) override;
    void setCartelMantenimiento(bool visible) override;
    void informarFormatoIncorrecto() override;
    void irAVistaMesa() override;
    void registerSaldo() override;
    void jugar(Mesa* mesa) override;
    void dejoDeJugar() override;
    void initListaMesas() override;
    void agregarMesa(Mesa* mesa) override;
    void mesaCerrada(Mesa* mesa) override;
    void cargarValoresCrearMesa() override;
    VistaMesa* mesaLayout() override;
    LayoutJuegoGral* layoutJuegoGral() const { return mesaLayout_; }

    // 1 the lobby view, 10 the table view.
    int frame() const { return frame_; }
    bool cartelMantenimiento() const;
    // The open reconnection window, while it is up.
    Ventana* cartel() const;
    platform::View* ventanaGrande() const { return ventanaGrande_; }
    AvisoProblemasConexion* aviso() const { return aviso_; }
    Saldo* saldo() const { return saldo_; }
    ContenedorMesas* contenedorMesas() const { return contenedorMesas_; }
    CrearMesa* crearMesa() const { return crearMesa_; }

    void etiquetar();

private:
    void construir();
    void refrescar();
    void escribirCuenta();
    void tickReconexion();
    void agregarArriba(platform::View* v);
    void construirMesas();

    // The table frame (child 1) and the welcome page it replaces while a table is shown.
    LayoutJuegoGral* mesaLayout_ = nullptr;
    QList<platform::View*> paginaLobby_;
    platform::TextField* saludo_ = nullptr;
    platform::TextField* datos_ = nullptr;
    AvisoProblemasConexion* aviso_ = nullptr;
    Saldo* saldo_ = nullptr;
    platform::TextField* mantenimiento_ = nullptr;
    platform::TextField* errorMesa_ = nullptr;
    ContenedorMesas* contenedorMesas_ = nullptr;
    CrearMesa* crearMesa_ = nullptr;
    QPointer<Jugador> usuario_;
    QPointer<Mesa> mesa_;
    QPointer<Ventana> cartel_;
    QPointer<platform::View> ventanaGrande_;
    std::function<void()> alReconectar_;
    bool huboReconexion_ = false;
    int segundos_ = 0;
    int frame_ = 1;
    platform::TimerId ocultarError_ = 0;
    platform::TimerId cuenta_ = 0;
};
