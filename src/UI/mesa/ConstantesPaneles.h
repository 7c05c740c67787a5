#pragma once

// Places, paces and limits of the table frame's end panels, the confirmation window and the
// gift views, in one place.
namespace ConstantesPaneles {

// Every countdown steps once a second.
constexpr int PASO_CUENTA_MS = 1000;
// Milliseconds from the server are held to one day, so a huge number neither overflows nor
// keeps a clock on screen for ever.
constexpr int MAX_MS = 24 * 60 * 60 * 1000;
constexpr int MAX_SEGUNDOS = MAX_MS / 1000;

// The winners show this long after the end of a match, the ranked panel this long after its
// result; a panel added to the frame comes to the front once more this long after.
constexpr int DEMORA_GANADORES_MS = 3000;
constexpr int DEMORA_ORDENADOS_MS = 2000;
constexpr int DEMORA_AL_FRENTE_MS = 10;

// The confirmation window grows on the web build from half size, this far right and down.
constexpr int DURACION_CRECER_MS = 400;
constexpr double ESCALA_CRECER = 0.5;
constexpr double CRECER_DX = 180;
constexpr double CRECER_DY = 100;

// The ranked panel has four places; pairs after the fourth fill nothing.
constexpr int LUGARES_ORDENADOS = 4;

// The countdown of the score table sits here inside a SoloTimer.
constexpr double SOLO_TIMER_X = 373;
constexpr double SOLO_TIMER_Y = 442;

// Gifts: the module's slots, the flower's arrival after its flight, the clip's frames.
constexpr int SLOTS_ANIMACION = 6;
constexpr int DEMORA_FLOR_MS = 2000;
constexpr int CUADRO_INICIO_ANIMACION = 2;
constexpr int DURACION_ANIMACION_MS = 1600;

// The panel publishes with this kind of story.
constexpr int TIPO_PUBLICACION_RESULTADO = 1;

} // namespace ConstantesPaneles
