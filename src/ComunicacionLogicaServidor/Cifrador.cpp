#include "ComunicacionLogicaServidor/Cifrador.h"

#include <algorithm>

namespace {

constexpr char16_t MAX_UNIDAD = 0xFFFF;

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

// Reads the leading digits of [p, fin) into *valor; false when the piece is a negative number or
// its value cannot be a code unit.
bool leerEntero(const char16_t* p, const char16_t* fin, quint32* valor)
{
    *valor = 0;
    if (p < fin && *p == u'-' && p + 1 < fin && esDigito(p[1]))
        return false;
    for (; p < fin && esDigito(*p); ++p) {
        *valor = *valor * 10 + quint32(*p - u'0');
        if (*valor > MAX_UNIDAD)
            return false;
    }
    return true;
}

bool empiezaConNumero(const char16_t* p, const char16_t* fin)
{
    return esDigito(*p) || (*p == u'-' && p + 1 < fin && esDigito(p[1]));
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

std::optional<QString> Cifrador::desencriptar(QStringView cifrado, QStringView semilla)
{
    if (cifrado.isEmpty())
        return QString();
    if (cifrado.size() == 1)
        return QString(TEXTO_UN_CARACTER);

    Clave clave(semilla);
    const char16_t* p = cifrado.utf16();
    const char16_t* const fin = p + cifrado.size();
    // One unit per comma at most: an empty piece still gives a unit.
    QString salida(std::count(p, fin, u','), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(salida.data());
    char16_t* const inicio = o;
    bool altaPendiente = false;

    while (p < fin) {
        // A piece that is longer than two characters and does not begin with a number is read
        // from its second and third characters.
        const bool reparar =
            !empiezaConNumero(p, fin) && p + 2 < fin && p[0] != u',' && p[1] != u',' && p[2] != u',';
        const char16_t* desde = reparar ? p + 1 : p;
        const char16_t* hasta = reparar ? p + 3 : fin;
        quint32 valor = 0;
        if (*p != u',' && !leerEntero(desde, hasta, &valor))
            return std::nullopt;
        while (p < fin && *p != u',')
            ++p;
        if (p == fin)
            break; // the piece after the last comma is not part of the text
        ++p;

        const char16_t unidad = char16_t(valor ^ clave.siguiente());
        if (esAlta(unidad)) {
            if (altaPendiente)
                return std::nullopt;
            altaPendiente = true;
        } else if (esBaja(unidad)) {
            if (!altaPendiente)
                return std::nullopt;
            altaPendiente = false;
        } else if (altaPendiente) {
            return std::nullopt;
        }
        *o++ = unidad;
    }
    if (altaPendiente)
        return std::nullopt;
    salida.resize(o - inicio);
    return salida;
}
