#pragma once

#include "UI/mesa/EnlacePaneles.h"
#include "platform/View.h"

class BotonComun;
class BotonSimple;
namespace platform {
class TextField;
}

// The gift-buying panel of the table frame: four gifts for the whole table, two for one player,
// their price and the switch that turns the playing of received gifts off and on. After a gift
// it hides itself; the frame binds the gifts again when it reopens it.
class PanelAnimaciones : public platform::View {
    Q_OBJECT
public:
    static constexpr auto EVENT_COMPRAR_ANIMACION_CON_DESTINATARIO =
        "PanelAnimaciones.EVENT_COMPRAR_ANIMACION_CON_DESTINATARIO";
    static QRectF panel() { return QRectF(0, 0, 300, 232); }

    explicit PanelAnimaciones(platform::View* parent = nullptr);

    void setEnlace(EnlacePaneles enlace) { enlace_ = std::move(enlace); }

    void etiquetar();
    void agregarListeners();
    bool animEnabled() const { return animEnabled_; }
    platform::View* owner() const { return parentView(); }

    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* precio() const { return precio_; }
    platform::View* fondo() const { return fondo_; }
    BotonComun* botonDesactivar() const { return botonDesactivar_; }
    BotonSimple* boton(const QString& nombre) const;

private:
    void elegir(const QString& regalo, bool conDestinatario);
    void quitarListeners();
    void alternar();

    EnlacePaneles enlace_;
    bool animEnabled_ = true;
    platform::View* fondo_ = nullptr;
    platform::TextField* titulo_ = nullptr;
    platform::TextField* precio_ = nullptr;
    BotonComun* botonDesactivar_ = nullptr;
    QList<BotonSimple*> botones_;
};
