#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the table frame reads from the match-confirmation messages (70 and 71) and the ranked
// result (1039), and what it decides from them, apart from the views so that each case can be
// checked on its own. A message that does not fit its form gives nothing (one debug line).
class LecturaFinPartido {
public:
    // Code 70: [field 0 (not read), milliseconds, kind].
    struct Confirmacion {
        bool partidoNuevo = false; // kind 0: the confirmation window; else the rematch countdown
        int ms = 0;                // held to [0, one day]
    };
    static std::optional<Confirmacion> leerConfirmacion(const QStringList& campos);

    // Code 71: [player id, choice] or [result].
    struct Respuesta {
        enum class Tipo { Ninguna, Eleccion, Resultado };
        Tipo tipo = Tipo::Ninguna;
        // A player's choice (other than "NO").
        QString idJugador;
        bool duplicar = false;       // the chat line says "Duplicar", else "Jugar"
        bool lineaChat = false;      // not at an anonymous table
        bool globo = false;          // "juguemos" over another player's seat
        bool ocultarPaneles = false; // the user's own choice hides the end panels
        // The server's result.
        bool mostrarDuplico = false; // "DUPLICAR": the doubled-stake notice for 5 s
        bool cerrarVentana = false;  // "CERRAR"
        bool limpiarPuntaje = false; // every result but "CERRAR": score table and points
        bool limpiarMesa = false;    // every result
    };
    static Respuesta leerRespuesta(const QStringList& campos, const QString& idUsuario, bool anonima);
    // The chat line of a choice, the nickname escaped for the chat's markup.
    static QString lineaChat(const QString& nickname, bool duplicar);

    // Code 1039: [milliseconds, winner count, then pairs of player id and points].
    struct Puesto {
        QString idJugador;
        int puntos = 0;
    };
    struct Ordenados {
        int segundos = 0;
        int ganadores = 0;
        QList<Puesto> puestos; // a trailing half pair is dropped
    };
    static Ordenados leerOrdenados(const QStringList& campos);

    static constexpr auto NO = "NO";
    static constexpr auto DUPLICAR = "DUPLICAR";
    static constexpr auto CERRAR = "CERRAR";
};
