#pragma once

// Sizes, paces and limits of the table frame's own views, in one place.
namespace LimitesMesa {

// Seconds of a turn or pause countdown, as the server sends them, are held to this bound (a day).
inline constexpr int MAX_SEGUNDOS_RELOJ = 24 * 60 * 60;

// The seat clock's sweep has this many drawings; both clocks tick below this many seconds.
inline constexpr int PASOS_RELOJ = 61;
inline constexpr int SEGUNDOS_TIC = 10;
inline constexpr int PERIODO_CUENTA_MS = 1000;
inline constexpr int DURACION_TINTE_RELOJ_MS = 250;

// Balloons: how long one stays, where a long text is cut and what is added, and below which
// lengths it gets two or one line breaks in front.
inline constexpr int DURACION_GLOBO_MS = 6000;
inline constexpr int MAX_LARGO_GLOBO = 55;
inline constexpr int LARGO_CORTE_GLOBO = 50;
inline constexpr int LARGO_DOS_SALTOS_GLOBO = 13;
inline constexpr int LARGO_UN_SALTO_GLOBO = 25;
inline constexpr double ALPHA_FONDO_PRIVADO = 0.8;

// Table chat: the panel keeps at most this many characters of plain text (80 lines of 40).
inline constexpr int CARACTERES_POR_LINEA_CHAT = 40;

} // namespace LimitesMesa
