/*
 * Checks three pieces that the table frame works with: the windows shown while a player is
 * disconnected, the buttons that choose who gets a gift, and the two-line game message. Each
 * fixture puts a plain view on the stage as the frame and gives it what the piece needs. The
 * windows and the message close by themselves after a time, so those tests advance the scheduler.
 * A closed window leaves its parent at once but is deleted later, which borrarPendientes brings
 * forward.
 */
#include "MesaVistasFixture.h"
#include "UI/mesa/BotonInvisible.h"
#include "UI/mesa/DestinatariosRegalo.h"
#include "UI/mesa/MensajeJuego.h"
#include "UI/mesa/VentanasDesconexion.h"
#include "UI/ventanas/VentanaGrande.h"
#include "ViewHelpers.h"
#include "model/Jugador.h"
#include "platform/TextField.h"

#include <QHash>
#include <QPointer>

class Pausas : public MesaVistasTest {
protected:
    void SetUp() override
    {
        MesaVistasTest::SetUp();
        marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")), platform::Layer::Windows);
    }
    platform::View* marco = nullptr;
    Jugador ana{QStringLiteral("77"), QStringLiteral("Ana")};
    Jugador beto{QStringLiteral("78"), QStringLiteral("Beto")};
    VentanasDesconexion ventanas;
};

TEST_F(Pausas, twoNoticesForOnePlayerOpenTwoWindowsAndAReconnectionClosesTheOlder)
{
    // QPointer turns null when its window is deleted, so the tests can ask about a window they do
    // not own.
    QPointer<VentanaGrande> primera = ventanas.desconexionJugador(marco, ana, 30);
    QPointer<VentanaGrande> otra = ventanas.desconexionJugador(marco, beto, 30);
    QPointer<VentanaGrande> segunda = ventanas.desconexionJugador(marco, ana, 30);
    // The last child is drawn on top, so the newest notice covers the others.
    EXPECT_EQ(marco->childAt(marco->numChildren() - 1), segunda);
    EXPECT_EQ(primera->getIdJugador(), "77");
    EXPECT_EQ(ventanas.cantidad(), 3);
    // One reconnection takes out one entry, the first in opening order with the player's ID: of
    // 77, 78, 77 it leaves 78, 77.
    ventanas.reconexionJugador(ana);
    EXPECT_EQ(primera->parentView(), nullptr);
    EXPECT_EQ(segunda->parentView(), marco);
    EXPECT_EQ(ventanas.abiertas(), (QList<VentanaGrande*>{otra, segunda}));
    ventanas.reconexionJugador(Jugador(QStringLiteral("99"))); // nobody's notice: nothing
    EXPECT_EQ(ventanas.cantidad(), 2);
}

TEST_F(Pausas, clearingClosesThemAllAndEmptiesTheList)
{
    QPointer<VentanaGrande> a = ventanas.desconexionJugador(marco, ana, 30);
    QPointer<VentanaGrande> b = ventanas.desconexionJugador(marco, beto, 30);
    ventanas.eliminarVentanasDesconexion();
    EXPECT_EQ(ventanas.cantidad(), 0);
    EXPECT_EQ(a->parentView(), nullptr);
    EXPECT_EQ(b->parentView(), nullptr);
    // The windows were detached but still existed; running the deferred deletions shows that
    // closing also frees them.
    borrarPendientes();
    EXPECT_TRUE(a.isNull());
    // Clearing an empty list must do nothing, even though the windows it once held are now
    // deleted.
    ventanas.eliminarVentanasDesconexion();
}

TEST_F(Pausas, aNoticeThatClosedItselfIsNeverTouchedAgain)
{
    // Two notices for one player, with the older set to run out first while the newer has 55 s
    // left.
    QPointer<VentanaGrande> corta = ventanas.desconexionJugador(marco, ana, 5);
    QPointer<VentanaGrande> larga = ventanas.desconexionJugador(marco, ana, 60);
    advance(5000);
    borrarPendientes();
    ASSERT_TRUE(corta.isNull());
    // The list keeps an entry whose window is gone, so it still counts two. It must also remember
    // the player without asking the window.
    EXPECT_EQ(ventanas.cantidad(), 2);
    // The self-closed entry is still the older one: the reconnection takes it, the other stays.
    ventanas.reconexionJugador(ana);
    EXPECT_EQ(larga->parentView(), marco);
    ventanas.eliminarVentanasDesconexion();
    EXPECT_EQ(larga->parentView(), nullptr);
    // Goes past the end of the long notice's minute, so that a countdown surviving the close would
    // show itself.
    advance(60000);
}

class Destinatarios : public MesaVistasTest {
protected:
    void SetUp() override
    {
        MesaVistasTest::SetUp();
        marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")), platform::Layer::Windows);
        QList<BotonInvisible*> botones;
        // Seats 2 to 6 get a button each, spaced 120 units apart and named by seat, which is how
        // boton finds them.
        for (int p = 2; p <= 6; ++p) {
            auto* b = new BotonInvisible(QStringLiteral("botonInvisible%1").arg(p), marco);
            b->setPuesto(p);
            b->setPos(p * 120, 100);
            botones.append(b);
        }
        // The first function looks the seat up at the moment it is called and gives null for an
        // empty one; the second records each gift as "gift:player ID".
        destinatarios = std::make_unique<DestinatariosRegalo>(
            botones, [this](int p) { return puestos.value(p).data(); },
            [this](const QString& regalo, Jugador* j) { enviados << regalo + ":" + j->ID(); });
    }
    BotonInvisible* boton(int p) const
    {
        return marco->child<BotonInvisible>(QStringLiteral("botonInvisible%1").arg(p));
    }
    QList<int> visibles() const
    {
        QList<int> v;
        for (int p = 2; p <= 6; ++p)
            if (boton(p)->isVisible())
                v << p;
        return v;
    }

