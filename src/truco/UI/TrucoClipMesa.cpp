/*
 * Lays out the parts of a lobby tile and decides whether its flower mark shows. setupInterface
 * lets the base build the tile first, then looks parts up by name and moves those it finds; setup
 * runs the base's set-up and then reads the flower flag from the table's parameters. Both catch
 * standard exceptions and log them, so a failed step leaves the tile partly adjusted instead of
 * stopping the caller.
 */
#include "truco/UI/TrucoClipMesa.h"

#include "config/Opciones.h"
#include "platform/Log.h"

#include <exception>

namespace {

// Places for one tile part at two and at four seats, given before the DESPLAZAMIENTO shift. With
// the shift of 125, portaFoto0 lands at x 219.45 at two seats and 142.95 at four.
struct Sitio {
    const char* parte;
    QPointF dos, cuatro;
    bool enDos; // moved at two seats too
};

const Sitio SITIOS[] = {
    {"portaFoto0", {94.45, 24}, {17.95, 24}, true},
    {"portaFotoAnon0", {94.5, 23.95}, {18, 23.95}, true},
    {"portaFoto1", {188.45, 24}, {188.45, 24}, true},
    {"portaFotoAnon1", {188.45, 23.95}, {188.45, 23.95}, true},
    {"portaFoto2", {}, {94.45, 24}, false},
    {"portaFotoAnon2", {}, {94.5, 23.95}, false},
    {"portaFoto3", {}, {263.95, 24}, false},
    {"portaFotoAnon3", {}, {263.95, 23.95}, false},
    {"nombreJugador0", {90.95, 68.15}, {14.95, 68.15}, true},
    {"nombreJugador1", {184.45, 68.15}, {184.45, 68.15}, true},
    {"nombreJugador2", {}, {90.95, 68.15}, false},
    {"nombreJugador3", {}, {260.45, 68.15}, false},
};

} // namespace

QPointF TrucoClipMesa::lugar(double x, double y)
{
    return {x + DESPLAZAMIENTO, y};
}

void TrucoClipMesa::setupInterface()
{
    try {
        clipMesa::setupInterface();
        if (platform::View* datos = child(QStringLiteral("datosBuraco")))
            datos->setVisible(false);
        if (platform::View* vs = child(QStringLiteral("etiquetaVs")))
            vs->setPos(lugar(151.85, 35));
        if (platform::View* candado = child(QStringLiteral("candado")))
            candado->setPos(lugar(155, 63.3));
        if (platform::View* flor = child(QStringLiteral("flor")))
            flor->setX(lugar(153, 0).x());
        // With no table yet the count is 0, so the seats keep the base's places, as they do at
        // six.
        const int asientos = mesa() ? mesa()->maxJugadores() : 0;
        if (asientos != 2 && asientos != 4)
            return; // six seats keep their own layout
        for (const Sitio& s : SITIOS) {
            if (asientos == 2 && !s.enDos)
                continue;
            if (platform::View* v = child(QLatin1String(s.parte)))
                v->setPos(asientos == 2 ? lugar(s.dos.x(), s.dos.y()) : lugar(s.cuatro.x(), s.cuatro.y()));
        }
    } catch (const std::exception& e) {
        qCDebug(lcLobby) << "truco tile: layout failed:" << e.what();
    }
}

void TrucoClipMesa::setup(Mesa* mesa)
{
    try {
        clipMesa::setup(mesa);
        platform::View* flor = child(QStringLiteral("flor"));
        // In truco_pa the flower keeps whatever state the base gave it. Before the options are
        // configured the mode can't be asked, so the parameters decide.
        if (!flor || !mesa || (Opciones::configurado() && Opciones::modalidad() == QLatin1String("truco_pa")))
            return;
        const QStringList params = mesa->params();
        // The flag is the fourth parameter, so the list needs at least four entries. A shorter one
        // leaves the flower as it was; a value other than "1" hides it.
        if (params.size() > 3)
            flor->setVisible(params[3] == QLatin1String("1"));
    } catch (const std::exception& e) {
        qCDebug(lcLobby) << "truco tile: set-up failed:" << e.what();
    }
}
