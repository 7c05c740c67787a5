// The login, goodbye and medal views: the start-up signal, labelling, the medal image, and how the
// login view looks (pixels of a rendering).
#include "FakeServices.h"
#include "QtPrinters.h"
#include "UI/Idioma.h"
#include "UI/Login.h"
#include "UI/Logout.h"
#include "UI/Main.h"
#include "UI/Medallon.h"
#include "UI/botones/BotonComun.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Puts a plain view on a stage in place of the real main view and counts the start-up
// announcements heard there. Tests hang the login, goodbye or medal view on it and let loading
// finish by advancing the fake scheduler.
class VistasInicio : public ::testing::Test {
protected:
    void SetUp() override
    {
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "http://juego.example.org"}, {"semilla", "abcdefg"}});
        QVariantMap vars{{"idiomaWeb", "es"}, {"modalidadWeb", "conga"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma("es");
        // The language texts arrive through the scheduler, so this has to run before a view is
        // made that reads them.
        fx.scheduler.advance(0);
        raiz = new platform::View(QStringLiteral("main"));
        stage.add(raiz);
        // The listener is tied to owner, a fixture member that is still alive when TearDown
        // deletes the root.
        raiz->addEventListener(QString::fromLatin1(Main::UI_READY), &owner,
                               [this](const platform::Event&) { ++anuncios; });
    }
    void TearDown() override
    {
        // The views go first, while the language, server and options they were built with still
        // stand; the global settings are cleared after that.
        delete raiz;
        Idioma::reiniciar();
        Servidor::reiniciar();
        Opciones::reiniciar();
        Despliegue::limpiar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Switches the language and lets the scheduler deliver its texts, so labels can be checked
    // right after the call.
    void cambiarA(const QString& idioma)
    {
        Idioma::getInstance().cambiarIdioma(idioma);
        fx.scheduler.advance(0);
    }

    // Declared before the stage and so destroyed after it, which keeps the fake services alive as
    // long as the stage.
    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    platform::Stage stage;
    platform::View* raiz = nullptr;
    QObject owner;
    int anuncios = 0;
};

// Strong red and green with little blue: (212, 175, 55) passes, while white fails on its blue of
// 255.
bool dorado(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) > 100 && qBlue(c) < 110 && qRed(c) > qBlue(c) + 80;
}
// Compares the channels with each other and not with fixed levels, so dark and light shades both
// count: (30, 110, 60) passes, a grey does not.
bool verde(QRgb c)
{
    return qGreen(c) > qRed(c) + 25 && qGreen(c) > qBlue(c) + 10;
}
// The blue limit is lower than the other two, so a slightly warm white still counts as a card's
// face.
bool claro(QRgb c)
{
    return qRed(c) > 215 && qGreen(c) > 215 && qBlue(c) > 200;
}

} // namespace

TEST_F(VistasInicio, theLoginViewAnnouncesItselfOnceWhenItReachesTheStage)
{
    auto* login = new Login();
    // A login view without a parent is not on a stage yet, so it has nothing to announce.
    EXPECT_EQ(anuncios, 0);
    raiz->addChild(login);
    EXPECT_EQ(anuncios, 1);
    raiz->removeChild(login);
    raiz->addChild(login);
    // Leaving the stage and coming back does not repeat the signal, which would start the client's
    // set-up a second time.
    EXPECT_EQ(anuncios, 1);

    // Made straight inside a view on the stage: at once.
    auto* otro = new Login(raiz);
    // The limit of one announcement belongs to each view, so a second login view raises the count
    // again.
    EXPECT_EQ(anuncios, 2);
    delete otro;
}

TEST_F(VistasInicio, theLoginViewStartsWithTheMedalAndTheClockOnly)
{
    auto* login = new Login(raiz);
    EXPECT_EQ(login->name(), "login");
    EXPECT_TRUE(login->medallon()->isVisible());
    EXPECT_TRUE(login->reloj()->isVisible());
    EXPECT_FALSE(login->botonFacebook()->isVisible());
    EXPECT_FALSE(login->fondoBotonFacebook()->isVisible());
    EXPECT_FALSE(login->campoMensaje()->isVisible());
    // No status key is set yet, which goes with the hidden message field above.
    EXPECT_EQ(login->status(), "");
    login->hide();
    EXPECT_FALSE(login->isVisible());
    login->show();
    EXPECT_TRUE(login->isVisible());
}

