// The include order of the client's folders, read from the source tree itself.
#include "RevisionCapas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Capas, ElArbolRespetaElOrden)
{
    const QStringList malas = RevisionCapas::infracciones(QStringLiteral(CARDCLIENT_SOURCE_DIR));
    EXPECT_TRUE(malas.isEmpty()) << malas.join(QLatin1Char('\n')).toStdString();
}

// A folder the order does not list would go unchecked.
TEST(Capas, CadaCarpetaDeSrcTieneSuCapa)
{
    const QDir src(QStringLiteral(CARDCLIENT_SOURCE_DIR "/src"));
    for (const QString& carpeta : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_NE(RevisionCapas::capaDe(QStringLiteral("src/") + carpeta + QStringLiteral("/x.h")).nivel, 0)
            << carpeta.toStdString();
}

// A small tree: each case is one file with one include, and what the check says of it.
struct Caso {
    const char* archivo;
    const char* incluye;
    const char* infraccion; // "" when allowed
};

const Caso CASOS[] = {
    {"src/platform/Malo.h", "UI/Vista.h", "src/platform/Malo.h:2: includes UI/Vista.h (platform -> UI)"},
    {"src/core/Fabrica.cpp", "JuegoParticular/Mano.h",
     "src/core/Fabrica.cpp:2: includes JuegoParticular/Mano.h (core -> JuegoParticular)"},
    {"src/conga/Escena.cpp", "rumy/Reglas.h",
     "src/conga/Escena.cpp:2: includes rumy/Reglas.h (conga -> rumy)"},
    {"src/trickgame/Baza.cpp", "acedouce/Reglas.h",
     "src/trickgame/Baza.cpp:2: includes acedouce/Reglas.h (trickgame -> acedouce)"},
    {"src/rumy/Vecino.cpp", "Reglas.h", ""},            // beside its file, same family
    {"src/acedouce/Vista.cpp", "trickgame/Baza.h", ""}, // the declared edge
    {"src/UI/Login.cpp", "core/Fabrica.h", ""},
    {"src/rumy/UI/Vista.cpp", "JuegoParticular/Mano.h", ""},
    {"src/UI/Otra.cpp", "QString", ""}, // not a file of the tree
    {"app/main.cpp", "rumy/Reglas.h", ""},
};

void escribir(const QDir& raiz, const QString& ruta, const QByteArray& texto)
{
    raiz.mkpath(QFileInfo(raiz.filePath(ruta)).path());
    QFile f(raiz.filePath(ruta));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

TEST(Capas, LaRevisionNombraArchivoYLineaDeCadaIncludeQueSube)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir raiz(dir.path());
    for (const char* destino : {"src/UI/Vista.h", "src/core/Fabrica.h", "src/JuegoParticular/Mano.h",
                                "src/rumy/Reglas.h", "src/acedouce/Reglas.h", "src/trickgame/Baza.h"})
        escribir(raiz, QLatin1String(destino), "#pragma once\n");
    QStringList esperadas;
    for (const Caso& c : CASOS) {
        escribir(raiz, QLatin1String(c.archivo),
                 QByteArray("// one include\n#include \"") + c.incluye + "\"\n");
        if (*c.infraccion)
            esperadas.append(QLatin1String(c.infraccion));
    }
    esperadas.sort();
    EXPECT_EQ(RevisionCapas::infracciones(dir.path()), esperadas);
    // Without its declaration the Ace-Deuce edge is refused too.
    EXPECT_EQ(RevisionCapas::infracciones(dir.path(), {}).size(), esperadas.size() + 1);
}

} // namespace
