#pragma once

#include "core/scenes/MesaScene.h"
#include "model/Carta.h"

#include <QList>
#include <QStringList>
#include <optional>

class CongaBaza;
class CongaDealer;
class CongaLayout;
class Jugador;
class LayoutJuegoGral;
class MazoConga;

// The table scene of the Conga family: the mediator between the conga dealer and the table views.
// The dealer calls its netConga_ operations, which drive the frame, the table area, the hand and
// the stock view; those views call its mesaConga_ operations, which send the user's requests.
// It keeps no game state. The other Conga-family scenes extend it; every call is virtual.
class CongaScene : public MesaScene {
    Q_OBJECT
public:
    static constexpr int AVISO_ULTIMO_MAZO_MS = 7000;

    explicit CongaScene(Mesa* mesa);

    // The registered dealer as a conga dealer; none when it is of another family.
    static CongaDealer* congaGameDealer();
    // The frame's table area as the conga one; none while the scene is not shown.
    CongaLayout* congaLayout() const;
    CongaBaza* congaBaza() const;
    MazoConga* mazoConga() const;
    LayoutJuegoGral* layoutGral() const;
    // The seat view number of the player (1 the user, 2 to 4 the others); 0 for none.
    int indiceDe(Jugador* jugador) const;

    void setUp(Juego* owner) override;
    void tearDown() override;
    void mesa_respuestaConfirmacionPartido(const QStringList& argumentos) override;
    // Whether the scene is set up: a delayed call that finds it torn down does nothing.
    bool activa() const { return activa_; }

    // ---- from the dealer ----
    virtual void netConga_repartirCartas(const QList<Carta>& cartas);
    virtual void netConga_setMuestra(const Carta& carta, Jugador* jugador = nullptr);
    virtual void netConga_limpiarPozo();
    virtual void netConga_habilitarTirarCarta();
    virtual void netConga_habilitarRobarMazo();
    virtual void netConga_habilitarRobarMuestra();
    virtual void netConga_habilitarCortar();
    virtual void netConga_habilitarBajarJuegos();
    virtual void netConga_habilitarColocar();
    virtual void netConga_habilitarPasar();
    virtual void netConga_avisoRobaCarta(const Carta& carta, Jugador* jugador);
    virtual void netConga_avisoCartaMazoUsuario(const Carta& carta);
    virtual void netConga_avisoCartaMazoJugador(Jugador* jugador);
    virtual void netConga_avisoTiraCartaUsuario(const Carta& carta);
    virtual void netConga_avisoTiraCartaJugador(const Carta& carta, Jugador* jugador);
    virtual void netConga_avisoCortaUsuario();
    virtual void netConga_avisoCortaJugador(Jugador* jugador);
    virtual void netConga_avisoExponerJuego(Jugador* jugador, int numero, const QList<Carta>& cartas);
    virtual void netConga_avisoColocar(Jugador* coloca, Jugador* dueno, int numero,
                                       const QList<Carta>& cartas, const QList<bool>& nuevas);
    virtual void netConga_avisoValidarJuego(int numero, bool valido, const QList<Carta>& cartas);
    virtual void netConga_cantCartasMazo(int cantidad);
    virtual void netConga_numeroCartasJugador(Jugador* jugador, int cantidad);
    virtual void netConga_setPuntaje(Jugador* jugador, int puntos);
    virtual void netConga_avisoPerdedor(Jugador* jugador);
    virtual void netConga_avisoBonus(Jugador* jugador, int cantidad);
    virtual void netConga_avisoConga(Jugador* jugador);
    virtual void netConga_avisoMazoAgotadoUltimaVez();
    virtual void netConga_avisoVueltaMazo();
    virtual void netConga_avisoPozoApuesta(double cantidad);
    virtual void netConga_avisoReenganche(int puntos, int restantes);
    virtual void netConga_avisoRespuestaReenganche(Jugador* jugador, bool acepto);
    virtual void netConga_avisoEsperandoReenganche();
    virtual void netConga_avisoCantidadReenganches(int cantidad);
    virtual void netConga_ganadoresOrdenados(const QStringList& argumentos);
    virtual void netConga_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano);
    virtual void netConga_ganadoresAbandono(const QList<Jugador*>& jugadores, bool usuarioGano);
    virtual void net_finPartido();
    // Indian Rummy gives these their work.
    virtual void netConga_abandonarSiguienteMano(bool) {}
    virtual void netConga_abandonarMano() {}

    // ---- from the views ----
    virtual void mesaConga_enviarPeticion(const QString& palabra,
                                          const std::optional<Carta>& carta = std::nullopt);
    virtual void mesaConga_enviarCortar(const QString& texto);
    virtual void mesaConga_enviarBajarJuego(const QStringList& lista);
    virtual void mesaConga_enviarColocar(int numero, const QStringList& lista);
    virtual void mesaConga_validarJuego(const QList<Carta>& cartas, int numero = -1);
    virtual void mesaConga_levantarJuego(int numero);
    virtual void mesaConga_enviarValidarCartas(const QString& texto);
    virtual void mesa_responderReenganche(const QString& respuesta);
    // The answer to Gin Rummy's upcard offer ("1" take, "0" pass); the Gin scene sends it.
    virtual void mesa_responderRobarPozo(const QString&) {}
    virtual void conga_confirmarPartido();

    // ---- errors ----
    // Every server error while linked: the label of the codes that have one, then the hand's
    // drag state reset whatever the code.
    virtual void error_accionError(const QString& error);

private:
    // Common to both match ends; false when the user has no seat or there is no table area.
    bool puedeMostrarFin() const;
    void mostrarSaldos();

    bool activa_ = false;
};
