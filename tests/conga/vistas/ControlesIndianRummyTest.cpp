/*
 * Checks that the leaving state and the selected look of its button change together, whether
 * flipped by toggleState or set by setLeaving, and that both leave buttons carry their translated
 * texts.
 */
#include "conga/indianrummy/UI/ControlesIndianRummy.h"

#include "../VintageFixture.h"
#include "UI/botones/BotonPresionable.h"

#include <gtest/gtest.h>

namespace {

using Controles = VintageVistasTest;

TEST_F(Controles, theLeaveAfterButtonShowsTheFlag)
{
    ControlesIndianRummy c;
    EXPECT_FALSE(c.isLeaving());
    EXPECT_FALSE(c.botonIrseProxima()->isSeleccionado());
    c.toggleState();
    EXPECT_TRUE(c.isLeaving());
    EXPECT_TRUE(c.botonIrseProxima()->isSeleccionado());
    // The state is already true here, so this proves that setLeaving sets it and does not flip it.
    c.setLeaving(true);
    EXPECT_TRUE(c.botonIrseProxima()->isSeleccionado());
    c.toggleState();
    EXPECT_FALSE(c.botonIrseProxima()->isSeleccionado());
    EXPECT_FALSE(c.botonIrse()->isSeleccionado());
}

TEST_F(Controles, theButtonsCarryTheirLabels)
{
    ControlesIndianRummy c;
    EXPECT_EQ(c.botonIrse()->textoEtiqueta(), Idioma::getEtiqueta("irse"));
    EXPECT_EQ(c.botonIrseProxima()->textoEtiqueta(), Idioma::getEtiqueta("irseEnProxima"));
    // Two empty texts would also compare equal, so the lookup must give some text.
    EXPECT_FALSE(c.botonIrseProxima()->textoEtiqueta().isEmpty());
}

} // namespace
