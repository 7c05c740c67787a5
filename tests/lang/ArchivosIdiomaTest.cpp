/*
 * Checks the packaged Spanish and English texts against each other and against the ids the source
 * tree uses. Regular expressions gather (section, id) pairs from the sources, TextosIdioma parses
 * the language files, and the tests look for pairs or ids that one side lacks. Two tests work
 * differently: one walks the raw XML, because parsed texts keep a single entry per id, and one
 * groups the English texts to find ids a player could no longer tell apart. Sources are read from
 * CARDCLIENT_SOURCE_DIR at run time, so that tree must be present.
 */
#include "UI/Idioma.h"
#include "UI/TextosIdioma.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

// The packaged language files against the ids the code looks up. The code names a fixed id as
// a literal, Idioma::getEtiqueta("id") (or getAccion, getError, getResultado, getPalo), and
// declares an id it builds or passes on in a comment "// idioma: <section> <id> <id>...".

namespace {

using Seccion = TextosIdioma::Seccion;
using Pares = std::set<std::pair<Seccion, QString>>;

// Matches plain text, not parsed C++, so a call written inside a comment or a string counts as a
// use too. The result is a set: an id used in several places appears once.
Pares idsEnTexto(const QString& fuente)
{
    // The keys are the words the call pattern below can capture. A getter added to one must be
    // added to the other, since value() on a missing key gives the zero Seccion instead of an
    // error.
    static const QHash<QString, Seccion> porFuncion = {
        {"Etiqueta", Seccion::Etiquetas},   {"Accion", Seccion::Acciones}, {"Error", Seccion::Errores},
        {"Resultado", Seccion::Resultados}, {"Palo", Seccion::Palos},
    };
    // The closing parenthesis must follow the literal, so a call that joins a literal to something
    // else is not taken for a fixed id. Blanks may include line breaks, which lets a wrapped call
    // match. The raw string needs its own delimiter because the pattern itself contains a
    // parenthesis followed by a quote.
    static const QRegularExpression llamada(
        R"re(Idioma::(?:getInstance\(\)\.)?get(Etiqueta|Accion|Error|Resultado|Palo)\(\s*"([^"\\]*)"\s*\))re");
    // Only spaces and tabs may separate the words, so a declaration ends with its line. The first
    // group is the section, the second the whole run of ids with its leading blank.
    static const QRegularExpression declaracion(R"re(//[ \t]*idioma:[ \t]*(\w+)((?:[ \t]+[^\s]+)+))re");
    Pares pares;
    for (auto it = llamada.globalMatch(fuente); it.hasNext();) {
        const auto m = it.next();
        pares.insert({porFuncion.value(m.captured(1)), m.captured(2)});
    }
    for (auto it = declaracion.globalMatch(fuente); it.hasNext();) {
        const auto m = it.next();
        const auto seccion = TextosIdioma::seccionDe(m.captured(1));
        EXPECT_TRUE(seccion.has_value()) << "unknown section in: " << m.captured(0).toStdString();
        // EXPECT_TRUE lets the function go on (the ASSERT forms cannot be used where a value is
        // returned), so this guard keeps the empty optional from being dereferenced below.
        if (!seccion)
            continue;
        // The captured run starts with a blank and may hold doubled ones: " conectandoServidor
        // pedidoFallado" must give two ids and no empty one.
        for (const QString& id : m.captured(2).split(QRegularExpression("[ \t]+"), Qt::SkipEmptyParts))
            pares.insert({*seccion, id});
    }
    return pares;
}

// Joins the pairs of every .h and .cpp under src, subdirectories included. A file that does not
// open adds nothing.
Pares idsDelCodigo()
{
    Pares pares;
    QDirIterator it(QStringLiteral(CARDCLIENT_SOURCE_DIR "/src"), {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            pares.merge(idsEnTexto(QString::fromUtf8(f.readAll())));
    }
    return pares;
}

// Goes through the Qt resource path, so it reads what is built into the program. Failures are
// recorded here and an empty TextosIdioma is returned, which lets the calling test continue and
// report on the other language.
TextosIdioma leerEmpaquetado(const QString& codigo)
{
    Idioma::prepararRecursos();
    QFile f(QStringLiteral(":/lang/idioma-%1.xml").arg(codigo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << codigo.toStdString();
    auto textos = TextosIdioma::leer(f.readAll(), codigo);
    EXPECT_TRUE(textos.has_value()) << codigo.toStdString() << " is not well-formed";
    return textos.value_or(TextosIdioma{});
}

const QStringList IDIOMAS = {"es", "en"};

} // namespace

TEST(ArchivosIdioma, theScannerFindsBothLookupForms)
{
    // The sample has a direct call, one through getInstance() with blanks around the literal, a
    // call with a variable, which must give nothing, and a declaration with two ids set apart by
    // two blanks.
    const Pares pares = idsEnTexto(R"(
        campo->setText(Idioma::getEtiqueta("reconectar"));
        m = Idioma::getInstance().getError( "errorConexion" );
        x = Idioma::getPalo(letra);           // not a literal: declared below when needed
        // idioma: etiquetas conectandoServidor  pedidoFallado
    )");
    const Pares esperados = {{Seccion::Etiquetas, "reconectar"},
                             {Seccion::Errores, "errorConexion"},
                             {Seccion::Etiquetas, "conectandoServidor"},
                             {Seccion::Etiquetas, "pedidoFallado"}};
    EXPECT_EQ(pares, esperados);
}

TEST(ArchivosIdioma, eachFileHoldsItsOwnLanguage)
{
    for (const QString& codigo : IDIOMAS) {
        const TextosIdioma textos = leerEmpaquetado(codigo);
        // A file can be well-formed and still lack the language it is named for, so a successful
        // parse is not enough.
        EXPECT_TRUE(textos.encontrado()) << codigo.toStdString();
        EXPECT_FALSE(textos.entradas(Seccion::Etiquetas).isEmpty()) << codigo.toStdString();
    }
}

TEST(ArchivosIdioma, spanishAndEnglishHoldTheSameIds)
{
    const TextosIdioma es = leerEmpaquetado("es");
    const TextosIdioma en = leerEmpaquetado("en");
    // Walks the sections by number, which relies on the Seccion values running from 0 to
    // CANTIDAD_SECCIONES - 1.
    for (int s = 0; s < TextosIdioma::CANTIDAD_SECCIONES; ++s) {
        const auto seccion = Seccion(s);
        QStringList idsEs = es.entradas(seccion).keys();
        QStringList idsEn = en.entradas(seccion).keys();
        // Sorted because only the ids matter, not the order in which the keys come out.
        idsEs.sort();
        idsEn.sort();
        EXPECT_EQ(idsEs, idsEn) << "section " << TextosIdioma::nombre(seccion).toStdString();
    }
}

TEST(ArchivosIdioma, everyIdTheCodeLooksUpIsInBothFiles)
{
    const Pares pares = idsDelCodigo();
    // Without this, a wrong source path would find no ids and the loops below would pass with
    // nothing to compare.
    EXPECT_FALSE(pares.empty());
    for (const QString& codigo : IDIOMAS) {
        const TextosIdioma textos = leerEmpaquetado(codigo);
        for (const auto& [seccion, id] : pares)
            EXPECT_TRUE(textos.buscar(seccion, id).has_value())
                << "idioma-" << codigo.toStdString() << ".xml lacks "
                << TextosIdioma::nombre(seccion).toStdString() << " " << id.toStdString();
    }
}

// Texts are added by many hands; an id written twice in a section leaves one of the two unseen.
TEST(ArchivosIdioma, eachFileNamesAnIdOncePerSection)
{
    for (const QString& codigo : IDIOMAS) {
        QFile f(QStringLiteral(CARDCLIENT_SOURCE_DIR "/lang/idioma-%1.xml").arg(codigo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << codigo.toStdString();
        QXmlStreamReader xml(&f);
        QString seccion;
        QSet<QString> vistos;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The language element carries an id of its own and would otherwise be counted as an
            // entry.
            if (xml.name() == QLatin1String("idiomas") || xml.name() == QLatin1String("idioma"))
                continue;
            const QString id = xml.attributes().value(QStringLiteral("id")).toString();
            // An element without an id is read as the start of a section, and its name applies to
            // the entries after it until the next such element.
            if (id.isEmpty()) {
                seccion = xml.name().toString();
                continue;
            }
            // The section is part of the key because the same id may be used in two sections; only
            // a repeat such as "etiquetas/pasar" twice is an error.
            const QString clave = seccion + QLatin1Char('/') + id;
            EXPECT_FALSE(vistos.contains(clave)) << codigo.toStdString() << ": " << clave.toStdString();
            vistos.insert(clave);
        }
        // The loop also ends when the reader meets an error, so a file cut short would pass as
        // free of repeats without this check.
        EXPECT_FALSE(xml.hasError()) << codigo.toStdString() << ": " << xml.errorString().toStdString();
    }
}

// Two ids that read alike in English but not in Spanish show one text where the player should see
// two (two rows of the rummy sheet read "Going out:" once). The pairs kept were read and mean the
// same to an English player.
TEST(ArchivosIdioma, anEnglishTextRepeatsAnotherIdsOnlyWhereTheSpanishDoes)
{
    // Each list must be in the order QStringList::sort() gives, capitals before small letters,
    // because the groups are sorted before the lookup. The match is on the whole group: a further
    // id with the same English text fails until the entry is extended.
    const std::set<std::pair<Seccion, QStringList>> leidos = {
        // The button and the bid remark: "Pasar" and "Paso" are both "Pass".
        {Seccion::Etiquetas, {"Pasar", "leiPaso", "pasar"}},
        // Spanish gender only.
        {Seccion::Etiquetas, {"MensajePrivado", "Privada", "Privado"}},
        // Bastos and tréboles are both clubs; the Spanish and the French deck never share a table.
        {Seccion::Palos, {"B", "T"}},
    };
    // Reduces a text to what a reader takes in: "Going out:" and "going out" become equal, and
    // "¡Ganaste!" becomes "ganaste". Signs inside the text stay. The isEmpty() tests come first
    // because a text made only of signs shrinks to nothing, and back() or front() need a
    // character.
    const auto comun = [](QString t) {
        t = t.trimmed().toLower();
        const QString signos = QStringLiteral(":!.¡¿?");
        while (!t.isEmpty() && signos.contains(t.back()))
            t.chop(1);
        while (!t.isEmpty() && signos.contains(t.front()))
            t.remove(0, 1);
        return t;
    };
    const TextosIdioma es = leerEmpaquetado("es");
    const TextosIdioma en = leerEmpaquetado("en");
    for (int s = 0; s < TextosIdioma::CANTIDAD_SECCIONES; ++s) {
        const auto seccion = Seccion(s);
        QMap<QString, QStringList> porTexto;
        for (auto it = en.entradas(seccion).cbegin(); it != en.entradas(seccion).cend(); ++it)
            porTexto[comun(it.value())] << it.key();
        for (auto it = porTexto.begin(); it != porTexto.end(); ++it) {
            QStringList ids = it.value();
            ids.sort();
            // The distinct Spanish readings of the ids that share this English text. One reading
            // means the Spanish repeats itself as well, which is accepted; "Pasar" and "Paso" give
            // two, so that group has to be listed above.
            QSet<QString> espanol;
            for (const QString& id : ids)
                espanol.insert(comun(es.entradas(seccion).value(id)));
            if (ids.size() < 2 || espanol.size() < 2)
                continue;
            EXPECT_TRUE(leidos.count({seccion, ids}))
                << TextosIdioma::nombre(seccion).toStdString() << " " << ids.join(", ").toStdString()
                << " all read \"" << it.key().toStdString() << "\" in English";
        }
    }
}
