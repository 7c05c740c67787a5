#pragma once

#include "JuegoParticular/UI/BazaPropiaParticularJuego.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/ventanas/Ventana.h"
#include "platform/Stage.h"

#include <QPointer>
#include <array>
#include <optional>

class CongaLayout;
class CongaScene;
class MazoConga;
class MesaAuxiliarRummy;

// The own hand of the Conga family. Cards are picked with a press and dragged: dropped between
// other cards they reorder, pressed and released in place they lock or unlock, dropped on the
// pile they are discarded, on the cut spot they cut; the pile click discards the one locked card
// and a double-click discards on the desktop and web builds. The hand owns the stock and pile
// widget and the private-meld area; every request goes through its table area's scene link.
//
// The Vintage and Indian Rummy hands extend it: the picking, release and request steps are
// virtual, and the drag state is protected for them.
class CongaBaza : public BazaPropiaParticularJuego {
    Q_OBJECT
public:
    static constexpr int HABILITAR_DEMORA_MS = 400;
    static constexpr int DEBOUNCE_MS = 500;
    static constexpr int ROBO_DESPLIEGUE_MS = 100;
    static constexpr int TIRO_VUELO_MS = 500;
    static constexpr int TIRO_POZO_MS = 400;
    static constexpr int FUNDIDO_MS = 300;
    static constexpr double LOCK_OFFSET = 10;
    static constexpr QPointF SITIO_MESA_AUXILIAR{155, -165};
    // Right, between the right-hand seat's plate and the user's name and clock, its text clear of
    // the plate's left edge so that it does not read as that player's.
    static constexpr QPointF SITIO_PASAR{490, -85};
    // The stock widget's top this far above the pile background's (the artwork's 30, the vintage
    // hand's 40): low enough that the cut spot clears the plate of the seat across the table.
    static constexpr double SOBRE_POZO_MAZO = 8;
    // The cut card's own name among the hand's cards: it lies on the cut spot by design.
    static constexpr QLatin1StringView NOMBRE_CARTA_CORTE{"cartaCorte"};
    static constexpr double Y_TEXTO = 410;
    static constexpr double Y_DETALLES = 456;
    // Seats 1 (the user) to 4; index 0 stays empty.
    static constexpr int CANT_PUESTOS = 5;

    explicit CongaBaza(platform::View* parent = nullptr);
    ~CongaBaza() override;

    CongaLayout* owner() const;
    CongaScene* congaGameDelegate() const;
    MazoConga* mazoConga() const { return mazoConga_; }
    MesaAuxiliarRummy* mesaAuxiliar() const { return mesaAuxiliar_; }
    BotonComun* botonPasarConga() const { return botonPasarConga_; }
    Ventana* ventanaCortar() const { return ventanaCortar_; }
    CartaJuego* cartaCortarAux() const { return cartaCortarAux_; }
    bool canDrag() const { return canDrag_; }
    CartaJuego* getCartaDRAG() const { return _cartaDRAG; }
    int getCartaDRAG_ID() const { return _cartaDRAG_ID; }
    bool turnoColocar() const { return TURNO_COLOCAR; }

    // ---- base overrides ----
    void componenteCreado() override;
    void setupOrderBtns() override;
    void etiquetar() override;
    void repartirCartasJugador(const QList<Carta>& cartas) override;
    // Schedules the enabling 0.4 s later; a newer call replaces a pending one.
    void habilitarCartas(const QList<Carta>& lista = {}) override;
    void deshabilitarTirarCarta() override;
    void errorCleanUp() override;
    void debounceDesplegarCartasConAnimacion(bool revelar) override;

    // ---- picking ----
    virtual void pickCardForDrag(CartaJuego* carta);
    // Index -1: the index the card was picked from.
    virtual void releaseCardAt(int indice = -1);

    // ---- from the scene ----
    void habilitarPasar();
    void robarCartaMazo(const Carta& carta);
    void robarCartaPozo(const Carta& carta);
    virtual void tiraCartaUsuario(const Carta& carta);
    void jugadorTiraCarta(const Carta& carta, Jugador* jugador);
    void agregarCartaPozo(const Carta& carta, Jugador* jugador);
    void errorAccion();
    virtual void limpiar();
    void limpiarCartas();
    void deshabilitarArrastrarCarta();

    // ---- melds (CongaBazaJuegos.cpp) ----
    void validarJuego(int numero, bool valido, const QList<Carta>& cartas);
    JuegoBuraco* avisoExponerJuego(Jugador* jugador, int numero, const QList<Carta>& cartas);
    void deshabilitarLevantarJuegos();
    void avisoColocar(Jugador* coloca, Jugador* dueno, int numero, const QList<Carta>& cartas,
                      const QList<bool>& nuevas);
    virtual void habilitarBajarJuegos();
    virtual void habilitarColocar();
    void levantarJuego(JuegoBuraco* juego);
    void levantarInvalidos();