    platform::View* marco = nullptr;
    Jugador ana{QStringLiteral("77"), QStringLiteral("Ana")};
    Jugador beto{QStringLiteral("78"), QStringLiteral("Beto")};
    Jugador caro{QStringLiteral("79"), QStringLiteral("Caro")};
    QHash<int, QPointer<Jugador>> puestos;
    QStringList enviados;
    // Declared last so that it is destroyed first: its functions read puestos and write enviados.
    std::unique_ptr<DestinatariosRegalo> destinatarios;
};

TEST_F(Destinatarios, exactlyTheOccupiedSeatsAreOfferedAndTheClickSendsToWhoeverSitsThere)
{
    // Four seats, seat 3 empty (seats 2 and 4 taken), and a five-seat table's seat 6.
    puestos[2] = &ana;
    puestos[4] = &beto;
    puestos[6] = &caro;
    destinatarios->pedirDestinatario(QStringLiteral("regalarFlor"));
    EXPECT_EQ(visibles(), (QList<int>{2, 4, 6}));
    puestos[4] = &caro; // someone else took seat 4 meanwhile
    // The player is looked up again on the click, so the gift goes to 79, who sits there now, and
    // not to 78, who did when the buttons appeared.
    EXPECT_TRUE(testkit::click(boton(4)));
    EXPECT_EQ(enviados, QStringList{"regalarFlor:79"});
    EXPECT_TRUE(visibles().isEmpty());
    // One click ends the whole request, so the buttons that were not clicked lose their listener
    // too.
    EXPECT_FALSE(boton(2)->hasEventListener(platform::ViewEvents::CLICK));
}

TEST_F(Destinatarios, aSeatEmptiedBeforeTheClickSendsNothing)
{
    puestos[2] = &ana;
    puestos[3] = &beto;
    destinatarios->pedirDestinatario(QStringLiteral("perro"));
    // The button of seat 3 stays visible, but the lookup on the click finds nobody. Nothing is
    // sent, and the request still ends.
    puestos.remove(3);
    EXPECT_TRUE(testkit::click(boton(3)));
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_TRUE(visibles().isEmpty());
    // A second request listens once per button.
    puestos[3] = &beto;
    destinatarios->pedirDestinatario(QStringLiteral("perro"));
    // Were the listeners added twice, the single click below would record "perro:77" two times.
    destinatarios->pedirDestinatario(QStringLiteral("perro"));
    testkit::click(boton(2));
    EXPECT_EQ(enviados, QStringList{"perro:77"});
}

class Mensaje : public MesaVistasTest {
protected:
    void SetUp() override
    {
        MesaVistasTest::SetUp();
        marco = enPantalla(new platform::View(QStringLiteral("mesaLayout")), platform::Layer::Windows);
        texto = new platform::TextField(QStringLiteral("texto"), marco);
        detalles = new platform::TextField(QStringLiteral("detalles"), marco);
        // A sibling above both texts, so the message has to raise them to be on top.
        new platform::View(QStringLiteral("encima"), marco);
        mensaje = std::make_unique<MensajeJuego>(texto, detalles);
    }
    platform::View* marco = nullptr;
    platform::TextField* texto = nullptr;
    platform::TextField* detalles = nullptr;
    std::unique_ptr<MensajeJuego> mensaje;
};

TEST_F(Mensaje, aMessageShowsItsPlainLinesOnTopForFourSecondsByDefault)
{
    EXPECT_FALSE(texto->isVisible());
    mensaje->mostrar(QStringLiteral("¡Te toca!"), QStringLiteral("<b>Ana</b> pasó"));
    EXPECT_TRUE(texto->isVisible());
    // The tags stay in the text: a message is shown as plain characters, not as markup.
    EXPECT_EQ(detalles->text(), "<b>Ana</b> pasó");
    EXPECT_EQ(marco->childAt(marco->numChildren() - 1), detalles);
    EXPECT_EQ(marco->childAt(marco->numChildren() - 2), texto);
    // The raised text lies over the table and must let clicks through to what is below.
    EXPECT_FALSE(texto->mouseEnabled());
    advance(3999);
    EXPECT_TRUE(texto->isVisible());
    advance(1);
    EXPECT_FALSE(texto->isVisible());
    EXPECT_FALSE(detalles->isVisible());
}

TEST_F(Mensaje, emptyLinesHideAtOnceAndANewMessageCancelsTheOldHide)
{
    mensaje->mostrar(QStringLiteral("Espera"), {}, 10);
    EXPECT_FALSE(detalles->isVisible());
    advance(9000);
    EXPECT_TRUE(texto->isVisible());
    mensaje->mostrar(QStringLiteral("Otra"), QStringLiteral("más"), 4);
    // 9000 + 1500 = 10500 ms, past the first message's end at 10 s. The second ends at 9000 + 4000
    // = 13000 ms, reached by the next advance.
    advance(1500); // the first message's hide would fall here
    EXPECT_TRUE(texto->isVisible());
    EXPECT_EQ(texto->text(), "Otra");
    advance(2500);
    EXPECT_FALSE(texto->isVisible());
    // With both lines empty there is nothing to show, which is how a message is cleared.
    mensaje->mostrar({}, {});
    EXPECT_FALSE(texto->isVisible());
    EXPECT_FALSE(detalles->isVisible());
}
