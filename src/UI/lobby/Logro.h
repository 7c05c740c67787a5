#pragma once

#include "platform/View.h"

class BarraProgresoLogro;
class BotonComun;
class DiamanteLogros;
class EstrellasLogros;
namespace platform {
class TextField;
}

// One achievement of the user, for display: title, level reached (stars, or the diamond at the
// top level), progress to the next level, rewards and the redeem button.
class Logro : public platform::View {
    Q_OBJECT
public:
    static constexpr double ANCHO = 300;
    static constexpr double ALTO = 130;

    explicit Logro(platform::View* parent = nullptr);

    void cargarDatos(const QString& id, int progreso, int objetivo, const QString& nivel, int premioExp,
                     int premioCreditos, bool canjeable);

    EstrellasLogros* estrellas() const { return estrellas_; }
    DiamanteLogros* diamante() const { return diamante_; }
    BarraProgresoLogro* barraProgreso() const { return barra_; }
    BotonComun* botonCanjear() const { return canjear_; }
    platform::TextField* campo(const QString& nombre) const;

private:
    EstrellasLogros* estrellas_ = nullptr;
    DiamanteLogros* diamante_ = nullptr;
    BarraProgresoLogro* barra_ = nullptr;
    BotonComun* canjear_ = nullptr;
};
