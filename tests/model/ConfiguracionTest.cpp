/*
 * Pins the configuration's constants and tests two settings that change at run time, the sound
 * switch and the scrambler key. Both are static state that outlives a test, so the tests that
 * write them use the ConfiguracionTest fixture, while the constant tests only read and need none.
 * Writing the switch also reaches the sound service, which is observed through FakeServices.
 */
#include "config/Configuracion.h"

#include "FakeServices.h"

#include <gtest/gtest.h>

class ConfiguracionTest : public ::testing::Test {
protected:
    // Runs even when a test fails, so a switch left off or a key left set cannot leak into the
    // next test, such as the one that expects the switch to start on.
    void TearDown() override { Configuracion::reiniciar(); }
};

TEST(Configuracion, chatStylesAreExactTexts)
{
    // The match is exact down to the double space before "size" in some rows, so tidying the
    // spacing on one side only breaks the test.
    const std::pair<const char*, const char*> estilos[] = {
        {Configuracion::FUENTE_TEXTO_CHAT_LOBBY, "<font color='#CCCCCC' size = '11'><b>"},
        {Configuracion::FIN_FUENTE_COMUN, "</font>"},
        {Configuracion::FUENTE_NICK_USUARIO, "<font color='#FFFFFF'  size = '11'><b>"},
        {Configuracion::FUENTE_NICK_OTRO_JUGADOR, "<font color='#FFEE33' size = '11'><b>"},
        {Configuracion::FUENTE_NICK_USUARIO_PRIVADO, "<font color='#FFFFFF' size = '11'><b>"},
        {Configuracion::FUENTE_NICK_OTRO_JUGADOR_PRIVADO, "<font color='#FF2200' size = '11'><b>"},
        {Configuracion::FIN_FUENTE_NICK, "</b></font>"},
        {Configuracion::FUENTE_MENSAJE_BIENVENIDA, "<font color='#FF8400'  size = '13'><b>"},
        {Configuracion::FUENTE_TEXTO_CHAT_MESA, "<font color='#CCCCCC' size = '11'><b>"},
        {Configuracion::FIN_FUENTE_COMUN_MESA, "</font>"},
        {Configuracion::FUENTE_NICK_USUARIO_MESA, "<font color='#FFFFFF' size = '10'><b>"},
        {Configuracion::FUENTE_NICK_OTRO_JUGADOR_MESA, "<font color='#CC9900' size = '10'><b>"},
        {Configuracion::FUENTE_MENSAJE_BIENVENIDA_MESA, "<font color='#00CCFF'  size = '11'><b>"},
        {Configuracion::FICHAS, "ficha"},
    };
    for (const auto& [valor, esperado] : estilos)
        EXPECT_STREQ(valor, esperado);
}

TEST(Configuracion, numericConstants)
{
    // Each value is held as a double, which is exact for these integers and for 0.5, so plain
    // equality needs no tolerance.
    const std::pair<double, double> valores[] = {
        {Configuracion::MAX_LINEAS_DESPLEGADAS_CHAT, 80},
        {Configuracion::MAX_LINEAS_DESPLEGADAS_CHAT_MESA, 80},
        {double(Configuracion::COLOR_BRILLO_BOTONES), 0xFFFFAA},
        {Configuracion::ALPHA_BRILLO_BOTONES, 0.5},
        {Configuracion::PASO_BRILLO_BOTONES, 4},
        {Configuracion::GLOW_MIN_BRILLO_BOTONES, 2},
        {Configuracion::GLOW_MAX_BRILLO_BOTONES, 5},
        {Configuracion::DISTANCE_POPUP, 5},
        {Configuracion::ANGLE_POPUP, 215},
        {double(Configuracion::COLOR_POPUP), 0},
        {Configuracion::ALPHA_POPUP, 1},
        {Configuracion::BLURX_POPUP, 10},
        {Configuracion::BLURY_POPUP, 10},
        {Configuracion::STRENGTH_POPUP, 1},
        {Configuracion::QUALITY_POPUP, 3},
        {Configuracion::INTERVALO_REPARTO_CARTAS, 300},
        {Configuracion::INTERVALO_CAMBIAR_PUNTAJE, 50},
    };
    for (const auto& [valor, esperado] : valores)
        EXPECT_EQ(valor, esperado);
    EXPECT_FALSE(Configuracion::INNER_POPUP);
    EXPECT_FALSE(Configuracion::KNOCKOUT_POPUP);
}

TEST_F(ConfiguracionTest, soundSwitchStartsOnAndCanBeWritten)
{
    EXPECT_TRUE(Configuracion::SONIDO_ON());
    Configuracion::setSONIDO_ON(false);
    EXPECT_FALSE(Configuracion::SONIDO_ON());
}

TEST_F(ConfiguracionTest, soundSwitchSilencesEverySoundButKeepsPlayingOnes)
{
    testkit::FakeServices fx;
    // Started while the switch is still on, so there is one sound that must go on playing after it
    // is turned off.
    auto sonando = fx.sound.play(QStringLiteral("lighterChic"), {});
    ASSERT_EQ(fx.sound.played().size(), 1u);
    Configuracion::setSONIDO_ON(false);
    EXPECT_FALSE(fx.sound.enabled());
    fx.sound.play(QStringLiteral("lighterChic"), {}); // a caller that never asks the switch
    // The count stays at 1 because the service itself drops the request while the switch is off;
    // callers need no check of their own.
    EXPECT_EQ(fx.sound.played().size(), 1u);
    EXPECT_TRUE(fx.sound.played().front().channel->playing());
    Configuracion::setSONIDO_ON(true);
    EXPECT_TRUE(fx.sound.enabled());
}

TEST_F(ConfiguracionTest, scramblerKeyHasNoBuiltInValueAndMustHaveItsForm)
{
    EXPECT_FALSE(Configuracion::haySEMILLA());
    EXPECT_EQ(Configuracion::SEMILLA(), "");
    // The accepted form is seven lower-case ASCII letters. The rows try six and eight letters, a
    // capital, a digit, a space and an accent. fromUtf8 reads the accented letter as one
    // character, so that key has the right length and fails on the letter alone.
    for (const char* malo : {"", "abcdef", "abcdefgh", "Abcdefg", "abc1efg", "abc efg", "ábcdefg"})
        EXPECT_FALSE(Configuracion::setSEMILLA(QString::fromUtf8(malo))) << malo;
    EXPECT_FALSE(Configuracion::haySEMILLA());
    EXPECT_TRUE(Configuracion::setSEMILLA("qwertyu"));
    EXPECT_FALSE(Configuracion::setSEMILLA("bad"));
    EXPECT_EQ(Configuracion::SEMILLA(), "qwertyu"); // a bad key leaves the good one
}
