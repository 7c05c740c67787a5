#pragma once

#include "ComunicacionLogicaServidor/ComunicacionEvent.h"
#include "ComunicacionLogicaServidor/ManejoComunicacion.h"
#include "FakeServices.h"
#include "QtPrinters.h"
#include "ReinicioCliente.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "UI/Main.h"
#include "UI/MainArgumentos.h"
#include "UI/lobby/FondoFijo.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PuestoJugador.h"
#include "ViewHelpers.h"
#include "config/Despliegue.h"
#include "config/Usuario.h"
#include "core/Juego.h"
#include "core/net/NetDealer.h"
#include "model/registry/MesasOnline.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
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
    // The text of demo/NAME.peer, empty when it cannot be read.
    static QString guionDemo(const QString& nombre)
    {
        QFile script(QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/") + nombre + ".peer");
        return script.open(QIODevice::ReadOnly) ? QString::fromUtf8(script.readAll()) : QString();
    }
    // Plays demo/NAME.peer as ./scripts/run does (demo/params.json, demo/deployment.json and the
    // script's "# modalidad: MODE GAME" line) without its real-time pauses; true once the peer ran
    // its last step. `alIniciar` runs once the client has started, before any message is read;
    // with `hasta`, the script ends before its first comment line that begins with it.
    bool ejecutarDemo(const QString& nombre, const std::function<void()>& alIniciar = {},
                      const QString& hasta = {})
    {
        QStringList lineas;
        QVariantMap vars;
        if (!leerDemo(nombre, &lineas, &vars))
            return false;
        QStringList pasos;
        for (const QString& linea : lineas) {
            if (!hasta.isEmpty() && linea.startsWith("# " + hasta))
                break;
            if (!linea.trimmed().startsWith("pause"))
                pasos << linea;
        }
        QString error;
        EXPECT_TRUE(peer->loadScript(pasos.join('\n'), &error)) << error.toStdString();
        iniciar(vars);
        if (alIniciar)
            alIniciar();
        return spin([&] { return peer->done(); });
    }
    // Plays demo/NAME.peer as `./scripts/run --demo NAME --after-ms ms` shows it at its screenshot:
    // the script's pauses pass on the test's scheduler, and each part of the script between two
    // pauses has reached the client, and been handled, before the pause's time runs. True once
    // the moment is reached.
    bool ejecutarDemoHasta(const QString& nombre, int ms)
    {
        QStringList lineas;
        QVariantMap vars;
        if (!leerDemo(nombre, &lineas, &vars))
            return false;
        bool iniciado = false;
        int restante = ms;
        QStringList parte;
        const auto jugarParte = [&]() -> bool {
            QString error;
            EXPECT_TRUE(peer->loadScript(parte.join('\n'), &error)) << error.toStdString();
            parte.clear();
            if (!iniciado) {
                iniciado = true;
                iniciar(vars);
            }
            return spin([&] { return peer->done(); }) && alDia();
        };
        for (const QString& linea : lineas) {
            const QString paso = linea.trimmed();
            if (!paso.startsWith("pause")) {
                parte << linea;
                continue;
            }
            if (!jugarParte())
                return false;
            const int pausa = std::min(paso.section(' ', 1, 1).toInt(), restante);
            if (!pasarTiempo(pausa))
                return false;
            restante -= pausa;
            if (restante <= 0)
                return true;
        }
        return jugarParte() && pasarTiempo(restante);
    }
    // demo/NAME.peer's lines and the start parameters ./scripts/run gives it, with the peer made
    // (demo/deployment.json's key) and the deployment applied.
    bool leerDemo(const QString& nombre, QStringList* lineas, QVariantMap* vars)
    {
        const QString demo = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");
        QFile despliegue(demo + "deployment.json");
        const QString texto = guionDemo(nombre);
        if (!despliegue.open(QIODevice::ReadOnly) || texto.isEmpty())
            return false;
        preparar(QRegularExpression("\"semilla\"\\s*:\\s*\"([a-z]*)\"")
                     .match(QString::fromUtf8(despliegue.readAll()))
                     .captured(1));
        EXPECT_EQ(Despliegue::aplicarArchivo(demo + "deployment.json"), "");
        *lineas = texto.split('\n');
        QStringList extra{"puertos=" + QString::number(peer->port())};
        const auto modo =
            QRegularExpression("^# modalidad: (\\S+) (\\S+)", QRegularExpression::MultilineOption)
                .match(texto);
        if (modo.hasMatch())
            extra << "modalidadWeb=" + modo.captured(1) << "gameName=" + modo.captured(2);
        QMap<QString, QString> parametros;
        EXPECT_EQ(
            MainArgumentos::leerParametros(demo + "params.json", extra, QStringLiteral("demo"), &parametros),
            "");
        vars->clear();
        for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
            vars->insert(it.key(), it.value());
        return true;
    }
    // Every message the peer has written so far has been handled by the client: a marker of a
    // code the client does not know goes last and is heard on the client's link.
    bool alDia()
    {
        static constexpr auto MARCA = "9999";
        struct Acceso : NetDealer {
            static ManejoComunicacion* enlace(const NetDealer& d) { return (d.*(&Acceso::servidor))(); }
        };
        if (!NetDealer::hayInstancia())
            return true;
        ManejoComunicacion* enlace = Acceso::enlace(NetDealer::instance());
        if (!enlace || !peer->isConnected())
            return true;
        const QString numero = QString::number(++marcas_);
        bool oida = false;
        QObject testigo;
        enlace->addEventListener(QString::fromLatin1(MARCA), &testigo, [&](const platform::Event& e) {
            if (const auto* m = e.as<ComunicacionEvent>(); m && m->data.value(0) == numero)
                oida = true;
        });
        peer->send(QString::fromLatin1(MARCA), {numero});
        const bool ok = spin([&] { return oida; });
        enlace->removeListenersOf(&testigo);
        fx.scheduler.advance(0);
        return ok;
    }
    // Scheduler time in steps short enough for the client's pings and their answers to pass.
    bool pasarTiempo(int ms)
    {
        for (int hecho = 0; hecho < ms;) {
            const int paso = std::min(PASO_TIEMPO_MS, ms - hecho);
            fx.scheduler.advance(paso);
            hecho += paso;
            if (!alDia())
                return false;
        }
        return true;
    }
    static constexpr int PASO_TIEMPO_MS = 250;
    int marcas_ = 0;

    // Answers the login and the user's profile, then seats the user at position 0 and players 201,
    // 202... of these nicknames after them at the table `mesa` of as many seats, stake 500, with
    // these options. The caller waits for the views it needs.
    void sentarseEnMesa(const QString& mesa, const QStringList& nicks, const QString& opciones)
    {
        const QString yo = QString::fromLatin1(USUARIO);
        const int asientos = int(nicks.size()) + 1;
        ASSERT_TRUE(llegoCodigo("0"));
        peer->sendText("0|OK");
        ASSERT_TRUE(llegoCodigo("37"));
        peer->send("37", {yo, "-", "Perez", "1990-01-01", "F", "1250000", "10", "5", "1", "", "", "2", "1500",
                          "30", "4", "1", "1"});
        ASSERT_TRUE(llegoCodigo("12"));
        QStringList jugadores;
        for (int p = 1; p < asientos; ++p)
            jugadores << QString::number(200 + p) << nicks[p - 1] << "2"
                      << "2";
        peer->send("4", jugadores);
        peer->send(
            "12", {mesa, "1", "0", "-", "-", "500", "-", QString::number(asientos), "0", "1", "1", opciones});
        ASSERT_TRUE(spin([&] { return MesasOnline::getById(mesa)->maxJugadores() == asientos; }));
        Usuario::joinMesa(MesasOnline::getById(mesa), std::nullopt, 0);
        ASSERT_TRUE(llegoCodigo("17"));
        for (int p = 0; p < asientos; ++p)
            peer->send("23", {mesa, p == 0 ? yo : QString::number(200 + p), "", QString::number(p), ""});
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
