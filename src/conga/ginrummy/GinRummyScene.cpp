/*
 * Runs the upcard offer at the table: the dealer opens it, the stock shows it, and the user's
 * click goes back through the dealer. The flag ofertaAbierta_ lets one reply out for each offer.
 */
#include "conga/ginrummy/GinRummyScene.h"

#include "UI/Idioma.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/ginrummy/GinRummyDealer.h"
#include "core/net/NetDealer.h"

GinRummyDealer* GinRummyScene::ginRummyGameDealer()
{
    return dynamic_cast<GinRummyDealer*>(congaGameDealer());
}

void GinRummyScene::setUp(Juego* owner)
{
    CongaScene::setUp(owner);
    if (CongaLayout* area = congaLayout())
        if (area->datosConga())
            area->datosConga()->setVisible(false);
}

void GinRummyScene::netGin_avisoRobarPozo()
{
    ofertaAbierta_ = true;
    if (MazoConga* mazo = mazoConga())
        mazo->avisoRobarPozo();
}

void GinRummyScene::netGin_avisoRespuestaRobarPozo(Jugador* jugador, bool tomo)
{
    // An answer from either player closes the offer, so a click by the user after it sends
    // nothing.
    ofertaAbierta_ = false;
    if (LayoutJuegoGral* marco = layoutGral())
        marco->mostrarGloboDialogo(
            jugador, Idioma::getEtiqueta(tomo ? QStringLiteral("acepto") : QStringLiteral("paso")), false);
    if (MazoConga* mazo = mazoConga())
        mazo->esconderAvisoRobarPozo();
}

void GinRummyScene::mesa_responderRobarPozo(const QString& respuesta)
{
    if (!ofertaAbierta_)
        return;
    // Cleared before sending, so a second click finds the offer already closed although the
    // buttons are still shown.
    ofertaAbierta_ = false;
    if (GinRummyDealer* d = ginRummyGameDealer())
        d->enviarRespuestaRobarPozo(respuesta);
}
