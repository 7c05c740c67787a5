#pragma once

#include "FakeDeviceFacts.h"
#include "RecordingSound.h"
#include "ReinicioCliente.h"
#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "config/Configuracion.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QEvent>

// The scheduler, the assets and a stage, a recording sound, a device, the web build's options and
// the packaged Spanish texts loaded; every single instance of the client fresh before and after.
class MesaVistasTest : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        testkit::reiniciarCliente();
        auto s = std::make_unique<testkit::RecordingSound>();
        sonido = s.get();
        platform::Services::setSound(std::move(s));
        platform::Services::setDevice(std::make_unique<testkit::FakeDeviceFacts>());
        Opciones::setIsApp(false);
        QVariantMap vars;
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma(QStringLiteral("es"));
        scheduler().flush();
    }
    void TearDown() override
    {
        borrarPendientes();
        testkit::reiniciarCliente();
        Configuracion::reiniciar();
        platform::Services::setSound(nullptr);
        platform::Services::setDevice(nullptr);
    }
    template <class T> T* enPantalla(T* v, platform::Layer capa = platform::Layer::Balloons)
    {
        stage().add(v, capa);
        return v;
    }
    static void borrarPendientes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    testkit::RecordingSound* sonido = nullptr;
};
