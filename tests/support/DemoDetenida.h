#pragma once

// The whole client (main view, socket transport, dealer, scenes, views) playing demo/NAME.peer
// against the scripted peer over loopback, stopped N ms in: the moment `./scripts/run --demo NAME
// --screenshot F --after-ms N` shows. The script's real-time pauses become time on the manual
// scheduler: each run of steps between two pauses is played and handled by the client, then the
// scheduler moves on by the pause, a frame at a time, so every animation stands where it would.
#include "ComunicacionLogicaServidor/BajoNivel.h"
#include "FakeServices.h"
#include "ReinicioCliente.h"
#include "ScriptedPeer.h"
#include "SpinUntil.h"
#include "UI/Main.h"
#include "UI/MainArgumentos.h"
#include "UI/mesa/CartaJuego.h"
#include "config/Despliegue.h"
#include "core/net/NetDealer.h"
#include "platform/QtAssets.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <functional>
#include <limits>
#include <memory>

namespace testkit {

class DemoDetenida {
public:
    // With `mostrar` the stage is shown on the offscreen screen and paints every frame, as the
    // window of the running client does.
    explicit DemoDetenida(bool mostrar = false) : mostrar_(mostrar) {}
    static constexpr qint64 HASTA_EL_FIN = std::numeric_limits<qint64>::max();
    ~DemoDetenida()
    {
        delete main_;
        stage_.reset();
        testkit::reiniciarCliente();
        peer_.reset();
        testkit::spinPending();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    DemoDetenida(const DemoDetenida&) = delete;
    DemoDetenida& operator=(const DemoDetenida&) = delete;

    // Plays the demo to `ms` after its start (or to its end); false (and why) when it could not
    // get there. `alPausar` runs after every pause of the script, with the time reached.
    bool llegar(const QString& nombre, qint64 ms, QString* error,
                const std::function<void(qint64)>& alPausar = {})
    {
        const QString demo = QStringLiteral(CARDCLIENT_SOURCE_DIR "/demo/");
        QFile script(demo + nombre + QStringLiteral(".peer"));
        QFile despliegue(demo + QStringLiteral("deployment.json"));
        if (!script.open(QIODevice::ReadOnly) || !despliegue.open(QIODevice::ReadOnly))
            return fallo(error, QStringLiteral("no demo ") + nombre);
        const QString texto = QString::fromUtf8(script.readAll());
        testkit::reiniciarCliente();
        peer_ = std::make_unique<testkit::ScriptedPeer>(
            QRegularExpression(QStringLiteral("\"semilla\"\\s*:\\s*\"([a-z]*)\""))
                .match(QString::fromUtf8(despliegue.readAll()))
                .captured(1));
        if (!peer_->listen())
            return fallo(error, QStringLiteral("the peer cannot listen"));
        Main::registrarVistas(*fx_.assets);
        stage_ = std::make_unique<platform::Stage>();
        main_ = new Main();
        stage_->add(main_);
        if (mostrar_)
            stage_->show();
        if (const QString e = Despliegue::aplicarArchivo(demo + QStringLiteral("deployment.json"));
            !e.isEmpty())
            return fallo(error, e);
        QStringList extra{QStringLiteral("puertos=") + QString::number(peer_->port())};
        const auto modo = QRegularExpression(QStringLiteral("^# modalidad: (\\S+) (\\S+)"),
                                             QRegularExpression::MultilineOption)
                              .match(texto);
        if (modo.hasMatch())
            extra << QStringLiteral("modalidadWeb=") + modo.captured(1)
                  << QStringLiteral("gameName=") + modo.captured(2);
        QMap<QString, QString> parametros;
        if (const QString e = MainArgumentos::leerParametros(demo + QStringLiteral("params.json"), extra,
                                                             QStringLiteral("demo"), &parametros);
            !e.isEmpty())
            return fallo(error, e);
        QVariantMap vars;
        for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
            vars.insert(it.key(), it.value());
        main_->startGame(vars);
        fx_.scheduler.advance(0);

        qint64 hecho = 0;
        QStringList tramo;
        const QStringList lineas = texto.split(QLatin1Char('\n'));
        for (const QString& linea : lineas) {
            const QString l = linea.trimmed();
            if (!l.startsWith(QLatin1String("pause"))) {
                tramo << linea;
                continue;
            }
            if (!jugar(tramo, error))
                return false;
            tramo.clear();
            const qint64 pausa = l.section(QLatin1Char(' '), 1, 1).toLongLong();
            const qint64 paso = std::min(pausa, ms - hecho);
            avanzar(paso);
            hecho += paso;
            if (alPausar)
                alPausar(hecho);
            if (hecho >= ms)
                return true;
        }
        if (!jugar(tramo, error))
            return false;
        if (ms != HASTA_EL_FIN)
            avanzar(ms - hecho);
        return true;
    }

    platform::Stage& stage() { return *stage_; }
    testkit::ManualScheduler& scheduler() { return fx_.scheduler; }

    // What the stage shows at this moment, as a plain painter would draw it: the cards, the texts
    // and the other drawn boxes, in paint order, in stage coordinates.
    struct Pieza {
        enum Tipo { Carta, Texto, Caja } tipo;
        QRectF caja;
        QString texto;
        QFont fuente;
    };
    QList<Pieza> piezas() const
    {
        QList<Pieza> r;
        const auto items = stage_->scene()->items(Qt::AscendingOrder);
        for (QGraphicsItem* it : items) {
            if (!it->isVisible() || !it->isVisibleTo(nullptr) || it->effectiveOpacity() <= 0)
                continue;
            auto* v = qobject_cast<platform::View*>(it->toGraphicsObject());
            if (auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(it)) {
                if (!t->toPlainText().isEmpty())
                    r.append({Pieza::Texto, t->sceneBoundingRect(), t->toPlainText(), t->font()});
                continue;
            }
            if (!v || v->contentRect().isNull())
                continue;
            const QRectF caja = v->mapRectToScene(v->contentRect());
            if (!caja.intersects(QRectF(0, 0, 750, 610)))
                continue;
            r.append({qobject_cast<CartaJuego*>(v) ? Pieza::Carta : Pieza::Caja, caja, {}, {}});
        }
        return r;
    }

private:
    static bool fallo(QString* error, const QString& por)
    {
        if (error)
            *error = por;
        return false;
    }
    // Plays these steps and waits until the client has handled every message they sent.
    bool jugar(const QStringList& pasos, QString* error)
    {
        QString e;
        if (!peer_->loadScript(pasos.join(QLatin1Char('\n')), &e))
            return fallo(error, e);
        const bool ok = testkit::spinUntil(
            [&] {
                fx_.scheduler.advance(0);
                return peer_->done() && ultimoRecibido() == peer_->lastNumberSent();
            },
            20000);
        return ok || fallo(error, QStringLiteral("stopped at: ") + peer_->currentStep());
    }
    // The dealer's link, reached through its subclasses' access.
    struct Enlace : NetDealer {
        static ManejoComunicacion* de(const NetDealer& d) { return (d.*(&Enlace::servidor))(); }
    };
    qint64 ultimoRecibido() const
    {
        if (!NetDealer::hayInstancia())
            return -1;
        const auto* l = dynamic_cast<const BajoNivel*>(Enlace::de(NetDealer::instance()));
        return l ? l->ultimoRecibido() : -1;
    }
    // Time goes on a frame at a time, the client's answers reaching the peer in between.
    void avanzar(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += platform::Scheduler::FRAME_MS) {
            fx_.scheduler.advance(std::min<qint64>(platform::Scheduler::FRAME_MS, ms - t));
            testkit::spinPending();
        }
    }

    bool mostrar_ = false;
    testkit::FakeServices fx_{std::make_unique<platform::QtAssets>()};
    std::unique_ptr<testkit::ScriptedPeer> peer_;
    std::unique_ptr<platform::Stage> stage_;
    Main* main_ = nullptr;
};

} // namespace testkit
