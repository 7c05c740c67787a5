#pragma once

#include "../config/FakeDevice.h"
#include "FakeHostPage.h"
#include "FakeImages.h"
#include "RecordingSound.h"
#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "UI/ventanas/ColorMesa.h"
#include "config/Configuracion.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "platform/Services.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QEvent>

// The scheduler, the assets and a stage (from ServicesFixture), a recording sound, a fake image
// loader and device, the web build's options and the packaged Spanish texts loaded.
class WidgetsFixture : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        auto s = std::make_unique<testkit::RecordingSound>();
        sonido = s.get();
        platform::Services::setSound(std::move(s));
        auto i = std::make_unique<FakeImages>();
        imagenes = i.get();
        platform::Services::setImages(std::move(i));
        auto d = nuevoFakeDevice();
        dispositivo = d.get();
        platform::Services::setDevice(std::move(d));
        platform::Services::setHostPage(std::make_unique<testkit::FakeHostPage>()); // the lobby's samples
        Opciones::setIsApp(false);
        configurar({});
        cargarIdioma("es");
    }
    void TearDown() override
    {
        borrarPendientes();
        ColorMesa::setConsulta({});
        Configuracion::reiniciar();
        Idioma::reiniciar();
        Opciones::reiniciar();
        Opciones::setIsApp(false);
        Despliegue::limpiar();
        platform::Services::setSound(nullptr);
        platform::Services::setImages(nullptr);
        platform::Services::setDevice(nullptr);
        platform::Services::setHostPage(nullptr);
    }
    static void configurar(QVariantMap vars)
    {
        Opciones::reiniciar();
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
    }
    void cargarIdioma(const QString& codigo)
    {
        Idioma::getInstance().cambiarIdioma(codigo);
        scheduler().flush();
    }
    // Puts a view on the stage, on the windows layer.
    template <class T> T* enPantalla(T* v)
    {
        stage().add(v, platform::Layer::Windows);
        return v;
    }
    // Runs the deletions that views asked for with deleteLater().
    static void borrarPendientes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    testkit::RecordingSound* sonido = nullptr;
    FakeImages* imagenes = nullptr;
    FakeDevice* dispositivo = nullptr;
};
