/*
 * Prepares the global services and settings that Truco panels read, with no table view or running
 * client. Each test starts from a client reset and gets a recording sound, truco_ar options and
 * Spanish texts, which it can change through modo and cargarIdioma. A test that needs chat lines
 * sent calls chatDeMesa first.
 */
#pragma once

#include "FakeLink.h"
#include "RecordingSound.h"
#include "ReinicioCliente.h"
#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Usuario.h"
#include "core/net/NetDealer.h"
#include "model/Mesa.h"
#include "platform/Services.h"
#include "truco/UI/IndicadorPuntos.h"

#include <QCoreApplication>
#include <QEvent>

// The scheduler and assets (ServicesFixture), a recording sound, the options of a Truco mode
// and the packaged Spanish texts.
class PanelFixture : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        auto s = std::make_unique<testkit::RecordingSound>();
        // The sound service takes ownership below, so this borrowed pointer is good only until
        // TearDown replaces the sound.
        sonido = s.get();
        platform::Services::setSound(std::move(s));
        modo("truco_ar");
        cargarIdioma("es");
    }
    void TearDown() override
    {
        IndicadorPuntos::setFuenteAzar({});
        // Runs pending deleteLater deletions while the recording sound is still registered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testkit::reiniciarCliente();
        platform::Services::setSound(nullptr);
    }
    static void modo(const QString& modalidad)
    {
        // Clears the previous mode's options before the new ones are read.
        Opciones::reiniciar();
        QVariantMap vars{{"modalidadWeb", modalidad}, {"idiomaWeb", "es"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
    }
    void cargarIdioma(const QString& codigo)
    {
        Idioma::getInstance().cambiarIdioma(codigo);
        scheduler().flush();
    }

    // A dealer on a fake link and a current table, so that table chat lines are sent.
    testkit::FakeLink* chatDeMesa()
    {
        auto l = std::make_unique<testkit::FakeLink>();
        // The dealer ends up owning the link; the caller must not delete it.
        testkit::FakeLink* link = l.get();
        NetDealer::registerNetDealer(std::make_unique<NetDealer>(std::move(l)));
        QVariantMap vars{{"idJugadorWeb", "100"}, {"nickWeb", "Yo"}, {"passwordWeb", "x"}};
        Usuario::fromStartVars(vars);
        // Usuario keeps a pointer to a fixture member, which outlives TearDown.
        Usuario::setMesa(&mesaChat);
        return link;
    }

    testkit::RecordingSound* sonido = nullptr;
    Mesa mesaChat{QStringLiteral("m1")};
};
