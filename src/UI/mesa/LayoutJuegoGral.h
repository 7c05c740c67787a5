#pragma once

#include "UI/mesa/AreaMesa.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/EnlacePaneles.h"
#include "UI/mesa/MarcoRumy.h"
#include "UI/mesa/TurnosMesa.h"
#include "UI/mesa/VentanasDesconexion.h"
#include "core/mesa/VistaMesa.h"
#include "model/Carta.h"
#include "model/Mesa.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>

class BotonInvisible;
class CartaJuego;
class DestinatariosRegalo;
class GloboDialogo;
class Jugador;
class LayoutParticularJuego;
class MarcadorPuntajeSimpleTrick;
class MarcadorPuntajeTrick;
class MarcadorTrick;
class MensajeJuego;
class PanelAnimaciones;
class PanelGanadorAbandono;
class PanelGanadores;
class PanelGanadoresOrdenados;
class PanelRevancha;
class PuestoJugador;
class TablaPuntaje;
class VentanaConfirmarPartido;
namespace platform {
class Event;
class TextField;
} // namespace platform

// The table frame, one instance: the lobby shell makes it at its construction, as its second
// child, hidden until a table is set up. It shows the table's header, the players in six seats
// turned so that the user sits at the bottom (seat 1, whose view stays hidden while the user
// sits), the family's table area, the table chat, the central game message and the end panels.
// Every named child is built in code (LayoutJuegoGralVistas.cpp).
class LayoutJuegoGral : public platform::View,
                        public VistaMesa,
                        public MarcoRumy,
                        public ChatMesaMarco,
                        private MarcoTurnos {
    Q_OBJECT
public:
    static constexpr int MS_BIENVENIDA = 1000;
    static constexpr int MS_AL_FRENTE = 10;
    static constexpr int SEGUNDOS_MENSAJE = 4;
    static constexpr int MS_DUPLICO = 5000;
    static constexpr auto SONIDO_MEZCLA = "shuffle";
    static constexpr QPointF SITIO_AREA{0, 50};
    // The header's row: under the shell's top bar, left of the seat across the table; the table
    // area adds its table-type text at the row's right end (CABECERA_TIPO, in frame coordinates).
    static constexpr QRectF CABECERA{8, 46, 388, 28};
    static constexpr double CABECERA_TIPO = 332;
    // The point the balloons stand away from: the felt's middle, a little right of the stage's,
    // so that the seat across speaks on its left, away from the right seat's played cards.
    static constexpr QPointF MEDIO_MESA{420, 250};
    // The user's own trick counter (on the own hand), in the frame's coordinates.
    static constexpr QPointF SITIO_TRICK_PROPIO{656, 456};

    explicit LayoutJuegoGral(platform::View* parent = nullptr);
    ~LayoutJuegoGral() override;

    // Builds the family's table area and the end-of-match panels (the lobby scene, at every
    // set-up); a second call replaces the earlier ones.
    virtual void setupLayout();
    // Shows the frame for the joined or watched table (the lobby shell's jugar).
    virtual void setUp(Mesa* mesa);
    // Forgets the table and hides the frame; harmless when no table is shown.
    virtual void tearDown();

    Mesa* mesa() const { return mesa_; }
    bool IsPlaying() const { return isPlaying_; }
    LayoutParticularJuego* layoutParticular() const;
    // The same area as a plain view (the lobby shell turns its round table to the table colour).
    platform::View* vistaArea() const { return areaVista_; }
    bool yaMostreGanadores() const { return yaMostreGanadores_; }
    void setYaMostreGanadores(bool v) { yaMostreGanadores_ = v; }
    int apuestaPartido() const { return apuestaPartido_; }

    void setDelegate(MesaScene* escena) override;
    MesaScene* delegate() const override;

    // Re-reads every position of the table: joins for the seated, leaves for the empty.
    void actualizarJugadoresDeMesa();
    // The display seat 1 to 6 of a player seated at the shown table (1 is the user); 0 for a
    // player without a place there. For a seat count outside 2 to 6 the raw offset.
    virtual int getPuesto(Jugador* jugador) const;
    // The seat of an offset from the user's position (any integer) through the rules' table.
    int fixPuesto(int offset) const;
    // puesto1 to puesto6; none out of range.
    PuestoJugador* getPuestoAt(int puesto) const;
    // Where the frame stands seat 1-6's plate (a game may move it); (0, 0) for another seat.
    static QPointF sitioPuesto(int puesto);
    // The player's seat view; none for a player without a place or a seat count outside 2 to 6.
    PuestoJugador* getPuestoJugador(Jugador* jugador) const;
    // Where the player of a seat is shown (seat 1 without a plate: the user's name on the table
    // area), in the frame's coordinates; empty when nowhere.
    QRectF placaDe(int puesto) const;

    // A new hand with the dealt cards, or none (the tear-down).
    virtual void nuevaRonda(const QList<Carta>* cartas);
    void nuevaRonda(const QList<Carta>& cartas) override { nuevaRonda(&cartas); }
    // Moves a view into the frame, at the front of its own layer (Capas::Mesa).
    void bringToFront(platform::View* v);
    // A window that waits for an answer, opened by the table area or the hand: it stands where
    // `desde` would show it at `sitio` (the frame's own place without `desde`), in the frame's
    // window layer, over every seat, card, balloon and message.
    void agregarVentana(platform::View* ventana, const platform::View* desde, const QPointF& sitio);

    // The central game message: each line shown when not empty; both hide after the seconds, and
    // a new message replaces the pending hide. A window or end panel stays above it.
    virtual void nuevoMensajeJuego(const QString& texto, const QString& detalles = {},
                                   int segundos = SEGUNDOS_MENSAJE);
    // A balloon over the player's seat (the error balloon for none) by the balloon rule; the text
    // is plain. A player without a seat on screen gets none.
    void mostrarGloboDialogo(Jugador* jugador, const QString& textoPlano, bool chat = true,
                             bool privado = false) override;
    // globoDialogo1 to 6; none out of range.
    GloboDialogo* globoDialogo(int puesto) const;
    GloboDialogo* globoDialogoError() const { return globoError_; }

    // Seat marks. The user's trick counter is the own hand's.
    MarcadorTrick* getMarcadorTrick(Jugador* jugador) const;
    void setMarcadorTrick(Jugador* jugador, int primero, int segundo);
    void showMarcadorTrick(Jugador* jugador);
    void limpiarMarcadoresTrick();
    MarcadorPuntajeTrick* getMarcadorPuntajeJugador(Jugador* jugador) const;
    void ocultarMarcadoresPuntaje();
    void hideMarcadoresPuntaje();
    void limpiarMarcadoresPuntaje();
    MarcadorPuntajeSimpleTrick* getMarcadorPuntajeSimpleJugador(Jugador* jugador) const;
    void setMarcadoresPuntajeSimple(int cantidad = 2);
    void limpiarMarcadoresPuntajeSimple();
    void setCorona(Jugador* jugador, bool visible);
    void limpiarCoronas();
    void mostrarMembretesPuestosJugador(bool equipos = true);

    // The end of a match: the winners panel 3 s later, or the abandonment panel now.
    void ganadoresJuego(const QList<Jugador*>& ganadores, bool gano, bool abandono) override;
    // The ranked end (fields of 1039): the ranked panel 2 s later.
    virtual void ganadoresOrdenados(const QStringList& campos);
    bool ganadoresPendientes() const;
    // Closes every paused-game window.
    void eliminarVentanasDesconexion();
    const VentanasDesconexion& ventanasDesconexion() const { return ventanasDesconexion_; }

    void nuevoTurno(Jugador* jugador, int segundos) override;
    void terminaTurno(Jugador* jugador) override;
    void desconexionJugador(Jugador* jugador, int segundos) override;
    void reconexionJugador(Jugador* jugador) override;
    void mostrarConfirmacionPartido(const QStringList& campos) override;
    void registrarRespuestaConfirmacionPartido(const QStringList& campos) override;
    void mostrarEtiquetaError(const QString& clave) override;
    // MarcoRumy: the rummy views of the table area, and a text of the errors section.
    VistaRumy* vistaRumy() const override;
    void mostrarTextoError(const QString& clave) override;
    // The user's error balloon, whatever the chat settings.
    virtual void mensajeError(const QString& texto);
    virtual void mostrarFlor(int puesto);
    virtual void esconderFlores();
    // A player's table-chat switch changed: the seat's chat-off mark follows it.
    virtual void habilitacionChatJugador(Jugador* jugador);
    // The user left a running match.
    virtual void jugadorAbandonoEnJuego();

    // The header, as the table last filled it.
    void llenarCabecera();
    // The stake in short form: 1.23M, 2.50B, 999999.
    static QString formatoApuesta(double apuesta);
    // The fee of a stake: stake x percentage / 100, exactly.
    static QString formatoRozamiento(double apuesta);

    ChatMesa* chatMesa() const { return chatMesa_; }
    // Puts another table chat in the place of the current one (which is deleted).
    void setChatMesa(ChatMesa* chat);
    PanelGanadores* panelGanadores() const;
    PanelGanadoresOrdenados* panelGanadoresOrdenados() const;
    PanelGanadorAbandono* panelGanadorAbandono() const;
    PanelRevancha* panelRevancha() const;
    VentanaConfirmarPartido* ventanaConfirmarPartido() const { return ventanaConfirmar_; }
    PanelAnimaciones* panelAnimaciones() const { return panelAnimaciones_; }
    platform::View* popUpDuplicoApuesta() const { return popUpDuplico_; }
    BotonInvisible* botonInvisible(int puesto) const;
    // The table area's score table, if the family placed one.
    TablaPuntaje* tablaPuntaje() const;
    // What the panels ask of the table scene (through the delegate at the time of the call).
    const EnlacePaneles& enlace() const { return enlace_; }

    // ChatMesaMarco
    Mesa* mesaChat() const override { return mesa_; }
    Jugador* jugadorEnPuesto(int puesto) const override;
    platform::TextField* texto() const { return texto_; }
    platform::TextField* detalles() const { return detalles_; }

    void etiquetar();

protected:
    virtual void alEntrarJugador(Jugador* jugador, int pos);
    virtual void alSalirJugador(Jugador* jugador, int pos);
    // Seats free: the waiting message; full: the own hand hears the count.
    virtual void checkFaltanJugadores();

private:
    // MarcoTurnos
    int puestoDe(Jugador* jugador) const override { return getPuesto(jugador); }
    void turnoPuesto(int puesto, int segundos) override;
    void terminoTurnoPuesto(int puesto) override;
    void turnoPropio(int segundos) override;
    void terminoTurnoPropio() override;
    void mensajeJuego(const QString& texto, const QString& detalles) override;
    void empiezaJuego() override;

    void construir();
    void construirCabecera();
    void construirPuestos();
    void construirMarcas();
    void construirMensajes();
    void ocultarMarcas();
    void escribirBienvenida();
    void dejarDeEscuchar();
    void crearEnlace();
    void cancelarPendientes();
    void ocultarPanelesFin();
    void mostrarGanadores(const QList<QPointer<Jugador>>& ganadores, bool gano);
    void ponerPanelRevancha();
    void salirDelPanelGanadores(bool revancha);
    void alternarPanelAnimaciones();
    void mostrarDuplico();
    // Beside the speaker's plate (seat 1: the user's name on the table area), clear of the other
    // seats, the header, the user's cards, the marks, windows and the game message.
    void colocarGlobo(GloboDialogo* globo, int puesto);
    void limpiarTablaPuntaje();
    bool esUsuario(const Jugador* jugador) const;
    int posicionUsuario() const;
    bool cantidadValida() const;
    platform::View* vista(const QString& nombre) const { return child(nombre); }

    QPointer<Mesa> mesa_;
    QPointer<MesaScene> delegate_;
    // The family's table area: the view the frame holds, and the same object as the frame drives it.
    QPointer<platform::View> areaVista_;
    AreaMesa* area_ = nullptr;
    AreaMesa* area() const { return areaVista_ ? area_ : nullptr; }
    QPointer<PanelGanadores> panelGanadores_;
    QPointer<PanelGanadoresOrdenados> panelGanadoresOrdenados_;
    QPointer<PanelGanadorAbandono> panelGanadorAbandono_;
    QPointer<PanelRevancha> panelRevancha_;
    VentanasDesconexion ventanasDesconexion_;
    QList<QPointer<Jugador>> escuchados_;
    ChatMesa* chatMesa_ = nullptr;
    platform::TextField* texto_ = nullptr;
    platform::TextField* detalles_ = nullptr;
    MensajeJuego* mensaje_ = nullptr;
    GloboDialogo* globos_[6] = {};
    GloboDialogo* globoError_ = nullptr;
    MarcadorTrick* marcadoresTrick_[6] = {};
    MarcadorPuntajeTrick* marcadoresPuntaje_[6] = {};
    MarcadorPuntajeSimpleTrick* marcadoresSimples_[6] = {};
    BotonInvisible* botones_[5] = {};
    DestinatariosRegalo* destinatarios_ = nullptr;
    PanelAnimaciones* panelAnimaciones_ = nullptr;
    VentanaConfirmarPartido* ventanaConfirmar_ = nullptr;
    platform::View* popUpDuplico_ = nullptr;
    platform::View* botonAnimaciones_ = nullptr;
    TurnosMesa turnos_{*this};
    EnlacePaneles enlace_;
    PuestoJugador* puestos_[6] = {};
    bool isPlaying_ = false;
    bool yaMostreGanadores_ = false;
    int apuestaPartido_ = 0;
    QString _tempAnimacion;
    platform::TimerId bienvenida_ = 0;
    platform::TimerId alFrente_ = 0;
    platform::TimerId ganadores_ = 0;
    platform::TimerId ocultarDuplico_ = 0;
};
