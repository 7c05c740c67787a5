#pragma once

#include "ComunicacionLogicaServidor/ArgumentosRecibidos.h"

#include <QLatin1StringView>
#include <QStringList>
#include <QVariant>
#include <optional>

// The text of a message: the code, then for every argument a "|" and the argument. Arguments are
// not escaped: a "|" inside one reaches the other side as a separator. Pure functions.
class MensajeTexto {
public:
    struct Mensaje {
        QString codigo;
        ArgumentosRecibidos argumentos;
    };

    static constexpr QLatin1StringView SEPARADOR{"|"};
    // The link's own diagnostic reports go out under this code, the text as the one argument.
    static constexpr QLatin1StringView CODIGO_REPORTE{"97"};
    // What goes out in place of an empty message text.
    static constexpr QLatin1StringView TEXTO_MENSAJE_VACIO{"97|Error mensaje vacio"};

    static QString armar(const QString& codigo, const QStringList& argumentos);

    // Splits a server text at every "|". The server writes every code behind one leading character,
    // so the code field loses its first character, unless it is "0" or empty, which stand for
    // themselves. No message (nullopt) when that leaves no code. The arguments stay in the text
    // until they are asked for.
    static std::optional<Mensaje> leer(const QString& texto);

    // An argument as text the ordinary way: numbers in decimal, a missing value as "null".
    static QString argumento(const QVariant& valor);

    // The text for the diagnostic output, without passwords: the login record is never shown, and
    // the table password of the requests "10", "17" and "27" is masked. Long texts are cut.
    static QString paraDiagnostico(const QString& codigo, const QStringList& argumentos);
    static QString recortar(const QString& linea);
};
