/*
 * Adapts the Conga table area to Chinchón by keeping the round table out of sight and replacing
 * the closing notice.
 */
#include "conga/chinchon/UI/ChinchonLayout.h"

#include "UI/Idioma.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MesaRedonda.h"
#include "conga/CongaScene.h"
#include "conga/chinchon/UI/AvisoChinchon.h"
#include "model/Jugador.h"

void ChinchonLayout::componenteCreado()
{
    CongaLayout::componenteCreado();
    // The table colour shows the backdrop again when the preference arrives: it stays clear.
    if (MesaRedonda* m = mesaRedonda()) {
        // Zero alpha keeps the table unseen even if something makes it visible again, and without
        // the mouse it takes no clicks.
        m->setVisible(false);
        m->setAlpha(0);
        m->setMouseEnabled(false);
    }
}

void ChinchonLayout::avisoConga(Jugador* jugador)
{
    // The notice is placed and sized before it starts, and it deletes itself, so no pointer is
    // kept. A null player leaves the name out of the message.
    auto* aviso = new AvisoChinchon();
    addChild(aviso);
    aviso->setPos(SITIO_AVISO_CONGA);
    aviso->setWidth(TAMANO_AVISO_CONGA.width());
    aviso->setHeight(TAMANO_AVISO_CONGA.height());
    aviso->reproducirAnimacion();
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevoMensajeJuego((jugador ? jugador->nickname() : QString()) +
                                 Idioma::getEtiqueta(QStringLiteral("hizoChinchon")));
}
