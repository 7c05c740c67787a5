/*
 * Holds the sound switch and the scrambler key in one process-wide record that the static
 * accessors read and write. A new switch value is stored first and then passed on to the sound
 * service, while a key is stored only once its form has been checked, so a refused key leaves the
 * earlier one in force.
 */
#include "config/Configuracion.h"

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Sound.h"

#include <algorithm>
#include <stdexcept>

namespace {
struct Estado {
    bool sonidoOn = true;
    QString semilla;
};

Estado& estado()
{
    static Estado e;
    return e;
}

constexpr int LARGO_SEMILLA = 7;

// The sound service carries the switch to every sound, also those that never ask SONIDO_ON.
void aplicarAlSonido(bool on)
{
    try {
        platform::Services::sound().setEnabled(on);
    } catch (const std::logic_error&) {
        // No sound service installed yet (early start-up, some tests): nothing to switch.
    }
}
} // namespace

bool Configuracion::SONIDO_ON()
{
    return estado().sonidoOn;
}

void Configuracion::setSONIDO_ON(bool on)
{
    estado().sonidoOn = on;
    aplicarAlSonido(on);
}

QString Configuracion::SEMILLA()
{
    return estado().semilla;
}

bool Configuracion::haySEMILLA()
{
    return !estado().semilla.isEmpty();
}

bool Configuracion::esSemillaValida(const QString& semilla)
{
    if (semilla.size() != LARGO_SEMILLA)
        return false;
    // Only the codes of plain a to z pass: "abcdefg" is taken, "abcdefG" and "abcdefé" are not.
    return std::all_of(semilla.begin(), semilla.end(),
                       [](QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); });
}

bool Configuracion::setSEMILLA(const QString& semilla)
{
    if (!esSemillaValida(semilla)) {
        qCWarning(lcStart) << "scrambler key not taken: it must be seven lower-case letters";
        return false;
    }
    estado().semilla = semilla;
    return true;
}

void Configuracion::reiniciar()
{
    // Assigning a fresh record restores both defaults but does not reach the sound service, which
    // has to be told separately.
    estado() = Estado{};
    aplicarAlSonido(estado().sonidoOn);
}
