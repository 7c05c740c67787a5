#pragma once

#include "platform/View.h"

#include <QJsonArray>
#include <optional>

class BotonComun;
class PortaThumb;
namespace platform {
class TextField;
}

// A friends or world ranking panel of the lobby page's carousel: up to four places with
// position, photo, first name and points, and invitation buttons in the rows the list leaves
// empty (all three when there is no list at all).
class PanelClasificacionComun : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 256;
    static constexpr double ALTO = 214;
    static constexpr int PUESTOS = 4;
    static constexpr auto CONSULTA_FOTO = "?type=square&redirect=true&height=50&width=50";

    explicit PanelClasificacionComun(const QString& nombre, platform::View* parent = nullptr);

    platform::TextField* titulo() const { return titulo_; }
    // Loads a list, top first; entries that are not objects are skipped.
    void cargarDatos(const std::optional<QJsonArray>& lista);
    int cantidad() const { return cantidad_; }
    BotonComun* botonInvitar(int n) const { return n >= 1 && n <= 3 ? invitar_[n - 1] : nullptr; }
    platform::TextField* campo(const QString& nombre) const;
    PortaThumb* portaFoto(int n) const { return n >= 1 && n <= PUESTOS ? fotos_[n - 1] : nullptr; }
    void etiquetar();

    // The points up to the first "."; a position above 99 reads "?".
    static QString textoPuntos(const QJsonValue& nivel);
    static QString textoPosicion(const QJsonValue& posicion);

private:
    void invitar();

    platform::TextField* titulo_ = nullptr;
    PortaThumb* fotos_[PUESTOS] = {};
    BotonComun* invitar_[3] = {};
    int cantidad_ = 0;
};
