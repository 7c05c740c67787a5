#include "config/ArchivoAcotado.h"

#include <QFile>

namespace ArchivoAcotado {

QString leer(const QString& ruta, const char* clase, qint64 maximo, QByteArray* bytes)
{
    bytes->clear();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the %1 file %2: %3")
            .arg(QLatin1String(clase), ruta, f.errorString());
    // One byte beyond the limit tells a file that is too large from one that fits exactly.
    while (bytes->size() <= maximo) {
        const QByteArray trozo = f.read(maximo + 1 - bytes->size());
        if (trozo.isEmpty())
            break;
        *bytes += trozo;
    }
    if (bytes->size() <= maximo)
        return {};
    bytes->clear();
    return QStringLiteral("the %1 file %2 is too large (more than %3 bytes)")
        .arg(QLatin1String(clase), ruta)
        .arg(maximo);
}

} // namespace ArchivoAcotado
