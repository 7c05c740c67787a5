#include "ComunicacionLogicaServidor/Cifrador.h"

#include <algorithm>

namespace {

constexpr char16_t MAX_UNIDAD = 0xFFFF;
constexpr char16_t REEMPLAZO = 0xFFFD;

bool esDigito(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool esAlta(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool esBaja(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Walks the key from position 6, as both directions do.
class Clave {
public:
    explicit Clave(QStringView semilla)
        : letras_(semilla.utf16()), largo_(semilla.size()), pos_(largo_ ? 6 % largo_ : 0)
    {
    }
    char16_t siguiente()
    {
        if (!largo_)
            return 0;
        const char16_t letra = letras_[pos_];
        if (++pos_ == largo_)
            pos_ = 0;
        return letra;
    }

private:
    const char16_t* letras_;
    qsizetype largo_;
    qsizetype pos_;
};

bool empiezaConNumero(const char16_t* p, const char16_t* fin)
{
    return esDigito(*p) || (*p == u'-' && p + 1 < fin && esDigito(p[1]));
}

// The code unit of one piece [p, fin): a piece longer than two characters that does not begin with
// a number is read from its second and third characters; then the leading digits, with their sign,
// count (none reads 0). The value is taken modulo 2^16, as a character code is, so any digits give
// one code unit and nothing overflows.
char16_t leerPieza(const char16_t* p, const char16_t* fin)
{
    if (fin - p > 2 && !empiezaConNumero(p, fin)) {
        ++p;
        fin = p + 2;
    }
    const bool negativo = p < fin && *p == u'-';
    if (negativo)
        ++p;
    quint32 valor = 0;
    for (; p < fin && esDigito(*p); ++p)
        valor = (valor * 10 + quint32(*p - u'0')) & MAX_UNIDAD;
    return char16_t(negativo ? (0x10000u - valor) & MAX_UNIDAD : valor);
}

// A surrogate without its partner is no character: it becomes the replacement character, so the
// text is valid UTF-16 and the rest of the message survives.
void sustituirSueltos(char16_t* u, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (esAlta(u[i]) && i + 1 < n && esBaja(u[i + 1]))
            ++i;
        else if (esAlta(u[i]) || esBaja(u[i]))
            u[i] = REEMPLAZO;
    }
}

} // namespace

QString Cifrador::encriptar(QStringView texto, QStringView semilla)
{
    Clave clave(semilla);
    QString salida(texto.size() * 6, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(salida.data());
    char16_t* const inicio = o;
    for (const QChar c : texto) {
        quint32 v = c.unicode() ^ clave.siguiente();
        char16_t cifras[5];
        int n = 0;
        do {
            cifras[n++] = char16_t(u'0' + v % 10);
            v /= 10;
        } while (v);
        while (n)
            *o++ = cifras[--n];
        *o++ = u',';
    }
    salida.resize(o - inicio);
    return salida;
}

QString Cifrador::desencriptar(QStringView cifrado, QStringView semilla)
{
    if (cifrado.isEmpty())
        return QString();
    if (cifrado.size() == 1)
        return QString(TEXTO_UN_CARACTER);

    // The piece after the last comma is not part of the text: it goes before anything is read.
    const qsizetype fin = cifrado.lastIndexOf(u',') + 1;
    const char16_t* p = cifrado.utf16();
    const char16_t* const ultimo = p + fin;
    QString salida(std::count(p, ultimo, u','), Qt::Uninitialized);
    char16_t* const inicio = reinterpret_cast<char16_t*>(salida.data());
    char16_t* o = inicio;
    Clave clave(semilla);
    while (p < ultimo) {
        const char16_t* coma = std::find(p, ultimo, u',');
        *o++ = char16_t(leerPieza(p, coma) ^ clave.siguiente());
        p = coma + 1;
    }
    sustituirSueltos(inicio, o - inicio);
    return salida;
}

QString Cifrador::desencriptar(QByteArrayView cifrado, QStringView semilla)
{
    // The piece after the last comma is not part of the text; only whole pieces are read.
    const qsizetype fin = cifrado.lastIndexOf(',') + 1;
    const auto* const p = reinterpret_cast<const uchar*>(cifrado.data());
    // One pass for the size of the result and whether every byte is a digit or a comma; it is
    // short enough for the compiler to do many bytes at a time.
    qsizetype piezas = 0;
    uint otros = 0;
    for (qsizetype i = 0; i < fin; ++i) {
        const uint c = p[i];
        piezas += c == ',';
        otros |= uint(c != ',') & uint(c - '0' > 9);
    }
    // Up to four bytes may be one character, which reads as its own rule says.
    if (cifrado.size() <= 4 || otros)
        return desencriptar(QStringView(QString::fromUtf8(cifrado)), semilla);

    static const char16_t sinClave = 0;
    const char16_t* const letras = semilla.isEmpty() ? &sinClave : semilla.utf16();
    const qsizetype largo = semilla.isEmpty() ? 1 : semilla.size();
    QString salida(piezas, Qt::Uninitialized);
    char16_t* const inicio = reinterpret_cast<char16_t*>(salida.data());
    char16_t* o = inicio;
    qsizetype k = 6 % largo;
    // Every piece is checked to be digits already: no repair, no test of the key and no call in
    // here, only the digits up to each comma. (A loop without any branch, byte by byte or eight
    // bytes at a time, measured at half this speed: its steps cannot overlap as these do.)
    // The value wraps modulo 2^32 as it is read and is cut to one code unit at the end: the same
    // as cutting it at every digit, since 2^16 divides 2^32, and one step shorter per digit.
    const uchar* q = p;
    const uchar* const ultimo = p + fin;
    while (q < ultimo) {
        uint valor = 0;
        for (; *q != ','; ++q)
            valor = valor * 10 + (*q - '0');
        ++q;
        *o++ = char16_t((valor & MAX_UNIDAD) ^ letras[k]);
        k = k + 1 == largo ? 0 : k + 1;
    }
    uint sueltos = 0;
    for (qsizetype i = 0; i < piezas; ++i)
        sueltos |= uint((inicio[i] & 0xF800) == 0xD800);
    if (sueltos)
        sustituirSueltos(inicio, piezas);
    return salida;
}
