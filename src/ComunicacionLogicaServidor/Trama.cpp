/*
 * Cuts a received frame into at most four fields by offset and builds the outgoing frames as
 * bytes. The constructor only records where each field lies; bytes slices there, and campo decodes
 * a field on its first request and keeps the text.
 */
#include "ComunicacionLogicaServidor/Trama.h"

namespace {
// Keeps the next step of numero in range: ten times this plus 9 is about 9.0e16, far below the
// qint64 limit.
constexpr qint64 TOPE_NUMERO = qint64(1) << 53;
}

Trama::Trama(const QByteArray& bytes) : bytes_(bytes)
{
    // "#" is never part of a longer UTF-8 sequence: the fields split in the bytes as in the text.
    qsizetype desde = 0;
    while (cantidad_ < CAMPOS_LEIDOS) {
        const qsizetype hasta = bytes_.indexOf('#', desde);
        const qsizetype fin = hasta < 0 ? bytes_.size() : hasta;
        campos_[cantidad_++] = {desde, fin - desde};
        if (hasta < 0)
            break;
        desde = hasta + 1;
    }
}

QByteArrayView Trama::bytes(int i) const
{
    if (i < 0 || i >= cantidad_)
        return {};
    return QByteArrayView(bytes_).sliced(campos_[i].desde, campos_[i].largo);
}

QStringView Trama::campo(int i) const
{
    if (i < 0 || i >= cantidad_)
        return {};
    // The view returned points into this cached text, so it must not outlive the Trama.
    if (!textos_[i])
        textos_[i] = QString::fromUtf8(bytes(i));
    return *textos_[i];
}

qint64 Trama::numero(QStringView texto)
{
    qsizetype i = 0;
    const bool negativo = i < texto.size() && texto[i] == u'-';
    if (negativo || (i < texto.size() && texto[i] == u'+'))
        ++i;
    qint64 valor = 0;
    for (; i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9'; ++i)
        valor = qMin(TOPE_NUMERO, valor * 10 + (texto[i].unicode() - u'0'));
    return negativo ? -valor : valor;
}

QByteArray Trama::datos(qint64 numero, const QString& payload)
{
    // Added as a char, the zero byte counts in the size; a "\0" literal would add nothing.
    return "M##" + QByteArray::number(numero) + '#' + payload.toUtf8() + '\0';
}

QByteArray Trama::control(char tipo)
{
    return QByteArray(1, tipo) + "###" + '\0';
}

QByteArray Trama::reanudacion(const QString& identificador, qint64 ultimoRecibido)
{
    return "R#" + identificador.toUtf8() + '#' + QByteArray::number(ultimoRecibido) + '#' + '\0';
}

QByteArray Trama::error(const QString& texto)
{
    return "E###" + texto.toUtf8() + '\0';
}
