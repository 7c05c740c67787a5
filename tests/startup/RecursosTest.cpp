// The library's packaged files: every resource file it carries is registered in one place, and the
// installed app plays its packaged game data.
#include "DebugCapture.h"
#include "FakeServices.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "UI/Main.h"
#include "UI/Medallon.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "core/MobileHandler.h"
#include "platform/PackagedResources.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The resource paths a .qrc file of the repository lists (prefix and alias, or prefix and file).
QStringList rutasDe(const QString& qrc)
{
    QFile f(qrc);
    // The ASSERT macros cannot be used in a function that returns a value. A file that does not
    // open is therefore recorded as a failure and yields an empty list.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qrc.toStdString();
    QXmlStreamReader xml(&f);
    QStringList rutas;
    QString prefijo;
    // readNextStartElement also returns false at a closing tag, so atEnd decides when the file is
    // finished and the check below skips those stops.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"qresource") {
            // The prefix holds for the file elements that follow, until the next qresource element
            // replaces it.
            prefijo = xml.attributes().value("prefix").toString();
        } else if (xml.name() == u"file") {
            const QString alias = xml.attributes().value("alias").toString();
            // Reading the text moves the reader past the element, so the alias has to be taken
            // first.
            const QString archivo = xml.readElementText();
            // Prefix "/app" with alias "medallon.png" gives ":/app/medallon.png".
            rutas << ":" + prefijo + "/" + (alias.isEmpty() ? archivo : alias);
        }
    }
    return rutas;
}

} // namespace

TEST(Recursos, everyFileOfEveryResourceTheLibraryCarriesIsThereAfterTheOneRegistration)
{
    platform::initPackagedResources();
    int archivos = 0;
    for (const char* carpeta : {"/assets", "/lang"}) {
        // The .qrc files are found on disk in the source tree, so one added directly to either
        // folder is checked without a change here. Subfolders are not searched.
        QDirIterator it(QStringLiteral(CARDCLIENT_SOURCE_DIR) + carpeta, {"*.qrc"}, QDir::Files);
        while (it.hasNext()) {
            const QString qrc = it.next();
            for (const QString& ruta : rutasDe(qrc)) {
                ++archivos;
                QFile recurso(ruta);
                EXPECT_TRUE(recurso.open(QIODevice::ReadOnly) && recurso.size() > 0)
                    << ruta.toStdString() << " of " << qrc.toStdString();
            }
        }
    }
    // With a wrong source folder the loops would find nothing and pass; this makes that case fail.
    EXPECT_GT(archivos, 0);
}

TEST(Recursos, theInstalledAppPlaysItsPackagedGameData)
{
    testkit::reiniciarCliente();
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    Despliegue::aplicar(QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", "abcdefg"}});
    Opciones::setIsApp(true);
    platform::Stage stage;
    auto* main = new Main();
    stage.add(main);
    {
        // The inner scope limits the capture to the loading, which must not log a complaint about
        // the packaged game data.
        testkit::DebugCapture captura;
        main->loadMobileGame();
        EXPECT_FALSE(testkit::DebugCapture::all().contains("packaged game data"))
            << testkit::DebugCapture::all().toStdString();
    }
    QFile archivo(QString::fromLatin1(Main::ARCHIVO_DATOS_JUEGO));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QJsonObject empaquetado = QJsonDocument::fromJson(archivo.readAll()).object();
    // Text that does not parse also ends up as an empty object, and the loop below would then pass
    // without comparing anything.
    ASSERT_FALSE(empaquetado.isEmpty());
    ASSERT_NE(main->mobileHandler(), nullptr);
    // toString gives empty text for a JSON value that is not a string, so the packaged values are
    // expected to be strings.
    for (auto it = empaquetado.begin(); it != empaquetado.end(); ++it)
        EXPECT_EQ(main->mobileHandler()->mobileVars().value(it.key()).toString(), it.value().toString())
            << it.key().toStdString();
    EXPECT_EQ(Opciones::modalidad(), empaquetado.value("modalidad").toString());
    EXPECT_EQ(Opciones::listaIdiomas(), empaquetado.value("listaIdiomas").toString());
    delete main;
    Opciones::setIsApp(false);
    testkit::reiniciarCliente();
    // No event loop runs here, so deletions put off with deleteLater are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Recursos, theInstalledAppsMedalIsAPackagedImage)
{
    testkit::reiniciarCliente();
    platform::initPackagedResources();
    Opciones::setIsApp(true);
    const QUrl direccion = Medallon::direccion();
    // Cleared before the first assertion, so that a failure there cannot leave the app flag set
    // for later tests.
    Opciones::setIsApp(false);
    ASSERT_EQ(direccion.scheme(), "qrc");
    // The url's path already starts with a slash, so a colon in front makes it a resource path
    // that QImage can open.
    const QImage medalla(":" + direccion.path());
    EXPECT_FALSE(medalla.isNull()) << direccion.toString().toStdString();
    EXPECT_GE(medalla.width(), int(Medallon::LADO * 2)); // sharp at device pixel ratio 2
    testkit::reiniciarCliente();
}
