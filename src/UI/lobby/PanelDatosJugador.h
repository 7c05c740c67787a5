#pragma once

#include "UI/foto/TarjetaPerfil.h"
#include "UI/lobby/PieChart.h"
#include "platform/View.h"

#include <QDate>
#include <QPointer>
#include <optional>

class BotonComun;
class FotoCargada;
class Jugador;
namespace platform {
class TextField;
}

// A player's profile card: name, age, sex, credits, matches won of played with a pie and a
// percentage, rating, weekly points, times won, level flag and photo, linked to the profile page
// when the player allows it. The lobby form dims what is behind it; the thumbnail form has a close
// button and the user's table colour as background.
class PanelDatosJugador : public platform::View, public TarjetaPerfil {
    Q_OBJECT
public:
    static constexpr double ANCHO = 360;
    static constexpr double ALTO = 196;

    explicit PanelDatosJugador(platform::View* parent = nullptr);

    void cargarDatos(Jugador* jugador, bool fondoMesa = false) override;
    void cerrar();
    // Opens the report form for this card's player on top of the card.
    void reportar();
    QString idJugador() const { return id_; }

    // The age in whole years of a "YYYY-MM-DD" birth date on `hoy`; none without that pattern or
    // for a date after `hoy`.
    static std::optional<int> edad(const QString& nacimiento, const QDate& hoy);
    // The day ages are counted on (tests fix it).
    static void setHoy(const QDate& hoy);

    PieChart* pieChart() const { return pie_; }
    BotonComun* botonReportar() const { return botonReportar_; }
    platform::TextField* campo(const QString& nombre) const;

private:
    platform::TextField* texto(const QString& nombre, const QRectF& caja, int tamanio, bool negrita,
                               const QColor& color);

    QString id_;
    QString perfil_;
    QPointer<PieChart> pie_;
    platform::View* fondo_ = nullptr;
    platform::View* backdrop_ = nullptr;
    platform::View* botonCerrar_ = nullptr;
    BotonComun* botonReportar_ = nullptr;
    platform::View* bandera_ = nullptr;
    platform::View* mascaraPie_ = nullptr;
    platform::View* portaThumb_ = nullptr;
    FotoCargada* foto_ = nullptr;
};
