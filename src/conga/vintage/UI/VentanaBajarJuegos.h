#pragma once

#include "conga/vintage/GruposVintage.h"
#include "platform/View.h"

#include <QList>
#include <functional>

class BotonComun;
class CartaJuego;
class CongaVintageMesaDelegate;
namespace platform {
class TextField;
}

// The arrangement window of the vintage forms: the server's proposal of two melds, the loose
// cards and, to cut, a cut card. The player drags cards between these places; every new
// arrangement goes to the server, whose verdict shows as ticks and crosses, and the window ends
// with the cut (or the lay-down) or leaves with cancel (or a pass).
class VentanaBajarJuegos : public platform::View {
public:
    // Window coordinates of the places: rows of cards and the lines a release is sorted by.
    static constexpr double ANCHO_CARTA = 45;
    static constexpr double ALTO_CARTA = 68;
    static constexpr double PASO = 22;
    static constexpr double Y_JUEGO1 = -312;
    static constexpr double Y_JUEGO2 = -216;
    static constexpr double Y_SUELTAS = -116;
    static constexpr double X_CENTRO_JUEGO = 248;
    static constexpr double X_SUELTAS = 116;
    static constexpr double X_CORTE = 315;
    static constexpr double LIMITE_JUEGO1 = -280;
    static constexpr double LIMITE_JUEGO2 = -185;
    static constexpr double LIMITE_CORTE = 300;
    static constexpr int PUNTOS_COMODIN = 50;
    // The panel, in window coordinates.
    static constexpr QRectF CAJA{24, -354, 484, 324};

    // Cut mode when `cortar`, lay-down mode otherwise.
    explicit VentanaBajarJuegos(bool cortar = true, platform::View* parent = nullptr);
    ~VentanaBajarJuegos() override;

    const bool CORTAR;

    // Where the window's requests go; asked at each request (none: nothing is sent).
    std::function<CongaVintageMesaDelegate*()> delegado;
    // Makes the card sprites: the running family's deck unless set.
    std::function<CartaJuego*()> fabricaCartas;

    void loadJuegos(const GruposVintage::Grupo& juego1, const GruposVintage::Grupo& juego2,
                    const GruposVintage::Grupo& sueltas, const std::optional<Carta>& corte);
    void marcarCorrectos(bool ok1, bool ok2, bool ok3, bool ok4 = false);
    // The arrangement as the window shows it.
    QStringList cadenaArreglo() const;

    // Where a card let go at (x, y) goes: 1 meld 1, 2 meld 2, 3 the loose cards, 4 the cut place.
    int destinoEn(double x, double y) const;

    const QList<CartaJuego*>& juego1() const { return juego1_; }
    const QList<CartaJuego*>& juego2() const { return juego2_; }
    const QList<CartaJuego*>& cartasSueltas() const { return sueltas_; }
    CartaJuego* cartaCortar() const { return cartaCortar_; }
    CartaJuego* cartaArrastrada() const { return arrastrada_; }
    BotonComun* btnBajar() const { return btnBajar_; }
    BotonComun* btnContinuar() const { return btnContinuar_; }
    platform::View* fondo() const { return fondo_; }

    void etiquetar();
    // The press on a card and the release of the dragged card, as the pointer runs them.
    void presionarCarta(CartaJuego* carta);
    void soltarCarta(CartaJuego* carta);

private:
    void construir();
    CartaJuego* nuevaCarta(const Carta& carta);
    void agregarGrupo(QList<CartaJuego*>& lista, const GruposVintage::Grupo& grupo);
    void quitarDeSuLugar(CartaJuego* carta);
    void desplegar();
    void clickBajar();
    void clickContinuar();
    void cerrar();
    void arrastrarVentana();
    void escucharSoltar();
    void dejarDeEscucharSoltar();
    CongaVintageMesaDelegate* destino() const;

    QList<CartaJuego*> juego1_;
    QList<CartaJuego*> juego2_;
    QList<CartaJuego*> sueltas_;
    CartaJuego* cartaCortar_ = nullptr;
    CartaJuego* arrastrada_ = nullptr;
    platform::View* fondo_ = nullptr;
    BotonComun* btnBajar_ = nullptr;
    BotonComun* btnContinuar_ = nullptr;
    platform::TextField* puntosSueltas_ = nullptr;
};
