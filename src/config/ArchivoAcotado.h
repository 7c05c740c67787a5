#pragma once

#include <QByteArray>
#include <QString>

// Reads a start-up file whatever the path names (a regular file, a device, a pipe) and never more
// than a limit: the size a file reports is 0 for a device or a pipe, so only the bytes read are
// counted.
namespace ArchivoAcotado {

// The whole content into `bytes`; "" on success, else why not, naming the file as "the `clase`
// file PATH" ("parameters", "deployment"): it cannot be opened (with the system's reason) or
// holds more than `maximo` bytes. Nothing of the content is quoted.
QString leer(const QString& ruta, const char* clase, qint64 maximo, QByteArray* bytes);

} // namespace ArchivoAcotado