TEST_F(VistasInicio, aLanguageSwitchRelabelsTheStatusAndTheButtonButNotTheFarewell)
{
    auto* login = new Login(raiz);
    auto* adios = new Logout(raiz);
    // The status is given as a key and not as text, which lets the view word it again after a
    // language switch.
    login->setStatus("conectandoServidor");
    EXPECT_EQ(login->campoMensaje()->text(), "Conectando con el servidor...");
    EXPECT_EQ(adios->botonReconectar()->etiqueta()->text(), "Reconectar");
    EXPECT_EQ(adios->etiquetaLogout()->text(), "¡Gracias por jugar! Te esperamos pronto.");

    cambiarA("en");
    EXPECT_EQ(login->campoMensaje()->text(), "Connecting to the server...");
    EXPECT_EQ(adios->botonReconectar()->etiqueta()->text(), "Reconnect");
    // The farewell stays in the language it was made in, although the button beside it changes.
    EXPECT_EQ(adios->etiquetaLogout()->text(), "¡Gracias por jugar! Te esperamos pronto.");

    // A key without a translation shows as empty text, not as the key itself.
    login->setStatus("noHayTalClave");
    EXPECT_EQ(login->campoMensaje()->text(), "");
    // The first key is the heading; each pair after it makes one line, its list filling the gaps
    // in order: "3" is the room and "2" the number of ports set.
    login->mostrarError("errorConfiguracion",
                        {{"inicioFaltaPassword", {}}, {"inicioSalaSinPuerto", {"3", "2"}}});
    EXPECT_TRUE(login->campoMensaje()->isVisible());
    EXPECT_FALSE(login->reloj()->isVisible());
    EXPECT_EQ(login->campoMensaje()->text(), "The game cannot start: the client is not set up.\n"
                                             "The password is missing (passwordWeb).\n"
                                             "Room 3 has no port (ports set: 2).");
    // The error must come back in Spanish with the same numbers, so the view has to keep the keys
    // and their values, not just the finished text.
    cambiarA("es");
    EXPECT_EQ(login->campoMensaje()->text(), "No se puede iniciar el juego: falta configurar el cliente.\n"
                                             "Falta la contraseña (passwordWeb).\n"
                                             "La sala 3 no tiene puerto (puertos configurados: 2).");
}

TEST_F(VistasInicio, theMedalLoadsFromTheGameHostAndShowsAt100Pixels)
{
    const QString url = "https://juego.example.org/medallones/conga.png";
    // The deployment names the host with http, yet the medal's address is expected with https; the
    // file name is the game mode.
    EXPECT_EQ(Medallon::direccion(), QUrl(url));
    // The answer has to be in place before the medal is made, because making it starts the
    // loading.
    fx.images.answer(url, testkit::FakeImageLoader::picture(300, 200, Qt::red));
    Medallon medalla;
    EXPECT_FALSE(medalla.cargado());
    fx.scheduler.advance(0);
    ASSERT_TRUE(medalla.cargado());
    // The picture is 300 by 200, so the square size comes from the view and not from the image's
    // proportions.
    EXPECT_EQ(medalla.bounds().size(), QSizeF(100, 100));

    // A medal that fails to load leaves the view empty.
    Opciones::reiniciar();
    // No answer was prepared for the tute medal, so its request fails.
    QVariantMap vars{{"modalidadWeb", "tute"}};
    ParametrosInicio::validateStartVars(vars);
    Opciones::fromStartVars(vars);
    Medallon vacia;
    fx.scheduler.advance(0);
    EXPECT_FALSE(vacia.cargado());
    // The failed address was asked for once and not tried again.
    EXPECT_EQ(fx.images.count("https://juego.example.org/medallones/tute.png"), 1);

    // The installed app's medal is its packaged file.
    Opciones::setIsApp(true);
    // The server and the mode are still set, but the app flag takes precedence over both.
    EXPECT_EQ(Medallon::direccion(), QUrl("qrc:/app/medallon.png"));
    Opciones::setIsApp(false);
}

TEST_F(VistasInicio, theLoginViewShowsTheFeltTheFramedMedalAndAFanOfCards)
{
    // The root owns the view and deletes it in TearDown, so no pointer is kept.
    new Login(raiz);
    const QImage img = stage.renderToImage();
    // The areas below are in stage pixels, so with another size they would sample the wrong
    // places; the test stops here in that case.
    ASSERT_EQ(img.size(), QSize(750, 610));
    // The felt around.
    EXPECT_GT(testkit::fractionOf(img, verde, QRect(0, 400, 750, 210)), 0.95);
    EXPECT_GT(testkit::fractionOf(img, verde, QRect(0, 0, 200, 300)), 0.95);
    // The gold ring of the medal's frame, left and right of its centre (375, 230).
    EXPECT_GT(testkit::fractionOf(img, dorado, QRect(313, 220, 6, 20)), 0.6);
    // This strip mirrors the left one: 375 - 62 = 313 is the outer edge there, 375 + 62 = 437 the
    // outer edge here.
    EXPECT_GT(testkit::fractionOf(img, dorado, QRect(431, 220, 6, 20)), 0.6);
    // The cards' faces above it.
    EXPECT_GT(testkit::fractionOf(img, claro, QRect(345, 100, 60, 60)), 0.3);
    // The busy clock's arc below.
    EXPECT_GT(testkit::fractionOf(img, dorado, QRect(355, 352, 40, 40)), 0.03);
    // Nothing of the social login on the web build.
    EXPECT_GT(testkit::fractionOf(img, verde, QRect(300, 460, 150, 60)), 0.95);
}
