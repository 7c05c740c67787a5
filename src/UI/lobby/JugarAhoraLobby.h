#pragma once

#include "platform/View.h"

#include <QPointer>
#include <QStringList>

class BotonComun;
class BotonJugarAhora3;
class BotonSimple;
class Jugador;
class MarcadorVidas;
class PortaThumb;
namespace platform {
class TextField;
}

// The own-player panel of the lobby page: the user's photo, first name, level, rating and
// statistics with the won/lost pie, the weekly points, the VIP marks and the lives marker; the
// play-now buttons in the layout the table rules choose, the change-nick button the server's
// price enables and the get-credits button.
class JugarAhoraLobby : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 470;
    static constexpr double ALTO = 90;
    static constexpr double LADO_FOTO = 50;

    explicit JugarAhoraLobby(platform::View* parent = nullptr);

    // Fills the panel from the user's player and follows it (the photo only the first time).
    void registrarDatosUsuario(Jugador* jugador);
    // The user's own player, when the user is configured.
    void registrarDatosUsuario();
    // Play-now dimmed while the user is at a table, back after.
    void jugar();
    void dejoDeJugar();
    void setBotonCambiarNick();
    // The change-nick window opened last, while it lives.
    platform::View* ventanaCambioNick() const { return ventanaCambioNick_; }
    void setVentanaCambioNick(platform::View* v) { ventanaCambioNick_ = v; }

    // Play-now layouts of the table rules; repeating one changes nothing.
    void only4mode();
    void only2mode();
    void mode3ply();
    void mode5ply();
    int mode() const { return mode_; }
    QStringList modos() const { return modos_; }

    // Lives and VIP events of the user's player.
    void setJugadorVidas();
    void setJugadorVip();

    // Percentage text: one leading blank below 10.
    static QString textoPorcentaje(double ganadas, double jugadas);

    platform::View* botonJugarAhora() const { return botonJugarAhora_; }
    platform::View* botonModoJuego() const { return botonModoJuego_; }
    BotonJugarAhora3* botonJugar(int jugadores) const;
    BotonSimple* botonCambiarNick() const { return botonCambiarNick_; }
    BotonComun* botonObtenerCreditos() const { return botonObtenerCreditos_; }
    MarcadorVidas* marcadorVidas() const { return marcadorVidas_; }
    PortaThumb* fotoUsuario() const { return fotoUsuario_; }
    platform::View* pieChart() const { return pieChart_; }
    QString urlFoto() const { return urlFoto_; }
    platform::TextField* campo(const QString& nombre) const;
    void etiquetar();

private:
    void crearEstadisticas();
    void crearJugarAhora();
    void refrescar();
    void crearPie();
    void entrarBotonPorCantidad(BotonJugarAhora3* b);
    void modoUnico(int jugadores);
    void abrirCambioNick();
    bool reaccionaAlPuntero() const;
    QString idle() const;
    QString hover() const;

    QPointer<Jugador> usuario_;
    QPointer<platform::View> ventanaCambioNick_;
    PortaThumb* fotoUsuario_ = nullptr;
    platform::View* banderaNivel_ = nullptr;
    platform::View* mascaraPieChart_ = nullptr;
    platform::View* anilloPie_ = nullptr;
    platform::View* pieChart_ = nullptr;
    platform::View* porcentajeVictorias_ = nullptr;
    platform::View* botonJugarAhora_ = nullptr;
    platform::View* botonModoJuego_ = nullptr;
    BotonJugarAhora3* jugar_[4] = {};
    MarcadorVidas* marcadorVidas_ = nullptr;
    platform::View* iconoVip_ = nullptr;
    platform::View* iconoVipPlus_ = nullptr;
    platform::View* fondoVipPlus_ = nullptr;
    BotonSimple* botonCambiarNick_ = nullptr;
    BotonComun* botonObtenerCreditos_ = nullptr;
    QString urlFoto_;
    QString letraMostrada_;
    QStringList modos_;
    int mode_ = 0;
    bool jugando_ = false;
    bool reacciones_ = true;
};
