/*
 * Gives the two sides of a table their titles, colours and name plates, with the number of seats
 * deciding between the two-seat and the partnership variant. titular writes the sheet's titles and
 * can be repeated on its own when labels change, colorear paints them, and placas dresses the
 * frame's seats and the user's own plate and places the gift views. No state is kept, and views
 * that are not found are passed over.
 */
#include "trickgame/hokm/UI/LadosHokm.h"

#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "UI/Idioma.h"
#include "UI/estilo/ArteUI.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PanelAnimaciones.h"
#include "UI/mesa/PuestoJugador.h"
#include "config/Opciones.h"
#include "config/Usuario.h"
#include "model/Mesa.h"
#include "platform/TextField.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr QPointF SITIO_BOTON_REGALOS{698, 530};
constexpr QPointF SITIO_PANEL_REGALOS{616, 310};
// The user's own plate: a seat's red label under the name the area shows.
constexpr QRectF CAJA_MEMBRETE_PROPIO(0, 0, 120, 20);

void pintarMembretePropio(LayoutParticularJuego* area, platform::View* membrete)
{
    platform::View* nombre = area->child(QStringLiteral("nombre"));
    if (!nombre)
        return;
    // The plate ends left of the user's clock; the name (and the crown over it) stays centred on it.
    constexpr double SEPARACION = 4;
    // Half the difference between the name's width and the plate's; added to the name's x, it
    // centres the plate on the name.
    const double margen = (LayoutParticularJuego::ANCHO_NOMBRE - CAJA_MEMBRETE_PROPIO.width()) / 2;
    // The limit is worked back from the clock so that the plate ends at least 4 before it. With
    // the clock at 500 and a margin of 10, the name may start at 366 at most, and the plate then
    // spans 376 to 496. std::min only moves the name left, so a second call with the same clock
    // changes nothing.
    if (const platform::View* reloj = area->child(QStringLiteral("timer")))
        nombre->setX(std::min(nombre->x(), reloj->x() - SEPARACION - CAJA_MEMBRETE_PROPIO.width() - margen));
    const QColor color = PuestoJugador::colorMembrete(QStringLiteral("rojo"));
    // The colour is captured by value, so the painter does not depend on this function's locals if
    // it runs later.
    ArteUI::pintar(membrete, CAJA_MEMBRETE_PROPIO, QStringLiteral("area/membrete/rojo"),
                   [color](QPainter& p) {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setPen(Qt::NoPen);
                       p.setBrush(color);
                       p.drawRoundedRect(CAJA_MEMBRETE_PROPIO, 9, 9);
                   });
    membrete->setMouseEnabled(false);
    membrete->setPos(nombre->pos() + QPointF(margen, 0));
    // Under the name, over the felt.
    area->addChildAt(membrete, area->childIndex(nombre));
}
} // namespace

void LadosHokm::titular(TablaPuntosHokm* hoja, const Mesa* mesa)
{
    if (!hoja || !mesa)
        return;
    const bool dos = mesa->maxJugadores() == 2;
    if (platform::TextField* t = hoja->campo(QStringLiteral("titulo1")))
        t->setText(Idioma::getEtiqueta(dos ? QStringLiteral("ini_s") : QStringLiteral("ini_ns")));
    if (platform::TextField* t = hoja->campo(QStringLiteral("titulo2")))
        t->setText(Idioma::getEtiqueta(dos ? QStringLiteral("ini_n") : QStringLiteral("ini_eo")));
}

void LadosHokm::colorear(TablaPuntosHokm* hoja)
{
    if (!hoja)
        return;
    if (platform::TextField* t = hoja->campo(QStringLiteral("titulo1")))
        t->setTextColor(QColor::fromRgb(Opciones::ROJO));
    if (platform::TextField* t = hoja->campo(QStringLiteral("titulo2")))
        t->setTextColor(QColor::fromRgb(Opciones::AZUL));
}

void LadosHokm::placas(LayoutJuegoGral* marco, LayoutParticularJuego* area, const Mesa* mesa)
{
    if (!marco || !mesa)
        return;
    const bool dos = mesa->maxJugadores() == 2;
    for (int n = 1; n <= 4; ++n) {
        PuestoJugador* p = marco->getPuestoAt(n);
        if (!p || !p->membrete())
            continue;
        // Seat 2 is the other side at a two-seat table, hence blue, and shares the user's red
        // otherwise. Seats 3 and 4 are only made visible and keep the colour they have.
        if (n == 1)
            p->ponerMembrete(QStringLiteral("rojo"));
        else if (n == 2)
            p->ponerMembrete(dos ? QStringLiteral("azul") : QStringLiteral("rojo"));
        else
            p->membrete()->setVisible(true);
    }
    // The area may be null; the seats are still dressed then, and only the user's own plate is
    // left out.
    if (platform::View* propio = area ? area->child(QStringLiteral("membrete")) : nullptr) {
        pintarMembretePropio(area, propio);
        // A spectator, for whom posJugador gives -1, sees no plate of their own. configurado() is
        // tested first, so the user's player is not asked for before there is one.
        propio->setVisible(Usuario::configurado() && mesa->posJugador(Usuario::jugador()) != -1);
    }
    if (platform::View* boton = marco->child(QStringLiteral("botonAnimaciones")))
        boton->setPos(SITIO_BOTON_REGALOS);
    if (platform::View* panel = marco->panelAnimaciones())
        panel->setPos(SITIO_PANEL_REGALOS);
}
