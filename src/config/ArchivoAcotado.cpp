#include "config/ArchivoAcotado.h"

#include <QFile>

namespace ArchivoAcotado {

Lectura leer(const QString& ruta, qint64 maximo)
{
    Lectura r;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        r.falla = Falla::NoSeAbre;
        r.motivo = f.errorString();
        return r;
    }
    // One byte beyond the limit tells a file that is too large from one that fits exactly.
    while (r.bytes.size() <= maximo) {
        const QByteArray trozo = f.read(maximo + 1 - r.bytes.size());
        if (trozo.isEmpty())
            break;
        r.bytes += trozo;
    }
    if (r.bytes.size() > maximo) {
        r.falla = Falla::Excede;
        r.bytes.clear();
    }
    return r;
}

} // namespace ArchivoAcotado
