/*
 * Sets up the table area: it shows the round table, places and scales it, and moves it behind the
 * rest of the frame. It also gives typed access to the player's own hand.
 */
#include "conga/vintage/UI/CongaVintageLayout.h"

#include "UI/Capas.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MesaRedonda.h"
#include "conga/vintage/CongaVintageScene.h"
#include "conga/vintage/UI/CongaVintageBaza.h"

CongaVintageLayout::CongaVintageLayout(platform::View* parent) : CongaLayout(parent) {}

CongaVintageBaza* CongaVintageLayout::congaVintageBaza() const
{
    // Null when the own hand is missing or of another type.
    return dynamic_cast<CongaVintageBaza*>(bazaPropia());
}

void CongaVintageLayout::componenteCreado()
{
    // The base runs first, since the table is looked up right after it; without a table nothing
    // else is done.
    CongaLayout::componenteCreado();
    MesaRedonda* m = mesaRedonda();
    if (!m)
        return;
    m->setVisible(true);
    if (m->logoMarca())
        m->logoMarca()->setVisible(false);
    m->setScaleXY(ESCALA_MESA_REDONDA);
    m->setPos(SITIO_MESA_REDONDA);
    if (m->mascara())
        m->mascara()->setY(Y_MASCARA);
    // Behind everything the frame shows, the table area too.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->addChildAt(Capas::poner(m, Capas::Mesa::Pano), 0);
}