    // ---- the cut (CongaBazaJuegos.cpp) ----
    // Binds the cut spot's click with this hand as the listeners' owner: the disabling removes the
    // hand's listeners from the spot.
    void habilitarCortar();
    virtual void cortaUsuario();
    virtual void cortaJugador(Jugador* jugador);
    void limpiarJuegos(int puesto = -1);
    // The cut text of the picked card, the user's private melds and the other hand cards.
    QString textoCorte() const;

    // The seat (1 to 4) of a player in the meld matrix and the widget; 0 for none.
    int indiceDe(Jugador* jugador) const;

protected:
    // ---- picking and release ----
    virtual void mouseDown(CartaJuego* carta);
    virtual void mouseUp(const QPointF& puntoStage);
    virtual void reacomodarCartas();
    virtual void habilitarCartasDelay();
    virtual void dobleClickCarta(CartaJuego* carta);
    virtual void clickCartaPozoDescartar();
    virtual void enviarTirar();
    virtual void preguntarCortar();
    // Binds the hand card for picking and the double-click.
    void escucharArrastre(CartaJuego* carta);
    void dejarDeEscucharArrastre(CartaJuego* carta);
    void quitarEscuchaSoltar();
    // The hand's locked cards, in hand order.
    QList<CartaJuego*> cartasBloqueadas() const;
    int getCartaIndex(const CartaJuego* carta) const;

    // ---- melds (CongaBazaJuegos.cpp) ----
    virtual void enviarCortar();
    virtual void clickPozoCortar();
    virtual void clickBotonPasar();
    virtual void bajarJuego();
    virtual void clickEnJuego(JuegoBuraco* juego);
    virtual void clickCartaJuego(CartaJuego* carta);
    // The release's meld step: with the point inside the own-meld area and on a card of one of the
    // user's melds, appends the picked card to that meld, sends the meld for a check and returns
    // true; false otherwise (the release goes on to the cut, the discard or re-placing).
    virtual bool soltarEnJuego(const QPointF& puntoStage);
    // Unbinds the place-on-meld click from every card of every meld (disabling, step 4).
    virtual void deshabilitarColocar();
    QList<JuegoBuraco*>& juegosDe(int puesto);
    struct Posicion {
        double x = 0;
        double y = 0;
        QChar orientacion = u'h';
    };
    Posicion posicionesJuegos(int puesto) const;
    JuegoBuraco* obtenerJuegoMatriz(int puesto, int numero) const;
    JuegoBuraco* getJuegoJugador(int puesto, int numero) const;
    static CartaJuego* recuperarCartaViejaJuego(const QList<QPointer<CartaJuego>>& lista, const Carta& carta);
    virtual void desplegarJuegosMatriz(int puesto, bool animar = true);
    virtual double getAnimTime() const { return 0.8; }
    // The stock widget's places and the hand's own buttons, besides what the base avoids.
    QList<QRectF> estorbosFranjas() const override;
    // At a table, where another seat's melds go: the top of the table, shared out by seat
    // count, in rows from under the header down to the side seats' plates (stage coordinates).
    struct Zona {
        double izquierda = 0, derecha = 0;
    };
    bool zonaDe(int puesto, Zona* zona) const;

    // ---- state the family's hands share ----
    bool canDrag_ = false;
    QPointer<CartaJuego> _cartaDRAG;
    int _cartaDRAG_ID = 0;
    bool TURNO_COLOCAR = false;
    std::array<QList<JuegoBuraco*>, CANT_PUESTOS> _matrizJuegos;
    std::array<Posicion, CANT_PUESTOS> _matrizPosicionesJuegos{};
    QPointer<Ventana> ventanaCortar_;
    QPointer<CartaJuego> cartaCortarAux_;
    QPointer<BotonComun> botonPasarConga_;
    // The pass button's label key: "pasar", or the laying-down or placing phase's own.
    QString etiquetaPasar_ = QStringLiteral("pasar");

private:
    void desplegarTrasRobo();
    void cancelarHabilitar();

    // ---- helpers of the melds and the cut (CongaBazaJuegos.cpp) ----
    // A hand card into a meld: out of the hand list, unbound from picking and selecting.
    void meterEnJuego(CartaJuego* carta, JuegoBuraco* juego);
    JuegoBuraco* exponerEnPuesto(int puesto, int numero, const QList<Carta>& cartas);
    void entrarEnFase(const QString& boton, const QString& texto, const QString& detalles);
    void escucharColocar(CartaJuego* carta);
    void volarAlCorte(CartaJuego* carta, const QPointF& destino, const QSizeF& grande);
    // The own-meld area's box in the hand's coordinates, where the user's melds are centred.
    QRectF areaJuegosPropios() const;
    // The card the last cut request named: the one the user's cut notice takes.
    std::optional<Carta> cartaCorte_;

    MazoConga* mazoConga_ = nullptr;
    MesaAuxiliarRummy* mesaAuxiliar_ = nullptr;
    QPointer<platform::View> objetivoPozo_;
    QPointer<platform::Stage> stageEscucha_;
    platform::TimerId habilitar_ = 0;
    platform::TimerId debounce_ = 0;
    // Owner of the hand's own delayed calls, cancelled by limpiar.
    QObject* diferidos_ = nullptr;
};
