#pragma once

// Bounds and paces of the own hand and its neighbours, in one place.
namespace LimitesMano {

// Counts from the server that create sprites (cards dealt, drawn, shown on the pile, backs in
// flight) are held to this bound: two full decks with jokers and some to spare.
inline constexpr int MAX_CARTAS = 216;

// Milliseconds of the hand's paces.
inline constexpr int ANIM_CARTA_MS = 300;
inline constexpr int INTERVALO_REPARTO_MS = 300;
inline constexpr int INTERVALO_ROBO_MS = 350;
inline constexpr int ESPERA_ORDENAR_MS = 500;
inline constexpr int ESPERA_DESPLIEGUE_MS = 500;

} // namespace LimitesMano
