#pragma once

#include "FakeServices.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "UI/Main.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "core/Juego.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The whole client (main view, real socket transport, dealer, scenes, lobby shell and table
// frame) against the scripted peer over loopback.
class ClienteFixture : public ::testing::Test {
public:
    // The demo user's id and the scrambler key of iniciarEnModo.
    static constexpr auto CLAVE = "qwertyu";
    static constexpr auto USUARIO = "100";

protected:
    void TearDown() override
    {
        delete main;
        main = nullptr;
        stage.reset();
        testkit::reiniciarCliente();
        peer.reset();
        testkit::spinPending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void preparar(const QString& clave)
    {
        testkit::reiniciarCliente();
        peer = std::make_unique<testkit::ScriptedPeer>(clave);
        ASSERT_TRUE(peer->listen());
        Main::registrarVistas(*fx.assets);
        stage = std::make_unique<platform::Stage>();
        main = new Main();
        stage->add(main);
    }
    void iniciar(const QVariantMap& p)
    {
        main->startGame(p);
        fx.scheduler.advance(0); // the packaged language file
    }
    // The demo user in one room on the peer, playing `modo`; `extra` adds or replaces start
    // parameters.
    void iniciarEnModo(const QString& modo, const QVariantMap& extra = {})
    {
        preparar(QString::fromLatin1(CLAVE));
        Despliegue::aplicar(
            QVariantMap{{"servidorWeb", "127.0.0.1"}, {"semilla", QString::fromLatin1(CLAVE)}});
        QVariantMap p{{"idJugadorWeb", QString::fromLatin1(USUARIO)},
                      {"nickWeb", "Ana Maria"},
                      {"passwordWeb", "pw"},
                      {"modalidadWeb", modo},
                      {"idiomaWeb", "es"},
                      {"salas", "1|Sala Norte"},
                      {"puertos", QString::number(peer->port())}};
        p.insert(extra);
        iniciar(p);
    }
    // A client message with that code, or with exactly that text, has reached the peer.
    bool llegoCodigo(const QString& codigo)
    {
        return spin([&] { return peer->codes().contains(codigo); });
    }
    bool llegoTexto(const QString& texto)
    {
        return spin([&] {
            for (const auto& m : peer->messages())
                if (m.text == texto)
                    return true;
            return false;
        });
    }

    static bool spin(const std::function<bool()>& cond) { return testkit::spinUntil(cond, 15000); }
    QStringList escenas() const { return main->juego() ? main->juego()->tiposEscenas() : QStringList{}; }
    LayoutJuegoGral* frame() const { return main->lobby() ? main->lobby()->layoutJuegoGral() : nullptr; }
    // Seat views' shown short names, "-" for hidden ones.
    QStringList puestos() const
    {
        QStringList r;
        for (int n = 1; n <= 6; ++n) {
            PuestoJugador* p = frame()->getPuestoAt(n);
            r << (p->isVisible() ? p->nombreCorto() : QStringLiteral("-"));
        }
        return r;
    }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    std::unique_ptr<testkit::ScriptedPeer> peer;
    std::unique_ptr<platform::Stage> stage;
    Main* main = nullptr;
};
