#pragma once

// Sizes, paces and limits of the widget toolkit and the message windows, in one place.
namespace ConstantesControles {

// Buttons: the pulsing glow of a graphic button steps this often while hovered.
constexpr int PERIODO_BRILLO_MS = 250;
constexpr double ALPHA_HABILITADO = 1.0;
constexpr double ALPHA_DESHABILITADO = 0.5;

// On/off switch: the knob's two places and its slide.
constexpr double PERILLA_X_ON = 4;
constexpr double PERILLA_X_OFF = 42;
constexpr int DURACION_PERILLA_MS = 500;

// Slider: the head runs along a track this long.
constexpr double RECORRIDO_SLIDER = 200;

// Carousel: the slide of the items, the fixed place of the item on show, the share of the slot
// width left before it, and where the arrows and a fresh slot go.
constexpr int DURACION_DESLIZAMIENTO_MS = 400;
constexpr double COMBO_X_SELECCION = 5;
constexpr double COMBO_DIVISOR_MARGEN = 25;
constexpr double COMBO_Y_ITEM = 2.8;
constexpr double COMBO_SEPARACION_FLECHA_DER = 10;
constexpr double COMBO_X_FLECHA_IZQ = -15;

// Scrollbars: a thumb move smaller than this is no move; the controller's steps per frame held
// and per wheel unit, and the slide of the content it moves.
constexpr double TOLERANCIA_SCROLL_PX = 0.1;
constexpr double VELOCIDAD_FLECHAS = 0.15;
constexpr double VELOCIDAD_RUEDA = 0.05;
constexpr int DURACION_CONTENIDO_MS = 500;
// Line height assumed by the text area when its format names no size.
constexpr int TAMANIO_LINEA_DEFECTO = 12;

// Photo thumbnail: the photo's size and where the profile card it opens goes.
constexpr double TAMANIO_FOTO = 50;
constexpr double TARJETA_X = 175;
constexpr double TARJETA_Y = 170;
constexpr int NIVELES_HASTA_TARJETA = 3;

// Windows: the grow animation of the web build (from half size, offset, back to place).
constexpr int DURACION_APARICION_MS = 300;
constexpr double ESCALA_APARICION = 0.5;
constexpr double DESPLAZAMIENTO_APARICION_X = 180;
constexpr double DESPLAZAMIENTO_APARICION_Y = 100;
constexpr int CODIGO_ENTER = 13;

} // namespace ConstantesControles
