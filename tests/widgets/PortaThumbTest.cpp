/*
 * Drives a thumbnail through loading a picture, caching it on a player and opening that player's
 * card. Requests pile up in the fake loader until a test answers them by index, so the test
 * decides when a picture arrives, in what order and whether it fails. A player's photo also ends
 * up in that player's cachedImage, where another thumbnail finds it. The card needs a player set
 * first, and the same call opens and closes it.
 */
#include "UI/foto/PortaThumb.h"

#include "UI/foto/FotoCargada.h"
#include "UI/foto/TarjetaPerfil.h"
#include "ViewHelpers.h"
#include "WidgetsFixture.h"
#include "model/Jugador.h"
#include "platform/QtAssets.h"
#include "platform/TextField.h"

namespace {
const QString FOTO_A = "https://fotos.example.org/a.jpg";
const QString FOTO_B = "https://fotos.example.org/b.jpg";

// A card of the lobby's kind, registered in the asset library.
class TarjetaDePrueba : public platform::View, public TarjetaPerfil {
public:
    TarjetaDePrueba() : platform::View("PanelDatosJugador")
    {
        auto* backdrop = new platform::View("backdrop", this);
        backdrop->setPainter(QRectF(0, 0, 10, 10), [](QPainter&) {});
        auto* cerrar = new platform::View("botonCerrar", this);
        // Hidden to begin with, so a test that finds it visible knows the thumbnail showed it.
        cerrar->setVisible(false);
    }
    void cargarDatos(Jugador* j, bool fondoMesa) override
    {
        cargado = j;
        conFondoMesa = fondoMesa;
    }
    Jugador* cargado = nullptr;
    bool conFondoMesa = false;
};
} // namespace

class Foto : public WidgetsFixture {
protected:
    // shell > tile > seat > thumbnail, as in the lobby.
    platform::View* shell = nullptr;
    PortaThumb* thumb = nullptr;
    Jugador ana{"7", "Ana"};
    Jugador beto{"8", "Beto"};
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        Jugador::setBaseFotos("https://fotos.example.org");
        // The depth matters: the card goes three parents up from thumb, through seat and tile to
        // shell.
        shell = enPantalla(new platform::View("lobby"));
        auto* tile = new platform::View("tile", shell);
        auto* seat = new platform::View("puesto", tile);
        thumb = new PortaThumb("thumb", seat);
    }
    void TearDown() override
    {
        // The base address is static, so it is emptied here before it can reach the next test.
        Jugador::setBaseFotos({});
        WidgetsFixture::TearDown();
    }
};

TEST_F(Foto, theSameAddressTwiceLoadsOnce)
{
    thumb->setUrlFoto(FOTO_A);
    thumb->setUrlFoto(FOTO_A);
    ASSERT_EQ(imagenes->pedidos.size(), 1u);
    EXPECT_EQ(imagenes->pedidos[0].url, QUrl(FOTO_A));
    ASSERT_NE(thumb->lastFoto(), nullptr);
    // The view exists as soon as the load is asked for, but measures nothing until the answer
    // comes; the 200 by 200 picture then fills 50 by 50.
    EXPECT_TRUE(thumb->lastFoto()->contentRect().isEmpty());
    imagenes->responder(0, FakeImages::imagen(Qt::red, 200));
    EXPECT_EQ(thumb->lastFoto()->contentRect(), QRectF(0, 0, 50, 50));
}

TEST_F(Foto, aNewAddressReplacesThePictureAndALateAnswerIsDropped)
{
    thumb->setUrlFoto(FOTO_A);
    thumb->setUrlFoto(FOTO_B);
    // Answers the replaced request first: red must not turn up in the view that now waits for
    // blue.
    imagenes->responder(0, FakeImages::imagen(Qt::red));
    imagenes->responder(1, FakeImages::imagen(Qt::blue));
    EXPECT_EQ(thumb->lastFoto()->imagen().pixelColor(0, 0), QColor(Qt::blue));
    // Counts by type, since the thumbnail may have other children; a replaced picture left in
    // place would make it 2.
    int fotos = 0;
    for (platform::View* c : thumb->childViews())
        fotos += dynamic_cast<FotoCargada*>(c) ? 1 : 0;
    EXPECT_EQ(fotos, 1);
    thumb->setUrlFoto({});
    EXPECT_EQ(thumb->lastFoto(), nullptr);
    thumb->setUrlFoto("not an address at all");
    EXPECT_EQ(thumb->lastFoto(), nullptr);
}

TEST_F(Foto, aPlayersPictureIsCachedAndShownElsewhereWithoutASecondLoad)
{
    thumb->fotoJugador(&ana);
    ASSERT_EQ(imagenes->pedidos.size(), 1u);
    EXPECT_EQ(imagenes->pedidos[0].url, QUrl(ana.foto()));
    EXPECT_TRUE(ana.foto().startsWith("https://fotos.example.org/7/"));
    imagenes->responder(0, FakeImages::imagen(Qt::green));
    EXPECT_FALSE(ana.cachedImage.isNull());

    // The first answer filled ana.cachedImage, so this thumbnail gets its picture from there and
    // the request count stays at 1.
    auto* otro = new PortaThumb("otro", shell);
    otro->fotoJugador(&ana);
    EXPECT_EQ(imagenes->pedidos.size(), 1u);
    ASSERT_NE(otro->lastFoto(), nullptr);
    EXPECT_EQ(otro->lastFoto()->imagen().pixelColor(0, 0), QColor(Qt::green));
    // Each thumbnail shows its own view of the one picture.
    ASSERT_NE(thumb->lastFoto(), nullptr);
    EXPECT_NE(thumb->lastFoto(), otro->lastFoto());
    EXPECT_EQ(otro->urlFoto(), ana.foto());
}

