/*
 * Checks that the page's nick wins over the deployment's, while the id and password the page
 * leaves out come from the deployment.
 */
#include "ConfigFixture.h"

class DatosInicioTest : public ConfigFixture {};

TEST_F(DatosInicioTest, userStartValuesComeFromThePageOrTheTestAccount)
{
    desplegar({{"idJugadorWeb", "900"}, {"nickWeb", "Prueba"}, {"passwordWeb", "secreto"}});
    iniciarWeb({{"nickWeb", "Ana"}});
    EXPECT_TRUE(DatosInicio::configurado());
    EXPECT_EQ(DatosInicio::idJugador(), "900");
    EXPECT_EQ(DatosInicio::nick(), "Ana");
    EXPECT_EQ(DatosInicio::password(), "secreto");
}
