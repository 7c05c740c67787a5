#pragma once

#include "ServicesFixture.h"
#include "UI/Idioma.h"
#include "UI/ventanas/ColorMesa.h"
#include "config/Opciones.h"
#include "config/ParametrosInicio.h"

#include <QVariantMap>

// Views of the trick games alone: the scheduler, the assets and the Spanish texts.
class VistasFixture : public testkit::ServicesFixture {
protected:
    void SetUp() override
    {
        QVariantMap vars;
        ParametrosInicio::validateStartVars(vars);
        Opciones::fromStartVars(vars);
        Idioma::getInstance().cambiarIdioma("es");
        scheduler().flush();
    }
    void TearDown() override
    {
        ColorMesa::setConsulta({});
        Idioma::reiniciar();
        Opciones::reiniciar();
    }
};
