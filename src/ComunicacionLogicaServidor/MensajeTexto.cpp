/*
 * Converts between message texts and their parts, and prepares texts for the log. armar joins code
 * and arguments with "|", with no escaping, so a "|" inside an argument reads as a separator. leer
 * does not undo armar exactly, since it also drops the first character of the code field.
 */
#include "ComunicacionLogicaServidor/MensajeTexto.h"

#include "ComunicacionLogicaServidor/LimitesEnlace.h"

#include <algorithm>

namespace {

constexpr QLatin1StringView CODIGO_LOGIN{"0"};
constexpr QLatin1StringView OCULTO{"***"};

// Position of the table password in the requests that carry one.
int posicionPassword(const QString& codigo)
{
    if (codigo == QLatin1StringView("10"))
        return 7;
    if (codigo == QLatin1StringView("17") || codigo == QLatin1StringView("27"))
        return 1;
    return -1;
}

} // namespace

QString MensajeTexto::armar(const QString& codigo, const QStringList& argumentos)
{
    qsizetype largo = codigo.size();
    for (const QString& a : argumentos)
        largo += 1 + a.size();
    QString texto;
    texto.reserve(largo);
    texto += codigo;
    for (const QString& a : argumentos) {
        texto += QLatin1Char('|');
        texto += a;
    }
    return texto;
}

std::optional<MensajeTexto::Mensaje> MensajeTexto::leer(const QString& texto)
{
    // Where every argument begins: one past each "|", then one past the end.
    const auto* const u = reinterpret_cast<const char16_t*>(texto.utf16());
    const qsizetype n = texto.size();
    // One slot per "|" and one for the end, so the writing pointer below cannot leave the list.
    QList<qsizetype> inicios(std::count(u, u + n, u'|') + 1);
    qsizetype* a = inicios.data();
    for (qsizetype i = 0; i < n; ++i) {
        *a = i + 1;
        // Moves on only after a "|"; until then the slot is overwritten. "x17|5|ab" gives 4, 6 and
        // 9, so argument 0 starts at 4 and has 6 - 4 - 1 = 1 character.
        a += u[i] == u'|';
    }
    *a = n + 1;
    const qsizetype primero = inicios.first() - 1;
    const QStringView campo = QStringView(texto).first(primero);
    Mensaje m;
    // "x17" becomes "17", while a lone "0" is kept whole. An empty field or any other single
    // character leaves no code, and the message is rejected.
    m.codigo = (campo.isEmpty() || campo == CODIGO_LOGIN) ? campo.toString() : campo.mid(1).toString();
    if (m.codigo.isEmpty())
        return std::nullopt;
    if (inicios.size() > 1)
        m.argumentos = ArgumentosRecibidos(texto, std::move(inicios));
    return m;
}

QString MensajeTexto::argumento(const QVariant& valor)
{
    if (valor.isNull())
        return QStringLiteral("null");
    return valor.toString();
}

QString MensajeTexto::paraDiagnostico(const QString& codigo, const QStringList& argumentos)
{
    // The login arguments include the user's password, so none of them is printed.
    if (codigo == CODIGO_LOGIN)
        return codigo + QStringLiteral("|(login record)");
    QStringList visibles = argumentos;
    const int pos = posicionPassword(codigo);
    if (pos >= 0 && pos < visibles.size())
        visibles[pos] = OCULTO;
    return recortar(armar(codigo, visibles));
}

QString MensajeTexto::recortar(const QString& linea)
{
    if (linea.size() <= LimitesEnlace::MAX_LINEA_DIAGNOSTICO)
        return linea;
    return linea.left(LimitesEnlace::MAX_LINEA_DIAGNOSTICO) +
           QStringLiteral("... (%1 characters)").arg(linea.size());
}
