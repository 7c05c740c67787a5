#include "trickgame/UI/TrickClipMesa.h"

#include "model/Mesa.h"

namespace {

// Where the photo holder, the anonymous photo and the name of a seat go.
struct SitioAsiento {
    int asiento;
    QPointF foto, fotoAnon, nombre;
};

// Two seats: one each side of the versus label.
constexpr SitioAsiento DOS[] = {
    {0, {94.45, 24}, {94.5, 23.95}, {90.95, 68.15}},
    {1, {188.45, 24}, {188.45, 23.95}, {184.45, 68.15}},
};
// Four seats, left to right 0, 2, versus, 1, 3: partners face partners.
constexpr SitioAsiento CUATRO[] = {
    {0, {17.95, 24}, {18, 23.95}, {14.95, 68.15}},
    {2, {94.45, 24}, {94.5, 23.95}, {90.95, 68.15}},
    {1, {188.45, 24}, {188.45, 23.95}, {184.45, 68.15}},
    {3, {263.95, 24}, {263.95, 23.95}, {260.45, 68.15}},
};

} // namespace

void TrickClipMesa::setupInterface()
{
    if (platform::View* datos = child(QStringLiteral("datosBuraco")))
        datos->setVisible(false);
    if (platform::View* vs = child(QStringLiteral("etiquetaVs")))
        vs->setPos(SITIO_VS);
    if (platform::View* candado = parte(QStringLiteral("candado")))
        candado->setPos(SITIO_CANDADO);
    const Mesa* m = mesa();
    if (!m)
        return;
    auto colocar = [this](const SitioAsiento& s) {
        const QString n = QString::number(s.asiento);
        if (platform::View* v = parte(QStringLiteral("portaFoto") + n))
            v->setPos(s.foto);
        if (platform::View* v = parte(QStringLiteral("portaFotoAnon") + n))
            v->setPos(s.fotoAnon);
        if (platform::View* v = parte(QStringLiteral("nombreJugador") + n))
            v->setPos(s.nombre);
    };
    if (m->maxJugadores() == 2)
        for (const SitioAsiento& s : DOS)
            colocar(s);
    else if (m->maxJugadores() == 4)
        for (const SitioAsiento& s : CUATRO)
            colocar(s);
}
