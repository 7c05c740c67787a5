#pragma once

#include "platform/View.h"

// The depth layers of the lobby shell and of the table frame, back to front. Every view the shell
// or the frame holds is given its layer where it is made (Capas::poner). Inside a layer the view
// added or raised last stands in front, and raising a view (bringToFront, the frame's
// bringToFront, an area's toFront) never takes it out of its layer: a balloon raised over the
// seats stays under a window that waits for an answer, whatever was raised last. A view given no
// layer stands in layer 0: among the frame's cards in play (a card a family hands to the frame
// flies over the seats), among the shell's bar.
//
// Above all of them, on the stage itself, open drop-down lists (platform::Layer::DropDowns).
namespace Capas {

// The table frame (LayoutJuegoGral).
enum class Mesa : int {
    Fondo = -3,     // the frame's own backdrop
    Pano = -2,      // the family's table area: the felt, the own hand, melds, piles, score sheet
    Puestos = -1,   // the seat plates and the table's header
    Cartas = 0,     // cards in play: played cards, the shown card, deck spots, flying cards
    Marcadores = 1, // seat markers, gift flowers and recipients, the gift button
    Chat = 2,       // the table chat, over the table when it is enlarged
    Globos = 3,     // speech balloons
    Mensajes = 4,   // the game message and the doubled-stake notice
    Ventanas = 5,   // windows that wait for an answer: the confirmation, end and pause panels, gifts
};

// The lobby shell (FondoFijo).
enum class Shell : int {
    Fondo = -3,   // the felt behind everything
    Mesa = -2,    // the table frame
    Lobby = -1,   // the lobby page, over the table frame while it shows
    Barra = 0,    // the top bar and what stands in it
    Paneles = 1,  // the shell's panels: create a table, options
    Avisos = 2,   // the connection notice
    Ventanas = 3, // the windows and notices the shell opens, when it holds them itself (off a stage;
                  // on one they stand over everything, platform/TopWindows.h)
};

inline platform::View* poner(platform::View* v, Mesa capa)
{
    v->setLayer(int(capa));
    return v;
}

inline platform::View* poner(platform::View* v, Shell capa)
{
    v->setLayer(int(capa));
    return v;
}

} // namespace Capas
