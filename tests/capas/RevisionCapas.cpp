/*
 * Checks that source files include just what their layer may use. infracciones() gathers the
 * sources, finds the layer of each by its path, resolves its quoted includes to files of the tree
 * and reports those that permitida() refuses. Level 0 stands throughout for a path outside the
 * listed layers and is passed over.
 */
#include "RevisionCapas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace RevisionCapas {

// Exceptions work one way and by group name: acedouce may include trickgame, while trickgame
// including acedouce is still refused.
const std::vector<Excepcion> EXCEPCIONES = {
    {"acedouce", "trickgame", "Ace-Deuce plays on the trick-game table views, hand and messages"},
};

namespace {

// nivel orders the layers; grupo says who may include each other freely. The folders of core share
// a group, whereas the game families share level 5 but not a group, which keeps them apart.
struct Nivel {
    const char* carpeta;
    int nivel;
    const char* grupo;
};

// Lowest first; the executable is the top.
const Nivel ORDEN[] = {
    {"src/platform", 1, "platform"},
    {"src/model", 2, "core"},
    {"src/event", 2, "core"},
    {"src/config", 2, "core"},
    {"src/ComunicacionLogicaServidor", 2, "core"},
    {"src/core", 2, "core"},
    {"src/UI", 3, "UI"},
    {"src/JuegoParticular", 4, "JuegoParticular"},
    {"src/rumy", 5, "rumy"},
    {"src/conga", 5, "conga"},
    {"src/truco", 5, "truco"},
    {"src/trickgame", 5, "trickgame"},
    {"src/acedouce", 5, "acedouce"},
    {"src/galeria", 6, "galeria"},
    {"src/lanzador", 6, "lanzador"},
    {"app", 7, "app"},
};

// UI (3) to core (2) passes as a step down and core/ to model/ as the same group. conga to rumy,
// both 5, needs an exception, as does platform (1) to UI (3).
bool permitida(const Capa& desde, const Capa& hacia, const std::vector<Excepcion>& excepciones)
{
    if (hacia.nivel < desde.nivel || hacia.grupo == desde.grupo)
        return true;
    for (const Excepcion& e : excepciones)
        if (desde.grupo == QLatin1String(e.desde) && hacia.grupo == QLatin1String(e.hacia))
            return true;
    return false;
}

// The included file relative to the root, or "" when it is not in the tree.
QString resolver(const QDir& raiz, const QString& archivo, const QString& incluido)
{
    // Looks beside the including file first, then under src, as a quoted include is searched. An
    // include found in neither place, such as a Qt header, resolves to "".
    const QString junto = QFileInfo(archivo).dir().filePath(incluido);
    if (QFileInfo(junto).isFile())
        return QDir::cleanPath(raiz.relativeFilePath(junto));
    const QString bajoSrc = raiz.filePath(QStringLiteral("src/") + incluido);
    if (QFileInfo(bajoSrc).isFile())
        return QDir::cleanPath(raiz.relativeFilePath(bajoSrc));
    return {};
}

} // namespace

Capa capaDe(const QString& ruta)
{
    for (const Nivel& n : ORDEN) {
        const QString carpeta = QLatin1String(n.carpeta);
        // The added slash makes the whole folder name count: src/UIextra/x.h does not match
        // src/UI.
        if (ruta.startsWith(carpeta + QLatin1Char('/')))
            return Capa{n.nivel, QLatin1String(n.grupo)};
    }
    return {};
}

QStringList infracciones(const QString& raizTexto, const std::vector<Excepcion>& excepciones)
{
    // Matches quoted includes at the start of a line, with blanks allowed around the #. Angle
    // brackets and lines starting with // do not match.
    static const QRegularExpression INCLUDE(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
    const QDir raiz(raizTexto);
    QStringList archivos;
    for (const char* carpeta : {"src", "app"}) {
        QDirIterator it(raiz.filePath(QLatin1String(carpeta)),
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            archivos.append(it.next());
    }
    // QDirIterator promises no order; sorting keeps the report the same from run to run.
    archivos.sort();

    QStringList resultado;
    for (const QString& archivo : archivos) {
        const QString ruta = raiz.relativeFilePath(archivo);
        const Capa desde = capaDe(ruta);
        if (desde.nivel == 0)
            continue;
        QFile f(archivo);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&f);
        // The count advances in the loop header, so lines skipped by continue are counted too and
        // the reported number, from 1, is the line in the file.
        for (int linea = 1; !in.atEnd(); ++linea) {
            const auto m = INCLUDE.match(in.readLine());
            if (!m.hasMatch())
                continue;
            const QString incluido = resolver(raiz, archivo, m.captured(1));
            const Capa hacia = capaDe(incluido);
            if (hacia.nivel == 0 || permitida(desde, hacia, excepciones))
                continue;
            // The last three texts go in one arg() call, so a % inside an include name is not
            // taken for a placeholder.
            resultado.append(QStringLiteral("%1:%2: includes %3 (%4 -> %5)")
                                 .arg(ruta)
                                 .arg(linea)
                                 .arg(m.captured(1), desde.grupo, hacia.grupo));
        }
    }
    return resultado;
}

} // namespace RevisionCapas
