// The executable's start parameters: file, pairs and the password from the environment only.
#include "UI/MainArgumentos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exercises MainArgumentos::leerParametros, which merges a JSON file, key=value pairs and an
// environment password into a map and returns an error text, empty on success. This helper writes
// the bytes to params.json in the test's temporary directory and returns the path; the local QFile
// closes on return, so the content is on disk before the parser opens it. A second call in the
// same directory replaces the earlier content.
QString archivo(const QTemporaryDir& dir, const QByteArray& contenido)
{
    const QString ruta = dir.filePath("params.json");
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return ruta;
}

} // namespace

TEST(Argumentos, pairsWinOverTheFileAndTheEnvironmentPasswordOverBoth)
{
    QTemporaryDir dir;
    const QString ruta =
        archivo(dir, R"({"servidorWeb":"a.example.org","puertos":8185,"passwordWeb":"delArchivo",
                                          "salaActual":"1"})");
    QMap<QString, QString> p;
    // The file's salaActual "1" gives way to the pair's "2". Only the first equals sign splits a
    // pair, so the nickname keeps its own: "Ana = B".
    EXPECT_EQ(MainArgumentos::leerParametros(ruta, {"salaActual=2", "nickWeb=Ana = B"}, {}, &p), "");
    EXPECT_EQ(p.value("servidorWeb"), "a.example.org");
    // A JSON number arrives in the map as text.
    EXPECT_EQ(p.value("puertos"), "8185");
    EXPECT_EQ(p.value("salaActual"), "2");
    EXPECT_EQ(p.value("nickWeb"), "Ana = B");
    EXPECT_EQ(p.value("passwordWeb"), "delArchivo");

    // A separate map, so nothing from the first call can satisfy the check.
    QMap<QString, QString> q;
    EXPECT_EQ(MainArgumentos::leerParametros(ruta, {}, "delEntorno", &q), "");
    EXPECT_EQ(q.value("passwordWeb"), "delEntorno");
}

TEST(Argumentos, thePasswordIsRefusedOnTheCommandLineWithoutShowingIt)
{
    QMap<QString, QString> p;
    const QString error = MainArgumentos::leerParametros({}, {"passwordWeb=secreto"}, {}, &p);
    EXPECT_TRUE(error.contains("CARDCLIENT_PASSWORD")) << error.toStdString();
    // The message names the variable to use but must not repeat the value given.
    EXPECT_FALSE(error.contains("secreto"));
    EXPECT_FALSE(p.contains("passwordWeb"));
}

TEST(Argumentos, malformedInputsAreRefusedWithoutTheirValues)
{
    QTemporaryDir dir;
    // In order: a root that is not an object, text that is not JSON, a nested value, a pair
    // without an equals sign and a pair with an empty key. A password in the file is accepted
    // elsewhere, so the third case fails because of "salas".
    const struct {
        QByteArray contenido;
        QStringList pares;
    } casos[] = {
        {"[1, 2]", {}},
        {"{no json", {}},
        {R"({"salas": {"1": 8185}, "passwordWeb": "secreto"})", {}},
        {"{}", {"sinIgual"}},
        {"{}", {"=secreto"}},
    };
    for (const auto& c : casos) {
        QMap<QString, QString> p;
        const QString error = MainArgumentos::leerParametros(archivo(dir, c.contenido), c.pares, {}, &p);
        EXPECT_FALSE(error.isEmpty()) << c.contenido.toStdString();
        EXPECT_FALSE(error.contains("secreto"));
    }
    QMap<QString, QString> p;
    EXPECT_FALSE(MainArgumentos::leerParametros(dir.filePath("no-existe.json"), {}, {}, &p).isEmpty());
}