TEST_F(Foto, askingAgainWhileThePhotoIsOnItsWayStillCachesIt)
{
    thumb->fotoJugador(&ana);
    // The second call finds the same address already loading; it must neither ask again nor lose
    // the step that stores the answer in ana.
    thumb->fotoJugador(&ana);
    ASSERT_EQ(imagenes->pedidos.size(), 1u);
    imagenes->responder(0, FakeImages::imagen(Qt::green));
    EXPECT_EQ(ana.cachedImage.pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(Foto, theNextPlayerOfASeatGetsHisOwnPhoto)
{
    thumb->fotoJugador(&ana);
    imagenes->responder(0, FakeImages::imagen(Qt::green));
    // The seat is emptied between players; each answer must go to the player it was asked for.
    thumb->setUrlFoto({});
    thumb->fotoJugador(&beto);
    ASSERT_EQ(imagenes->pedidos.size(), 2u);
    EXPECT_EQ(imagenes->pedidos[1].url, QUrl(beto.foto()));
    imagenes->responder(1, FakeImages::imagen(Qt::yellow));
    EXPECT_EQ(beto.cachedImage.pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(ana.cachedImage.pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(Foto, aFailedLoadLeavesNoPhotoAndCachesNothing)
{
    thumb->fotoJugador(&ana);
    // A null image stands for the failed load; lastFoto() is still there afterwards, but empty.
    imagenes->responder(0, QImage());
    EXPECT_TRUE(ana.cachedImage.isNull());
    EXPECT_TRUE(thumb->lastFoto()->contentRect().isEmpty());
}

TEST_F(Foto, theCardOpensThreeLevelsUpAndTogglesClosed)
{
    thumb->setUrlFoto(FOTO_A);
    thumb->setDatosJugador(&ana);
    thumb->mostrarDatosJugador();
    platform::View* card = thumb->foto();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parentView(), shell);
    EXPECT_EQ(card->pos(), QPointF(175, 170));
    EXPECT_FALSE(card->child("backdrop")->isVisible());
    EXPECT_TRUE(card->child("botonCerrar")->isVisible());
    thumb->mostrarDatosJugador();
    EXPECT_EQ(thumb->foto(), nullptr);
    // Reads the card after closing it, which works only while closing detaches the view without
    // deleting it at once.
    EXPECT_EQ(card->parentView(), nullptr);
}

TEST_F(Foto, aCardClosedByItsOwnButtonOpensAgainNextTime)
{
    thumb->setUrlFoto(FOTO_A);
    thumb->setDatosJugador(&ana);
    thumb->mostrarDatosJugador();
    platform::View* card = thumb->foto();
    ASSERT_NE(card, nullptr);
    testkit::click(card->child("botonCerrar"));
    // The thumbnail must learn of a close it did not start; otherwise the next call would close
    // instead of open.
    EXPECT_EQ(thumb->foto(), nullptr);
    thumb->mostrarDatosJugador();
    EXPECT_NE(thumb->foto(), nullptr);
}

TEST_F(Foto, noCardOpensWithoutAPlayerButOneOpensWithoutAPhoto)
{
    thumb->setUrlFoto(FOTO_A);
    thumb->mostrarDatosJugador();
    EXPECT_EQ(thumb->foto(), nullptr);
    // The one child is tile: a card would have made it 2.
    EXPECT_EQ(shell->numChildren(), 1);
    // No picture service: no photo address, and the player's record shows all the same.
    thumb->setUrlFoto({});
    thumb->setDatosJugador(&ana);
    thumb->mostrarDatosJugador();
    ASSERT_NE(thumb->foto(), nullptr);
    EXPECT_EQ(thumb->foto()->parentView(), shell);
}

TEST_F(Foto, theLobbysCardIsUsedOnceRegistered)
{
    assets().registerView("PanelDatosJugador", [] { return new TarjetaDePrueba; });
    thumb->setUrlFoto(FOTO_A);
    thumb->setDatosJugador(&ana);
    thumb->mostrarDatosJugador();
    auto* card = dynamic_cast<TarjetaDePrueba*>(thumb->foto());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cargado, &ana);
    EXPECT_TRUE(card->conFondoMesa);
    EXPECT_TRUE(card->child("botonCerrar")->isVisible());
}

TEST_F(Foto, takenOffTheScreenTheThumbnailDropsItsParts)
{
    thumb->setUrlFoto(FOTO_A);
    thumb->etiqueta()->setText("Jugar");
    thumb->removeFromParent();
    EXPECT_EQ(thumb->lastFoto(), nullptr);
    EXPECT_EQ(thumb->etiqueta()->text(), "");
    imagenes->responder(0, FakeImages::imagen(Qt::red)); // the answer finds nobody
    // Off its parent, the thumbnail is no longer deleted with the shell, so the test does it.
    delete thumb;
}
