#pragma once

#include "platform/View.h"

#include <QJsonArray>
#include <optional>

namespace platform {
class TextField;
}

// A friends or world ranking panel of the lobby page's carousel: the places of a list of records
// with "nick" and "posicion_ranking".
class PanelClasificacionComun : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 256;
    static constexpr double ALTO = 214;
    static constexpr int PUESTOS_VISIBLES = 10;

    explicit PanelClasificacionComun(const QString& nombre, platform::View* parent = nullptr);

    platform::TextField* titulo() const { return titulo_; }
    platform::TextField* filas() const { return filas_; }
    // Loads a list; none (no list held) changes nothing. Entries that are not objects are skipped.
    void cargarDatos(const std::optional<QJsonArray>& lista);
    int cantidad() const { return cantidad_; }
    void etiquetar();

private:
    void dibujar();

    platform::TextField* titulo_ = nullptr;
    platform::TextField* filas_ = nullptr;
    QStringList lineas_;
    int cantidad_ = 0;
};
