#pragma once

#include "model/Carta.h"
#include "platform/Scheduler.h"
#include "platform/View.h"

#include <QList>
#include <QPointer>
#include <optional>

class BotonComun;
class CartaJuego;
class CongaBaza;
namespace platform {
class TextField;
}

// The middle of every Conga-family table: the stock with its count, the discard pile as a stack of
// card sprites, the cut spot, the betting pot, and Gin Rummy's take and pass buttons. It is a child
// of the conga hand and reaches the scene through it. A press on the enabled stock or pile top
// sends the request and disables both at once; the server's answer moves the cards.
class MazoConga : public platform::View {
    Q_OBJECT
public:
    static constexpr int VUELO_MS = 500;
    // The Gin offer's buttons from the widget's top, both above the own melds' box below.
    static constexpr double Y_BOTONES_OFERTA = 16;
    static constexpr int VUELTA_DEMORA_MS = 400;
    static constexpr int VUELTA_PASO_MS = 300;
    static constexpr int VUELTA_MOVER_MS = 400;
    static constexpr int VUELTA_GIRO_MS = 300;
    static constexpr double VUELTA_ESCALA = 1.4;
    static constexpr double GIRO_MAX_TIRO = 15;
    // Sprites the pile keeps. No game deals a pile of more than two full decks with jokers, so
    // beyond that the bottom card leaves the display as another arrives and the pile looks the
    // same: a server that never turns the pile cannot make it hold memory without bound.
    static constexpr int MAX_CARTAS_POZO = 108;
    // Other players' draws from the stock in the air at once; one beyond them is not animated.
    static constexpr int MAX_VUELOS_ROBO = 8;

    explicit MazoConga(platform::View* parent = nullptr);
    ~MazoConga() override;

    CongaBaza* owner() const;
    // The seat's point in the widget's coordinates (1 the user, 2 to 4 the others); none for
    // another index.
    static std::optional<QPointF> getCoordenadas(int puesto);

    // ---- children ----
    platform::View* pila() const { return pila_; }
    platform::TextField* cantMazo() const { return cantMazo_; }
    CartaJuego* cartaMazo() const { return cartaMazo_; }
    CartaJuego* carta() const { return carta_; }
    platform::View* pozo() const { return pozo_; }
    platform::View* pozoCortar() const { return pozoCortar_; }
    platform::TextField* etiquetaCortar() const { return etiquetaCortar_; }
    platform::View* flechaPila() const { return flechaPila_; }
    platform::View* flechaPozo() const { return flechaPozo_; }
    platform::View* flechaPozoCortar() const { return flechaPozoCortar_; }
    platform::View* flechaPozo2() const { return flechaPozo2_; }
    BotonComun* botonRobar() const { return botonRobar_; }
    BotonComun* botonPasar() const { return botonPasar_; }
    platform::View* bolsaPozo() const { return bolsaPozo_; }
    platform::TextField* pozoApuesta() const { return pozoApuesta_; }

    const QList<QPointer<CartaJuego>>& listaCartasPozo() const { return listaCartasPozo_; }
    // The hand puts the cut card on the pile so that clearing the pile clears it too.
    void agregarAListaPozo(CartaJuego* carta);
    bool showTooltip = true;

    // ---- operations ----
    void setCantCartasMazo(int cantidad);
    void habilitarRobarMazo();
    void habilitarRobarPozo();
    void deshabilitarTodo();
    void ocultarFlechas();
    void esconderTodo();
    void restaurarVisibilidad();
    void agregarCartaPozo(const Carta& carta, int puesto = 0);
    // The user's discard: on the pile at once, so that a take or a turn-over that follows finds
    // it there; drawn only after `vueloMs`, when the card flying from the hand has arrived.
    void agregarCartaPozoTrasVuelo(const Carta& carta, int vueloMs);
    void jugadorTiraCarta(const Carta& carta, int puesto);
    void robarPozo(int puesto);
    void robarMazoJugador(int puesto);
    // The top pile sprite, taken off the pile and out of the display, for the caller; none when the
    // pile is empty.
    CartaJuego* sacarCartaPila();
    void darVueltaPozo();
    void limpiarPozo();
    void limpiar();
    void mostrarPozoApuesta(double cantidad);
    void avisoRobarPozo();
    void esconderAvisoRobarPozo();
    void etiquetar();
    // Where a seat's cards start, and the random turn of another player's discard (tests seed it).
    void setSemilla(quint32 semilla);

    // ---- the top of the pile ----
    CartaJuego* cartaTope() const;

protected:
    virtual void clickPila();
    virtual void clickPozoTope();
    // Gin Rummy's answers; the Gin hand's scene hears them.
    virtual void clickRobar();
    virtual void clickPasar();
    void clickAyudaCortar();

private:
    void construir();
    CartaJuego* nuevaCartaPozo(const Carta* carta);
    void volarYQuitar(CartaJuego* c, const QPointF& destino, double giro);
    void vuelta(const QList<QPointer<CartaJuego>>& van);
    void acotarPozo();
    void habilitarTope(bool on);
    double giroAzar();

    platform::View* pila_ = nullptr;
    platform::TextField* cantMazo_ = nullptr;
    CartaJuego* cartaMazo_ = nullptr;
    CartaJuego* carta_ = nullptr;
    platform::View* pozo_ = nullptr;
    platform::View* pozoCortar_ = nullptr;
    platform::TextField* etiquetaCortar_ = nullptr;
    platform::View* flechaPila_ = nullptr;
    platform::View* flechaPozo_ = nullptr;
    platform::View* flechaPozoCortar_ = nullptr;
    platform::View* flechaPozo2_ = nullptr;
    BotonComun* botonRobar_ = nullptr;
    BotonComun* botonPasar_ = nullptr;
    platform::View* bolsaPozo_ = nullptr;
    platform::View* moneda1_ = nullptr;
    platform::View* moneda2_ = nullptr;
    platform::TextField* pozoApuesta_ = nullptr;
    QList<QPointer<CartaJuego>> listaCartasPozo_;
    QList<QPointer<CartaJuego>> vuelosRobo_;
    // Cards a turn-over took off the pile, still drawn there until they fly to the stock.
    QList<QPointer<CartaJuego>> vanAlMazo_;
    QPointer<CartaJuego> topeHabilitado_;
    bool pilaHabilitada_ = false;
    quint32 azar_ = 0x9E3779B9u;
};
