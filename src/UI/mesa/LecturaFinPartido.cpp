/*
 * Turns the field lists of the end-of-match messages, 70, 71 and 1039 in the log lines, into plain
 * structs whose flags tell the caller what to do, and words the chat line for a player's choice.
 * The functions keep no state between calls. A malformed 70 is refused whole, while 1039 falls
 * back on zeros.
 */
#include "UI/mesa/LecturaFinPartido.h"

#include "UI/Idioma.h"
#include "UI/mesa/ConstantesPaneles.h"
#include "model/NumeroTexto.h"
#include "platform/Log.h"
#include "platform/TextField.h"

#include <algorithm>

namespace C = ConstantesPaneles;

namespace {
// A whole number written as one, or nothing.
std::optional<qint64> enteroEstricto(const QString& texto)
{
    // Blanks around the number pass, so " 12 " reads as 12, while "12a" gives nothing.
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}
} // namespace

std::optional<LecturaFinPartido::Confirmacion> LecturaFinPartido::leerConfirmacion(const QStringList& campos)
{
    if (campos.size() < 3) {
        qCDebug(lcMesa) << "70 skipped: short," << campos.size() << "fields";
        return std::nullopt;
    }
    const auto ms = enteroEstricto(campos[1]);
    const auto tipo = enteroEstricto(campos[2]);
    if (!ms || !tipo) {
        qCDebug(lcMesa) << "70 skipped: a field is not a number";
        return std::nullopt;
    }
    Confirmacion c;
    c.partidoNuevo = *tipo == 0;
    // Clamped in 64 bits before the narrowing, so an oversized time becomes MAX_MS instead of
    // wrapping.
    c.ms = int(std::clamp<qint64>(*ms, 0, C::MAX_MS));
    return c;
}

LecturaFinPartido::Respuesta LecturaFinPartido::leerRespuesta(const QStringList& campos,
                                                              const QString& idUsuario, bool anonima)
{
    Respuesta r;
    if (campos.isEmpty()) {
        qCDebug(lcMesa) << "71 skipped: no fields";
        return r;
    }
    if (campos.size() >= 2) {
        if (campos[0].isEmpty()) {
            qCDebug(lcMesa) << "71 skipped: no player id";
            return r;
        }
        // A NO yields the same untouched result as an unusable message.
        if (campos[1] == QLatin1String(NO))
            return r;
        r.tipo = Respuesta::Tipo::Eleccion;
        r.idJugador = campos[0];
        r.duplicar = campos[1] == QLatin1String(DUPLICAR);
        r.lineaChat = !anonima;
        const bool esUsuario = campos[0] == idUsuario;
        // Exactly one of the two is set: a balloon for another player's choice, hidden panels for
        // the user's own.
        r.globo = !esUsuario;
        r.ocultarPaneles = esUsuario;
        return r;
    }
    r.tipo = Respuesta::Tipo::Resultado;
    r.mostrarDuplico = campos[0] == QLatin1String(DUPLICAR);
    r.cerrarVentana = campos[0] == QLatin1String(CERRAR);
    // Any single field but CERRAR, even an unknown one, clears the score.
    r.limpiarPuntaje = !r.cerrarVentana;
    r.limpiarMesa = true;
    return r;
}

QString LecturaFinPartido::lineaChat(const QString& nickname, bool duplicar)
{
    return platform::TextField::escapeMarkup(nickname) + QLatin1Char(' ') + Idioma::getEtiqueta("Eligio") +
           QLatin1Char(' ') + Idioma::getEtiqueta(duplicar ? "Duplicar" : "Jugar");
}

LecturaFinPartido::Ordenados LecturaFinPartido::leerOrdenados(const QStringList& campos)
{
    Ordenados o;
    const qint64 ms = campos.isEmpty() ? 0 : NumeroTexto::entero(campos[0]);
    // Whole seconds, rounded down: 999 ms gives 0.
    o.segundos = int(std::clamp<qint64>(ms, 0, C::MAX_MS) / 1000);
    o.ganadores = campos.size() > 1 ? NumeroTexto::entero(campos[1]) : 0;
    if (campos.size() > 2 && (campos.size() - 2) % 2 != 0)
        qCDebug(lcMesa) << "1039: trailing half pair dropped";
    // Five fields give one pair, from 2 and 3; at i = 4 the second half is missing and the loop
    // ends.
    for (qsizetype i = 2; i + 1 < campos.size(); i += 2)
        o.puestos.append({campos[i], NumeroTexto::entero(campos[i + 1])});
    return o;
}
