/*
 * Lays out the announcement buttons and turns their clicks into announcements. The BOTONES table
 * drives the layout, the look-up by kind and the click bindings. An open announcement is held
 * twice, as a count in control_ and as the button's active state, so enable, disable and limpiar
 * change both. A click runs cantar, which checks the count and calls the function given to
 * registerHandlers.
 */
#include "trickgame/tute/UI/ControlesTute.h"

#include "UI/botones/BotonPresionable.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

namespace {
// "TUTE" across the top, the four suits two by two below it, clear of the own name plate.
constexpr double ANCHO = 130;
constexpr double ALTO = 24;
constexpr double SEPARACION = 3;
// Two suit buttons and the gap between them match the width of "TUTE": (130 - 3) / 2 = 63.5.
constexpr double ANCHO_PALO = (ANCHO - SEPARACION) / 2;
constexpr int TAMANIO_PALO = 11;

// tipo is the kind used as key, nombre the child's name for the look-up, etiqueta the text shown.
struct Boton {
    const char* tipo;
    const char* nombre;
    const char* etiqueta;
};
// The suit names are the deck's, not texts of a language.
constexpr Boton BOTONES[] = {{TuteCantoControl::TUTE, "botonTute", "TUTE"},
                             {TuteCantoControl::ORO, "botonCanto1", "Oros"},
                             {TuteCantoControl::COPA, "botonCanto2", "Copas"},
                             {TuteCantoControl::ESPADA, "botonCanto3", "Espadas"},
                             {TuteCantoControl::BASTO, "botonCanto4", "Bastos"}};
} // namespace

ControlesTute::ControlesTute(platform::View* parent) : platform::View(QStringLiteral("controles"), parent)
{
    int i = 0;
    for (const Boton& b : BOTONES) {
        // "TUTE" has to stay first in BOTONES: entry 0 takes the full width and the top row.
        const bool tute = i == 0;
        auto* boton = new BotonPresionable(QLatin1String(b.nombre), QSizeF(tute ? ANCHO : ANCHO_PALO, ALTO),
                                           true, false, this);
        // Suits count from 0, two to a row. For "Bastos" palo is 3, so column 1 and row 2: x =
        // 66.5 and y = 2 * 27 = 54. For "TUTE" it is -1 and not used.
        const int palo = i - 1;
        boton->setPos(tute ? 0 : (palo % 2) * (ANCHO_PALO + SEPARACION),
                      tute ? 0 : (1 + palo / 2) * (ALTO + SEPARACION));
        boton->etiquetar(QLatin1String(b.etiqueta));
        if (platform::TextField* t = boton->etiqueta(); t && !tute)
            t->setFontSize(TAMANIO_PALO);
        boton->activar(false);
        ++i;
    }
}

BotonPresionable* ControlesTute::boton(const QString& tipo) const
{
    for (const Boton& b : BOTONES)
        if (tipo == QLatin1String(b.tipo))
            return child<BotonPresionable>(QLatin1String(b.nombre));
    return nullptr;
}

void ControlesTute::limpiar()
{
    control_.limpiar();
    // No null test: the kinds come from BOTONES, and the constructor made a button for each of
    // them.
    for (const Boton& b : BOTONES)
        boton(QLatin1String(b.tipo))->activar(false);
}

void ControlesTute::enable(const QString& tipo, int cantidad)
{
    // The button turns on whatever the count is; cantar is what tests the count.
    control_.setCanto(tipo, cantidad);
    if (BotonPresionable* b = boton(tipo))
        b->activar(true);
}

void ControlesTute::disable(const QString& tipo)
{
    control_.setCanto(tipo, 0);
    if (BotonPresionable* b = boton(tipo))
        b->activar(false);
}

void ControlesTute::registerHandlers(Cantar enviar)
{
    // The bound clicks read enviar_ when they run, so calling this again redirects the existing
    // bindings too.
    enviar_ = std::move(enviar);
    for (const Boton& b : BOTONES) {
        const QString tipo = QLatin1String(b.tipo);
        boton(tipo)->addEventListener(
            platform::ViewEvents::CLICK, this, [this, tipo](const platform::Event&) { cantar(tipo); },
            platform::Hold::Weak, QByteArray("cantar") + b.tipo);
    }
}

void ControlesTute::cantar(const QString& tipo)
{
    if (control_.puedeCantar(tipo) > 0 && enviar_)
        enviar_(tipo);
}
