/*
 * Gives panel tests a clean client without a table or a link. SetUp resets the client, installs
 * the recording sound and then loads mode and texts; TearDown undoes the global parts.
 */
#pragma once

#include "JuegoParticular/UI/Configuracion.h"
#include "RecordingSound.h"
#include "ReinicioCliente.h"
#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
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
        // Kept for reading the recorded sounds; Services owns the object, so it isn't for use
        // after TearDown.
        sonido = s.get();
        platform::Services::setSound(std::move(s));
        modo("truco_ar");
        cargarIdioma("es");
    }
    void TearDown() override
    {
        // The random source is static, so one test's choice would otherwise reach the next.
        IndicadorPuntos::setFuenteAzar({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testkit::reiniciarCliente();
        platform::Services::setSound(nullptr);
    }
    // Starts from reset options, so a test can call it again to change mode; the loaded texts stay
    // as they are.
    static void modo(const QString& modalidad)
    {
        Opciones::reiniciar();
        QVariantMap vars{{"modalidadWeb", modalidad}, {"idiomaWeb", "es"}};
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
    }
    void cargarIdioma(const QString& codigo)
    {
        Idioma::getInstance().cambiarIdioma(codigo);
        // Runs the queued work now, so the texts can be read on return.
        scheduler().flush();
    }

    testkit::RecordingSound* sonido = nullptr;
};
