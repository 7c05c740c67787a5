// The table list, a tile and the create form of the real client against the scripted server.
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "UI/Main.h"
#include "UI/botones/BotonComun.h"
#include "UI/controles/OurTextInput.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/CrearMesa.h"
#include "UI/lobby/CrearMesaGeneral.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/lobby/clipMesa.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "core/Juego.h"
#include "model/Mesa.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The client's configuration and the scripted peer are both given this one string, so the two ends
// agree on it.
const QString KEY = QStringLiteral("qwertyu");

// Runs the whole client against a peer on a local port. Messages cross a real connection while
// frames come from the fake scheduler, so each step has to wait for the effect of the one before.
class ExtremoMesasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        ASSERT_TRUE(peer.listen());
        Despliegue::aplicar(QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", KEY}});
        Main::registrarVistas(*fx.assets);
        stage = std::make_unique<platform::Stage>();
        main = new Main();
        stage->add(main);
    }
    void TearDown() override
    {
        // The client view goes before the stage it was added to. If SetUp stopped at its
        // assertion, main is still null and the delete does nothing. Objects queued with
        // deleteLater need the explicit DeferredDelete pass at the end, as no event loop is left
        // to run it.
        delete main;
        stage.reset();
        testkit::reiniciarCliente();
        testkit::spinPending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Steps the fake scheduler by one frame before each look at the condition, so work tied to
    // frames goes on while the connection is awaited. The result is false if the condition does
    // not hold within the limit.
    bool spin(const std::function<bool()>& cond)
    {
        return testkit::spinUntil(
            [&] {
                fx.scheduler.frames(1);
                return cond();
            },
            15000);
    }
    // Looks through everything received so far, so a message that came before the call counts too,
    // and the order of messages is not checked.
    bool llego(const QString& texto)
    {
        return spin([&] {
            for (const auto& m : peer.messages())
                if (m.text == texto)
                    return true;
            return false;
        });
    }
    static QStringList nombres(const QList<Mesa*>& mesas)
    {
        QStringList r;
        for (const Mesa* m : mesas)
            r << m->nombre();
        return r;
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    testkit::ScriptedPeer peer{KEY};
    std::unique_ptr<platform::Stage> stage;
    Main* main = nullptr;
};

TEST_F(ExtremoMesasTest, theTableListFillsBothTabsAndSeatsAndTheFormSendTheirRequests)
{
    main->startGame({{"idJugadorWeb", "100"},
                     {"nickWeb", "Ana"},
                     {"passwordWeb", "pw"},
                     {"modalidadWeb", "buraco"},
                     {"idiomaWeb", "es"},
                     {"salas", "1|Norte"},
                     {"puertos", QString::number(peer.port())}});
    fx.scheduler.advance(0);
    // The peer answers only after the client has spoken, and each later answer waits for its own
    // request in the same way.
    ASSERT_TRUE(spin([&] { return !peer.messages().isEmpty(); }));
    peer.sendText("0|OK");
    ASSERT_TRUE(llego("37|100"));
    peer.send("37", {"100", "-", "P", "1990-01-01", "F", "5000", "10", "5", "1", "", "", "2", "1500", "30",
                     "4", "1", "1"});
    ASSERT_TRUE(llego("12|"));
    // Each table takes twelve fields, the second being its state. The ninth is 1 for table a,
    // which is followed by the four fields of its one player; b and c have 0 there and no player
    // fields.
    peer.send("12", {"a", "1",        "0", "0",   "0", "50", "0", "4", "1", "sin",     "2", "0;1000;1;0;1;1",
                     "7", "Blue Fox", "0", "",    "b", "2",  "0", "0", "0", "200",     "0", "2",
                     "0", "sin",      "0", "0;1", "c", "1",  "0", "0", "0", "1050000", "0", "2",
                     "0", "sin",      "4", "0;1"});
    FondoFijo* shell = main->lobby();
    ASSERT_NE(shell, nullptr);
    ContenedorMesas* lista = shell->contenedorMesas();
    // The answer has to arrive and be filed before the lists are read. States 1 put a and c under
    // the available tables, and state 2 puts b under the others.
    ASSERT_TRUE(spin([&] { return lista->mesasDisponibles().size() == 2; }));
    EXPECT_EQ(nombres(lista->mesasDisponibles()), QStringList({"a", "c"}));
    EXPECT_EQ(nombres(lista->mesasNoDisponibles()), QStringList{"b"});
    clipMesa* primera = lista->clipsShown().first();
    EXPECT_EQ(testkit::textOf(primera, "nombreJugador0"), "Blue");
    // Large stakes are shortened for the tile: 1050000 becomes 1.05M. The player's name above is
    // cut to its first word.
    EXPECT_EQ(testkit::textOf(lista->clipsShown().at(1), "campoApuesta"), "1.05M");

    testkit::click(testkit::requireView(primera, "portaFoto1"));
    // The clicked seat's index, 1, closes the request after the table's name.
    EXPECT_TRUE(llego("17|a||1"));

    testkit::click(testkit::requireView(lista, "botonCrearMesa"));
    CrearMesaGeneral* form = shell->crearMesa()->crearMesaGral();
    ASSERT_TRUE(shell->crearMesa()->isVisible());
    EXPECT_TRUE(llego("301|parametrosCrearMesa"));
    form->inputNombreMesa()->setText("Nueva");
    testkit::click(form->botonCrear());
    EXPECT_TRUE(llego("10|Nueva|1|1|2|pub|sin|0|null|0;1;1;0;1;1"));
    EXPECT_TRUE(llego("300|parametrosCrearMesa|Nueva;;2;;1;;0;;0;;Pub;;;;1;1;0;1;1"));
}

} // namespace
