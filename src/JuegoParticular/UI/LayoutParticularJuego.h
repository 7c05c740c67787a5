#pragma once

#include "UI/mesa/AreaMesa.h"
#include "model/Carta.h"
#include "model/Mesa.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

class BazaPropiaParticularJuego;
class CartaJuego;
class DatosBuracoLayout;
class Jugador;
class LayoutJuegoGral;
class MarcadorPuntosBuraco;
class MazoCamaleon;
class MesaRedonda;
class RumyMesaDelegate;
class ReglasManoRumy;
class TablaPuntaje;
class TimerTurnoPropio;
namespace platform {
class TextField;
}

// The table area that every family's table area extends: the own hand, the score table, the
// stock, the dead-hand markers, the team and options badges, the user's own clock and name, and
// the round table behind all. The factory makes it; the table frame places it at (0, 50) and
// drives it through the operations below.
class LayoutParticularJuego : public platform::View, public AreaMesa {
    Q_OBJECT
public:
    static constexpr QPointF SITIO_MESA{110, 60};
    static constexpr QPointF SITIO_BAZA{55, 380};
    static constexpr int ESPERA_RESULTADOS_MS = 1000;
    static constexpr int FUNDIDO_RESULTADOS_MS = 700;
    // The width of the user's name field.
    static constexpr double ANCHO_NOMBRE = 140;

    explicit LayoutParticularJuego(platform::View* parent = nullptr);
    ~LayoutParticularJuego() override;

    CartaJuego* crearMuerto(platform::View* lugar);
    // The table shown from the frame's set-up to its tear-down.
    void setUp(Mesa* mesa) override;
    void tearDown() override;
    void jugadorLevantaPie(Jugador* jugador, int cantidad, const QList<Carta>* cartas);
    void jugadorRobaMuerto(Jugador* jugador);
    void cartasRestantesMazo(int cantidad);
    void mostrarFlor() override;
    void esconderFlor() override;
    // Clears the cards and the points of the table.
    void limpiarMesa() override;
    void limpiarPuntos() override;
    void avisoCantidadCartasJugador(Jugador* jugador, int cantidad);
    void showMazo(bool mostrar = true);
    void hideMazo() { showMazo(false); }
    void avisoResultadosManoTotalPartido(int ms, int equipo, const QVariantList& filas, int total);
    void avisoResultadosMano(int ms, int equipo, const QVariantList& filas);
    void toFront();
    virtual void ocultarResultadosMano();
    // A new hand with the dealt cards, or none when the frame leaves the table.
    void nuevaRonda(const QList<Carta>* cartas) override;
    // The user's own turn clock.
    void turnoJugador(int segundos) override;
    void terminoTurnoJugador() override;
    void mostrarRevancha(int) override {}
    // The seat view (1 to 6, 1 for the user) that shows a player; 0 for none.
    virtual int puestoDe(Jugador* jugador) const;
    // The team badges of the seats: teams of two (four seats) or a single opponent.
    void mostrarEquipos(bool equipos);
    // A hand that needs the bottom of the table lowers the frame's chat (when it is open).
    void bajarChat();
    // What stands where the meld bands run, in `espacio`'s coordinates: the frame's shown seats,
    // its header and gift button, and this area's badges, name and clock (the clock whether it
    // shows or not: it comes and goes with every turn).
    virtual QList<QRectF> estorbosFranjas(const platform::View* espacio) const;

    MesaRedonda* mesaRedonda() const { return mesaRedonda_; }
    // The own hand (its child "bazaPropia").
    BazaPropiaParticularJuego* bazaPropia() const;
    TablaPuntaje* tablaPuntaje() const override { return tablaPuntaje_; }
    platform::View* vistaBaza() const override;
    void avisoListaJugadoresBaza(int cantidad) override;
    LayoutParticularJuego* comoLayoutParticular() override { return this; }
    MazoCamaleon* mazoCamaleon() const { return mazoCamaleon_; }
    MarcadorPuntosBuraco* marcadorPuntos() const { return marcadorPuntos_; }
    DatosBuracoLayout* datosBuraco() const { return datosBuraco_; }
    TimerTurnoPropio* timer() const { return timer_; }
    Mesa* mesa() const { return mesa_; }
    ReglasManoRumy* rumyRules() const;
    LayoutJuegoGral* layoutGral() const;
    RumyMesaDelegate* rumyDelegate() const { return rumyDelegate_; }
    void setRumyDelegate(RumyMesaDelegate* d) { rumyDelegate_ = d; }
    bool trinca() const { return trinca_; }
    bool batidaLimpia() const { return batidaLimpia_; }
    // Hides the rummy parts, for a family that has none: the team badges, the points marker, the
    // rummy stock and its graphic and the rummy badge. A deal shows some of them again.
    void ocultarPiezasRummy();

protected:
    // Whether the round table shows in the user's colour once the area is set up; a family that
    // keeps it hidden, or shows it itself, turns this off.
    bool mesaRedondaEnColor = true;
    // A family area that adds a hand of its own puts it in the place of the factory's.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    virtual void etiquetar();
    virtual void componenteCreado();
    virtual void cantJugadores();
    virtual void mostrarInfoParticularMesa();

private:
    void construir();
    void construirTipoMesa();
    // The caption of the table-type text `puntos`, from what it shows.
    void etiquetarTipoMesa();
    void ubicarMarcasPropias();
    void colorDeMesa(const QString& color);
    void mostrarMuertoDe(Jugador* jugador);
    void globo(Jugador* jugador, const QString& texto);

    MesaRedonda* mesaRedonda_ = nullptr;
    QPointer<BazaPropiaParticularJuego> bazaPropia_;
    TablaPuntaje* tablaPuntaje_ = nullptr;
    MazoCamaleon* mazoCamaleon_ = nullptr;
    MarcadorPuntosBuraco* marcadorPuntos_ = nullptr;
    DatosBuracoLayout* datosBuraco_ = nullptr;
    TimerTurnoPropio* timer_ = nullptr;
    QPointer<Mesa> mesa_;
    RumyMesaDelegate* rumyDelegate_ = nullptr;
    bool trinca_ = false;
    bool batidaLimpia_ = false;
    bool marcadorActivo_ = false;
    platform::TimerId resultados_ = 0;
};
