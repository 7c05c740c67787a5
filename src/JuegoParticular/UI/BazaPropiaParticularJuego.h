#pragma once

#include "model/Carta.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class BotonComun;
class CartaJuego;
class Jugador;
class JuegoBuraco;
class JuegosMesa;
class LayoutJuegoGral;
class LayoutParticularJuego;
class RumyMesaDelegate;
class ReglasManoRumy;
namespace platform {
class Event;
class TextField;
} // namespace platform

// The own hand that every family's hand extends: rows of cards, the deal and the draws, selection
// and sorting, enabling as the server allows, and for the rummy games both teams' melds, the
// discard pile, the dead hands and the foot piles. The factory makes it for the table area, which
// is its parent and through which it reaches the table, the frame, the rules and the scene.
class BazaPropiaParticularJuego : public platform::View {
    Q_OBJECT
public:
    using Cartas = QList<QPointer<CartaJuego>>;

    static constexpr double ANIM_CARTA = 0.3;
    static constexpr int CANT_SONIDOS = 10;
    static const QColor COLOR_DESHABILITADA;

    explicit BazaPropiaParticularJuego(platform::View* parent = nullptr);
    ~BazaPropiaParticularJuego() override;

    // The arrow that points down at the pile to draw from, within (-14, -24, 28, 28).
    static void pintarFlecha(QPainter& p);

    // ---- neighbours ----
    LayoutParticularJuego* area() const;
    LayoutJuegoGral* layoutGral() const;
    ReglasManoRumy* rumyRules() const;
    RumyMesaDelegate* rumyDelegate() const;

    // ---- sounds, rows and sizes ----
    QString getSonido(int indice) const;
    virtual int POS_X_INICIAL() const { return 10; }
    virtual int DISTANCIA_CARTAS() const { return 40; }
    QList<int> POS_Y_FILA() const;
    virtual int CANT_CARTAS_LINEA() const { return 15; }
    QString ULTIMO_CRITERIO() const { return ultimoCriterio_; }
    void setULTIMO_CRITERIO(const QString& c) { ultimoCriterio_ = c; }
    double CenterX() const;
    double CenterY() const;
    void setupCarta(int anchoJuego, int altoJuego, int anchoMano, int altoMano);
    void setupFX(const QColor& seleccion, double sombra, double fuerzaSeleccion);
    bool pozoAbierto = false;
    int cantCartasRobar = 0;

    // ---- lifecycle and labels ----
    virtual void componenteCreado();
    virtual void etiquetar();
    void avisoBajadaMinima(int puntos, int minimo);
    virtual void avisoListaJugadores(int cantidad);

    // ---- melds ----
    void avisoRollback(Jugador* jugador, const QString& numero);
    void avisoPuntajeActualMano(int propios, int ajenos);
    void avisoCantMuertos(int cantidad);
    void habilitarTomarPozo();
    virtual void clickJuegosPropios();
    void exponerJuego(Jugador* jugador, int numero, int tipo, const QList<Carta>& cartas);
    void colocarCartasEnJuego(Jugador* jugador, int numero, int tipo, const QList<Carta>& cartas,
                              const QList<bool>& nuevas);
    virtual QColor getColorMembrete(int tipo) const;
    virtual QString getTextoCortoMembrete(int tipo) const;
    QString getTextoLargoMembrete(int tipo) const;
    virtual void agregarListenersCartaJuego(CartaJuego*) {}
    virtual void desplegarJuegos(int lado);
    virtual void borrarJuegos();
    // The bands of melds, and the pile row between them, stand this much lower than the artwork
    // has them: a table area whose frame shows its header over the top of the table sets it.
    void setBajadaFranjas(double bajada);
    // How many widths of pile 1 right of piles 1 and 2 the hand builds piles 3 and 4 (3.75 by
    // default); a table area sets it before the hand is first set up.
    void setSeparacionPies(double anchos) { separacionPies_ = anchos; }
    double bajadaFranjas() const { return bajadaFranjas_; }
    // What stands across the bands (the frame's seats and header, the area's badges, the bands'
    // own points), in the hand's coordinates: a meld is laid where none of it lies.
    virtual QList<QRectF> estorbosFranjas() const;

    // ---- sorting ----
    void clickBotonOrdenarColor();
    void clickBotonOrdenarNumerico();
    virtual void ordenarCartas(const QString& criterio = {}, bool animar = true);
    virtual void reset();
    static int ordenarColor(const CartaJuego* a, const CartaJuego* b);
    virtual int ordenarDefault(const CartaJuego* a, const CartaJuego* b) const;
    static int ordenarNumerico(const CartaJuego* a, const CartaJuego* b);

