#pragma once

#include <QString>

namespace platform {

// The stage's depth layers, back to front. Depth across the client is named by these, not by raw
// z numbers; inside a layer, the order of children decides.
//   Table        the table, the lobby and every scene's main view
//   Cards        cards in hands, melds, piles and the stock
//   PlayedCards  cards played to the centre, flying cards
//   Balloons     speech balloons, game messages, gift animations
//   Windows      message windows, panels and forms
//   Notices      large notices, connection notices, anything above windows
//   DropDowns    an open drop-down list, above everything until it closes (see DropDowns.h)
// The lobby shell and the table frame hold their own named layers among their children
// (UI/Capas.h, View::setLayer); their whole tree stands in one stage layer.
enum class Layer { Table, Cards, PlayedCards, Balloons, Windows, Notices, DropDowns };

constexpr int LAYER_COUNT = 7;

// "table", "cards", "playedCards", "balloons", "windows", "notices", "dropDowns".
QString layerName(Layer layer);
// false for an unknown name.
bool layerFromName(const QString& name, Layer* out);

} // namespace platform
