#pragma once

#include "conga/UI/CongaBaza.h"
#include "conga/vintage/GruposVintage.h"
#include "conga/vintage/UI/VentanaBajarJuegos.h"

#include <QPointer>

class BotonComun;
class CongaVintageLayout;
class CongaVintageScene;

// The own hand of the vintage forms: one row of cards split into groups by gaps, with a cut
// button. Sorting makes groups of three, drops move cards between groups, and no card is ever
// locked. Cutting and laying down go through the arrangement window the server's proposal opens.
class CongaVintageBaza : public CongaBaza {
    Q_OBJECT
public:
    static constexpr double _ESPACIO_CARTAS_MANO = 60;
    static constexpr QPointF SITIO_VENTANA_CORTAR{0, 0};
    static constexpr QPointF SITIO_VENTANA_BAJAR{0, -20};
    // Left of the pass button, clear of the right-hand seat's plate.
    static constexpr QPointF SITIO_BOTON_CORTAR{380, -85};
    static constexpr double Y_TEXTO_BAJAR = 270;
    static constexpr double Y_DETALLES_BAJAR = 316;
    // The cut button asks for a proposal only with more cards than this.
    static constexpr int MIN_CARTAS_CORTAR = 3;

    explicit CongaVintageBaza(platform::View* parent = nullptr);
    ~CongaVintageBaza() override;

    CongaVintageLayout* ownerBaza() const;
    CongaVintageScene* congaGameVintageDelegate() const;
    VentanaBajarJuegos* ventanaBajarJuegos() const { return ventana_; }
    BotonComun* botonCortar() const { return botonCortar_; }
    // A window exists, is in the hand's view and is visible.
    bool ventanaMostrada() const;
    int getCantOffsets() const;

    void componenteCreado() override;
    void habilitarCartas(const QList<Carta>& lista = {}) override;
    void deshabilitarTirarCarta() override;
    void limpiar() override;
    void habilitarBajarJuegos() override;
    void ordenarCartas(const QString& criterio = {}, bool animar = true) override;
    void pickCardForDrag(CartaJuego* carta) override;
    void releaseCardAt(int indice = -1) override;
    void tiraCartaUsuario(const Carta& carta) override;
    void debounceDesplegarCartasConAnimacion(bool revelar) override;
    void desplegarCartasConAnimacion(bool revelar = false, bool debounce = false) override;

    // ---- from the vintage scene ----
    void avisoSolicitudCortar(const GruposVintage::Grupo& juego1, const GruposVintage::Grupo& juego2,
                              const GruposVintage::Grupo& sueltas, const std::optional<Carta>& corte);
    void avisoSolicitudBajada(const GruposVintage::Grupo& juego1, const GruposVintage::Grupo& juego2,
                              const GruposVintage::Grupo& sueltas);
    void avisoValidoCortar(bool ok1, bool ok2, bool ok3, bool ok4);
    void cortaUsuarioCarta(const Carta& carta);

    // The hand's cards as the server reads them, in display order.
    QStringList cadenaMano() const;

protected:
    void reacomodarCartas() override;
    void enviarCortar() override;
    // The base's, and the cut button.
    QList<QRectF> estorbosFranjas() const override;
    virtual void clickBotonCortar();

private:
    VentanaBajarJuegos* abrirVentana(bool cortar, const QPointF& sitio);
    void olvidarVentana();

    QPointer<VentanaBajarJuegos> ventana_;
    BotonComun* botonCortar_ = nullptr;
    // A pick under way: the Conga hand's pick lays the row out, this one does not.
    bool recogiendo_ = false;
};