    // ---- the pile ----
    void jugadorTiroCarta(Jugador* jugador, const Carta& carta);
    void avisoCartasPozo(const QList<Carta>& cartas);
    double pozoDelay() const;
    void setPozoDelay(double segundos);
    virtual void pasarTurno();
    static int getIndiceCartaArray(const CartaJuego* carta, const Cartas& lista);
    void jugadorRobaMuerto(Jugador* jugador);
    void jugadorRobaMuertoGenerico(Jugador* jugador, CartaJuego* pila, int cantidad);
    void usuarioRobaMuerto(const QList<Carta>& cartas);
    void jugadorRobaPozo(Jugador* jugador, const QList<Carta>& cartas);
    void jugadorLevantaPie(Jugador* jugador, int cantidad, const QList<Carta>* cartas);
    void clickPozo();
    virtual void errorCleanUp() {}

    // ---- the hand ----
    void agregarCartasBaza(const QList<Carta>& cartas);
    void debounceOrdenarCartas();
    virtual void repartirCartasJugador(const QList<Carta>& cartas);
    virtual int getDXFila(int cartasEnFila) const;
    void desplegarCartas();
    virtual void desplegarCartasConAnimacion(bool revelar = false, bool debounce = false);
    virtual void debounceDesplegarCartasConAnimacion(bool revelar);
    void repartir(platform::View* origen = nullptr, double escala = 0.75);
    virtual void setupOrderBtns();
    void setCartaUp(CartaJuego* carta);
    // Puts a card at once at a place of the hand, with the hand card size, taking the
    // place over from any move under way.
    void ponerEnLugar(CartaJuego* carta, const QPointF& lugar);
    void limpiarAnimacionCartasRobadas();
    virtual void habilitarCartas(const QList<Carta>& lista = {});
    void habilitarTirarCartas();
    virtual void clickCarta(CartaJuego* carta);
    void dobleClickCarta(CartaJuego* carta);
    bool dobleClick() const;
    virtual void deseleccionarCartasSinColor();
    void habilitarPasarTurno();
    virtual void deshabilitarTirarCarta();
    void avisoTurnoJugador(bool activo);
    CartaJuego* getCarta(const Carta& carta) const;
    // The card models of the selected hand cards, in hand order.
    QList<Carta> cartasSeleccionadas() const;
    // The number of the first selected meld of the user's team, or -1.
    int juegoSeleccionado() const;
    // Where card i of a hand of n cards stands (row place, lock raise aside).
    QPointF posicionCarta(int indice, int total) const;

    // ---- state read by families and tests ----
    Cartas listaCartasMano;
    Cartas listaCartasAnimar;
    Cartas listaCartasPozo;
    QList<JuegoBuraco*> listaJuegosPropios;
    QList<JuegoBuraco*> listaJuegosAjenos;
    int ANCHO_CARTA = 65, ALTO_CARTA = 106;
    int ANCHO_CARTA_JUEGO = 35, ALTO_CARTA_JUEGO = 55;
    QColor COLOR_CARTA_SELECCIONADA{0xFF, 0xA2, 0x1A};
    double AMOUNT_COLOR_CARTA_SELECCIONADA = 0.5;
    double AMOUNT_SOMBRA_CARTA_DESENFOQUE = 0.4;
    int CANT_JUGADORES = 1;
    // Compared, never followed: the partner seat's player.
    Jugador* JUGADOR_EQUIPO = nullptr;
    int CANT_CARTAS_REPARTIR = 0, contadorCartasRepartidas = 0;
    int CANT_CARTAS_ROBADAS_MAZO = 0, contCartasRobadasRepartidas = 0;
    int bajada = 0, ptosCartas = 0;
    int ULTIMO_INDICE_CARTA_TIRADA = 0;
    int ULTIMA_POSICION_CARTA_X = 0, ULTIMA_POSICION_CARTA_Y = 0;

