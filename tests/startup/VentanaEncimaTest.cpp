// The windows the player must answer open above whatever covers the stage: the cannot-connect
// window over the login view, and its OK on to the goodbye view.
#include "FakeServices.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "UI/Login.h"
#include "UI/Logout.h"
#include "UI/Main.h"
#include "UI/botones/BotonComun.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/ventanas/Ventana.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "core/Juego.h"
#include "core/net/LoginNetDelegate.h"
#include "core/net/NetDealer.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

class VentanaEncima : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", "abcdefg"}});
        Main::registrarVistas(*fx.assets);
        main = new Main();
        stage.add(main);
        // A port nobody answers on; the test never turns the event loop, so nothing connects.
        main->startGame({{"idJugadorWeb", "100"},
                         {"nickWeb", "Ana"},
                         {"passwordWeb", "pw"},
                         {"modalidadWeb", "conga"},
                         {"idiomaWeb", "es"},
                         {"puertos", "9"}});
        fx.scheduler.advance(0);
        ASSERT_NE(main->juego(), nullptr);
        ASSERT_TRUE(main->login()->isVisible());
    }
    void TearDown() override
    {
        delete main;
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The open window of that type anywhere on the stage.
    Ventana* ventanaAbierta(int tipo) const
    {
        for (QGraphicsItem* it : stage.scene()->items())
            if (auto* w = dynamic_cast<Ventana*>(it); w && w->tipoVentana() == tipo)
                return w;
        return nullptr;
    }
    // The view the pointer reaches at the centre of v: what lies above decides.
    bool arribaDeTodo(platform::View* v)
    {
        platform::View* blanco = stage.pointer().targetAt(testkit::centreOf(v));
        return blanco && v->containsView(blanco);
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    platform::Stage stage;
    Main* main = nullptr;
};

} // namespace

TEST_F(VentanaEncima, aRefusedLoginShowsTheCannotConnectWindowOverTheLoginViewAndItsOkSaysGoodbye)
{
    NetDealer::instance().loginDelegate()->error_login("0E100");
    Ventana* ventana = ventanaAbierta(Ventana::ERROR_CONECTAR);
    ASSERT_NE(ventana, nullptr);
    fx.scheduler.advance(1000); // the window's growing entrance
    EXPECT_TRUE(main->login()->isVisible());
    EXPECT_TRUE(arribaDeTodo(ventana->botonAceptar()));
    // And it is seen: the stage's picture at the panel's centre is the window's.
    const QPoint centro = ventana->fondo()->stageBounds().center().toPoint();
    const QRgb con = stage.renderToImage().pixel(centro);
    ventana->setVisible(false);
    const QRgb sin = stage.renderToImage().pixel(centro);
    ventana->setVisible(true);
    EXPECT_NE(con, sin);

    ASSERT_TRUE(testkit::click(ventana->botonAceptar()));
    ASSERT_NE(main->juego(), nullptr);
    EXPECT_EQ(main->juego()->tiposEscenas(), QStringList{"LogoutScene"});
    auto* adios = main->child<Logout>("logout");
    ASSERT_NE(adios, nullptr);
    EXPECT_TRUE(arribaDeTodo(adios->botonReconectar()));
}

TEST_F(VentanaEncima, theGoodbyeViewPlacedAfterTheWindowOfItsOwnCloseLiesAboveIt)
{
    // The server logs the user out: the voluntary close's notice opens the window inside the
    // logout scene's set-up, and the goodbye view goes on after it.
    main->juego()->gotoLogout();
    auto* adios = main->child<Logout>("logout");
    ASSERT_NE(adios, nullptr);
    Ventana* ventana = ventanaAbierta(Ventana::ERROR_CONECTAR);
    ASSERT_NE(ventana, nullptr);
    EXPECT_GT(main->childIndex(adios), main->childIndex(ventana));
    EXPECT_TRUE(arribaDeTodo(adios->botonReconectar()));
}

TEST_F(VentanaEncima, theWindowLeavesWithTheShellThatOpenedIt)
{
    main->juego()->error_cantConnect();
    QPointer<Ventana> ventana = ventanaAbierta(Ventana::ERROR_CONECTAR);
    ASSERT_NE(ventana, nullptr);
    main->reloadImpl(false);
    EXPECT_FALSE(ventana && ventana->onStage());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ventana.isNull());
    EXPECT_EQ(ventanaAbierta(Ventana::ERROR_CONECTAR), nullptr);
}

TEST_F(VentanaEncima, aShellOutsideAStageKeepsItsWindowsAsItsOwnChildren)
{
    FondoFijo suelto;
    suelto.informarErrorConectar({});
    ASSERT_EQ(suelto.numChildren() > 0, true);
    EXPECT_NE(dynamic_cast<Ventana*>(suelto.childAt(suelto.numChildren() - 1)), nullptr);
}
