/*
 * Gives each settings test a blank set of process-wide holders and a way to replay the web start.
 * Tests deploy values before iniciarWeb, because validation draws its defaults from the
 * deployment. The holders then read the same completed map, which is also returned.
 */
#pragma once

#include "FakeDevice.h"
#include "config/DatosInicio.h"
#include "config/Despliegue.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"
#include "config/Servidor.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

// Fresh settings, an empty deployment and a fake device for every test.
class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The raw pointer is taken before the move, which leaves d empty; tests use it to change
        // or inspect the installed device.
        auto d = nuevoFakeDevice();
        device = d.get();
        platform::Services::setDevice(std::move(d));
        reiniciarTodo();
    }
    void TearDown() override
    {
        reiniciarTodo();
        platform::Services::reset();
    }
    static void reiniciarTodo()
    {
        Opciones::reiniciar();
        Opciones::setIsApp(false);
        Servidor::reiniciar();
        DatosInicio::reiniciar();
        Despliegue::limpiar();
    }
    // The web start: defaults, then the three holders in order.
    static QVariantMap iniciarWeb(QVariantMap vars = {})
    {
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Servidor::fromStartVars(vars);
        DatosInicio::fromStartVars(vars);
        return vars;
    }
    static void desplegar(const QVariantMap& valores) { Despliegue::aplicar(valores); }

    FakeDevice* device = nullptr;
};
