#include "ConfigFixture.h"
#include "UI/MainArgumentos.h"
#include "config/LimitesConfig.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>

class DespliegueTest : public ConfigFixture {
protected:
    QString escribir(const QByteArray& contenido)
    {
        const QString ruta = dir.filePath(QString("d%1.json").arg(++n));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    QTemporaryDir dir;
    int n = 0;
};

TEST_F(DespliegueTest, aFileOfSettingsIsAppliedAndLaterValuesWin)
{
    EXPECT_EQ(
        Despliegue::aplicarArchivo(escribir(R"({"servidorWeb": "a.example.org", "semilla": "abcdefg"})")),
        "");
    EXPECT_EQ(Despliegue::aplicarArchivo(escribir(R"({"servidorWeb": "b.example.org", "semilla": null})")),
              "");
    EXPECT_EQ(Despliegue::texto("servidorWeb"), "b.example.org");
    EXPECT_FALSE(Despliegue::tiene("semilla"));
}

TEST_F(DespliegueTest, aBadFileIsRefusedWithoutQuotingIt)
{
    const QList<QByteArray> malos = {R"({"passwordWeb": "secreto")", R"(["secreto"])"};
    for (const QByteArray& contenido : malos) {
        const QString error = Despliegue::aplicarArchivo(escribir(contenido));
        EXPECT_TRUE(error.startsWith("the deployment file ")) << error.toStdString();
        EXPECT_FALSE(error.contains("secreto"));
    }
    EXPECT_FALSE(Despliegue::aplicarArchivo(dir.filePath("no-existe.json")).isEmpty());
    EXPECT_FALSE(Despliegue::tiene("passwordWeb"));
}

// No more than the limit is ever read from a start-up file, whatever the path names: a device
// reports the size 0 and never ends, a pipe has no size at all. Both readers are held to it, and
// a file of exactly the limit is still read.
TEST_F(DespliegueTest, noStartUpFileIsReadBeyondTheLimitWhateverThePathNames)
{
    const qint64 tope = LimitesConfig::MAX_BYTES_ARCHIVO;
    const QString tuberia = dir.filePath("tuberia");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    QProcess escritor; // writes three times the limit into the pipe, or dies when it is closed
    escritor.start("sh",
                   {"-c", QStringLiteral("exec head -c %1 /dev/zero > '%2'").arg(3 * tope).arg(tuberia)});
    ASSERT_TRUE(escritor.waitForStarted());
    const auto parametros = [](const QString& ruta) {
        QMap<QString, QString> p;
        return MainArgumentos::leerParametros(ruta, {}, {}, &p);
    };
    struct Caso {
        QString ruta;
        bool cabe;
    };
    const QList<Caso> casos{{"/dev/zero", false},
                            {tuberia, false},
                            {escribir(QByteArray(tope + 1, ' ')), false},
                            {escribir("{}" + QByteArray(tope - 2, ' ')), true}};
    for (const Caso& c : casos) {
        QStringList errores{Despliegue::aplicarArchivo(c.ruta)};
        if (c.ruta != tuberia) // a pipe can be read once
            errores << parametros(c.ruta);
        for (const QString& error : errores) {
            if (c.cabe)
                EXPECT_EQ(error, "") << c.ruta.toStdString();
            else
                EXPECT_TRUE(error.contains("is too large"))
                    << c.ruta.toStdString() << ": " << error.toStdString();
        }
    }
    escritor.waitForFinished();
}

TEST_F(DespliegueTest, aFileThatCannotBeOpenedIsNamedWithTheReason)
{
    const QString ruta = dir.filePath("no-existe.json");
    EXPECT_EQ(Despliegue::aplicarArchivo(ruta),
              "cannot read the deployment file " + ruta + ": No such file or directory");
    QMap<QString, QString> p;
    EXPECT_EQ(MainArgumentos::leerParametros(ruta, {}, {}, &p),
              "cannot read the parameters file " + ruta + ": No such file or directory");
}
