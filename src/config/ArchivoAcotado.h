#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a start-up file whatever the path names (a regular file, a device, a pipe) and never more
// than a limit: the size a file reports is 0 for a device or a pipe, so only the bytes read are
// counted.
namespace ArchivoAcotado {

enum class Falla { Ninguna, NoSeAbre, Excede };

struct Lectura {
    Falla falla = Falla::Ninguna;
    QByteArray bytes; // the whole content, when it was read
    QString motivo;   // why it could not be opened, as the system says
};

Lectura leer(const QString& ruta, qint64 maximo);

} // namespace ArchivoAcotado