    // ---- the artwork's children ----
    CartaJuego* cartaMazo() const { return cartaMazo_; }
    CartaJuego* cartaPozo() const { return cartaPozo_; }
    platform::View* fondoPozo() const { return fondoPozo_; }
    platform::TextField* campoPozo() const { return campoPozo_; }
    platform::View* flecha() const { return flecha_; }
    JuegosMesa* fondoJuegosPropios() const { return fondoJuegosPropios_; }
    JuegosMesa* fondoJuegosAjenos() const { return fondoJuegosAjenos_; }
    CartaJuego* cartaMuerto(int n) const;
    platform::View* botonOrdenarColor() const { return botonOrdenarColor_; }
    platform::View* botonOrdenarNumero() const { return botonOrdenarNumero_; }
    platform::TextField* etiquetaBajadaMinima() const { return etiquetaBajadaMinima_; }
    BotonComun* botonPasar() const { return botonPasar_; }
    platform::View* muestra() const { return muestra_; }

protected:
    CartaJuego* nuevaCarta(const Carta* carta);
    // Whether a meld card stands still at (x, y), upright, at the meld size and untinted: a layout
    // leaves it be instead of starting moves that change nothing (a new meld moves no other).
    bool quietaEn(const CartaJuego* c, double x, double y) const;
    // A new card of the hand, hidden with its shadow until the deal shows it; none for a card
    // the deck lacks (admitir).
    CartaJuego* nuevaCartaMano(const Carta& carta);
    // Whether the sprite may go into the hand. A card the family's deck has no face for (a value
    // or suit outside it, from a broken or hostile message) never does: the sprite is deleted,
    // with one debug line, and the caller leaves it out. Every path that puts a card into a hand
    // asks this.
    bool admitir(CartaJuego* c);
    // A new sprite of the card for the hand, or none when admitir refuses it.
    CartaJuego* nuevaCartaDelMazo(const Carta& carta);
    void escucharComoCartaMano(CartaJuego* c);
    // A press on the card calls clickCarta while the card lives; a second one with the same key is
    // ignored, and removing the key ends it.
    void escucharClick(CartaJuego* c, const QByteArray& clave);
    void dejarDeEscucharComoCartaMano(CartaJuego* c);
    void escucharComoCartaJuego(CartaJuego* c);
    void sonar(int indice);
    // Replaces dead-hand marker n (1 to 4) by a new sprite from the factory at the same place,
    // scale, rotation and depth; the old one is deleted. Returns the new marker (none for a bad n).
    CartaJuego* reemplazarMarcadorMuerto(int n);
    bool esDelEquipo(Jugador* jugador) const;
    int puestoDe(Jugador* jugador) const;
    // Before side 1's or side 2's melds are laid: what stands across that band, with the band's
    // points, which go on the label line of its first row (labels at yEtiqueta, cards at yCartas).
    QList<QRectF> prepararFranja(int lado, double yEtiqueta, double yCartas);

private:
    void construirArte();
    platform::View* botonOrden(const QString& nombre, const QString& letra, double x);
    void escribirBajadaMinima();
    void pasoReparto(QPointer<platform::View> origen);
    void robarDesde(QPointF origen, double giro, std::function<void()> cierre);
    void pasoRobo();
    void desplegarPozo();
    void clickCartaJuego(CartaJuego* carta);
    void volarYQuitar(CartaJuego* c, const QPointF& destino, int ms, int esperaMs);
    CartaJuego* pilaMuertoActual() const;
    CartaJuego* pilaPie(int puesto) const;
    void cancelarPasos();
    static Cartas sinVacios(const Cartas& lista);

    CartaJuego* cartaMazo_ = nullptr;
    CartaJuego* cartaPozo_ = nullptr;
    platform::View* fondoPozo_ = nullptr;
    platform::TextField* campoPozo_ = nullptr;
    platform::View* flecha_ = nullptr;
    JuegosMesa* fondoJuegosPropios_ = nullptr;
    JuegosMesa* fondoJuegosAjenos_ = nullptr;
    CartaJuego* cartaMuerto_[4] = {};
    platform::View* botonOrdenarColor_ = nullptr;
    platform::View* botonOrdenarNumero_ = nullptr;
    platform::TextField* etiquetaBajadaMinima_ = nullptr;
    platform::View* muestra_ = nullptr;
    platform::View* etiquetaMuestra_ = nullptr;
    BotonComun* botonPasar_ = nullptr;
    QStringList sonidoRepartir_;
    QString ultimoCriterio_ = QStringLiteral("NINGUNO");
    bool creado_ = false;
    double bajadaFranjas_ = 0;
    double separacionPies_ = 3.75;
    qint64 pozoAnimStart_ = -1;
    QPointF origenRobo_;
    double giroRobo_ = 0;
    std::function<void()> cierreRobo_;

    platform::TimerId reparto_ = 0;
    platform::TimerId robo_ = 0;
    platform::TimerId roboExtra_ = 0;
    platform::TimerId orden_ = 0;
    platform::TimerId despliegue_ = 0;
    platform::TimerId limpiezaReparto_ = 0;
    platform::TimerId pozo_ = 0;
};
