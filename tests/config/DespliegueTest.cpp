#include "ConfigFixture.h"

#include <QFile>
#include <QTemporaryDir>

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
