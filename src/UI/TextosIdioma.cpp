/*
 * Reads one language's texts out of an XML file in a single forward pass and answers lookups by
 * section and id. leer() follows the nesting depth to know whether an element is a language, a
 * section, an entry or markup inside an entry, and hands finished entries to agregar(), which
 * settles duplicates. The section's enum value indexes both the name table and the array of
 * hashes, so the two must keep the same order.
 */
#include "UI/TextosIdioma.h"

#include <QXmlStreamReader>

namespace {

// Must stay in the order of Seccion: nombre() indexes it by enum value and seccionDe() turns the
// position back into one.
constexpr const char* NOMBRES[TextosIdioma::CANTIDAD_SECCIONES] = {"etiquetas", "acciones", "errores",
                                                                   "resultados", "palos"};

// One entry being read: its plain text and, for entries that hold elements, the same content as
// markup.
struct Entrada {
    TextosIdioma::Seccion seccion{};
    QString id;
    bool conId = false;
    bool conElementos = false;
    QString texto;
    // Built alongside texto from the start, because an inner element may appear only after some
    // text has been read.
    QString marcado;
};

QString etiquetaDeApertura(const QXmlStreamReader& r)
{
    QString s = u'<' + r.qualifiedName().toString();
    // Attribute values arrive with their entities resolved, so they are escaped again to keep a
    // quote or an ampersand from breaking the rebuilt tag.
    for (const QXmlStreamAttribute& a : r.attributes())
        s += u' ' + a.qualifiedName().toString() + QLatin1String("=\"") +
             a.value().toString().toHtmlEscaped() + u'"';
    return s + u'>';
}

} // namespace

QString TextosIdioma::nombre(Seccion seccion)
{
    return QString::fromLatin1(NOMBRES[int(seccion)]);
}

// The match is exact, case included; an unknown name gives nothing.
std::optional<TextosIdioma::Seccion> TextosIdioma::seccionDe(QStringView nombre)
{
    for (int i = 0; i < CANTIDAD_SECCIONES; ++i) {
        if (nombre == QLatin1String(NOMBRES[i]))
            return Seccion(i);
    }
    return std::nullopt;
}

std::optional<TextosIdioma> TextosIdioma::leer(const QByteArray& xml, const QString& codigo)
{
    // Depths: 1 the root, 2 the language elements, 3 sections, 4 entries, deeper the markup
    // inside an entry.
    TextosIdioma textos;
    QXmlStreamReader r(xml);
    int profundidad = 0;
    bool enIdioma = false;
    // The section being read (no optional: GCC takes its value for unset when optimising).
    Seccion seccion{};
    bool haySeccion = false;
    std::optional<Entrada> entrada;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            ++profundidad;
            if (profundidad == 2) {
                // Once the language has been found, a later element with the same id is skipped
                // instead of being merged in.
                enIdioma =
                    !textos.encontrado_ && r.name() == u"idioma" && r.attributes().value("id") == codigo;
                textos.encontrado_ = textos.encontrado_ || enIdioma;
            } else if (enIdioma && profundidad == 3) {
                const std::optional<Seccion> leida = seccionDe(r.name());
                // An unknown section leaves this false, so its entries are passed over while the
                // depth count goes on.
                haySeccion = leida.has_value();
                seccion = leida.value_or(Seccion{});
            } else if (enIdioma && profundidad == 4 && haySeccion) {
                entrada.emplace();
                entrada->seccion = seccion;
                entrada->id = r.attributes().value("id").toString();
                entrada->conId = r.attributes().hasAttribute("id");
            } else if (entrada) {
                entrada->conElementos = true;
                entrada->marcado += etiquetaDeApertura(r);
            }
            break;
        case QXmlStreamReader::EndElement:
            // The depth is lowered only after these tests, so an end tag sees the same number as
            // its start tag: 4 closes the entry, 5 or more closes markup inside it.
            if (entrada && profundidad == 4) {
                // An entry with no id attribute is dropped; one with an empty id is kept under the
                // empty key.
                if (entrada->conId)
                    textos.agregar(entrada->seccion, entrada->id,
                                   entrada->conElementos ? entrada->marcado : entrada->texto);
                entrada.reset();
            } else if (entrada) {
                entrada->marcado += QLatin1String("</") + r.qualifiedName().toString() + u'>';
            } else if (profundidad == 3) {
                haySeccion = false;
            } else if (profundidad == 2) {
                enIdioma = false;
            }
            --profundidad;
            break;
        case QXmlStreamReader::Characters:
            if (entrada) {
                // Text can come in several pieces, hence the appending. An ampersand stays plain
                // in texto and is escaped in marcado.
                entrada->texto += r.text();
                entrada->marcado += r.text().toString().toHtmlEscaped();
            }
            break;
        default:
            break;
        }
    }
    // A parse error also ends the loop, so this check is what discards the texts gathered up to
    // that point.
    if (r.hasError())
        return std::nullopt;
    return textos;
}

void TextosIdioma::agregar(Seccion seccion, const QString& id, const QString& texto)
{
    auto& entradas = secciones_[int(seccion)];
    // Inserting over an existing key replaces its text, which gives "etiquetas" its last-wins
    // rule; elsewhere the first entry blocks later ones.
    if (seccion == Seccion::Etiquetas || !entradas.contains(id))
        entradas.insert(id, texto);
}

std::optional<QString> TextosIdioma::buscar(Seccion seccion, const QString& id) const
{
    const auto& entradas = secciones_[int(seccion)];
    const auto it = entradas.constFind(id);
    if (it == entradas.cend())
        return std::nullopt;
    return *it;
}
