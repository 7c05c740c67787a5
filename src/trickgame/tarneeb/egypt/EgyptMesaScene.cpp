/*
 * Passes the bidding between the dealer and the table area, and shows each announced bid at the
 * bidder's seat. A request goes from the dealer through the scene to the area's bid window, and
 * the choice made there returns through the scene to the dealer. Area and dealer are looked up and
 * cast at each use; when one is absent or of another type, that step is skipped.
 */
#include "trickgame/tarneeb/egypt/EgyptMesaScene.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "trickgame/tarneeb/egypt/EgyptDealer.h"
#include "trickgame/tarneeb/egypt/UI/EgyptLayout.h"
#include "trickgame/tarneeb/egypt/UI/VentanaSeleccionTriunfoTarneebEgypt.h"

EgyptLayout* EgyptMesaScene::egyptLayout() const
{
    return qobject_cast<EgyptLayout*>(trickGameLayout());
}

EgyptDealer* EgyptMesaScene::egyptDealer()
{
    return dynamic_cast<EgyptDealer*>(trickGameDealer());
}

void EgyptMesaScene::netTarneeb_askContrato(int n, const QString& palo, bool doblar)
{
    if (EgyptLayout* area = egyptLayout())
        area->egypt_PedirContrato(n, palo, doblar);
}

void EgyptMesaScene::mesaEgypt_pickContrato(int n, const QString& palo)
{
    if (EgyptDealer* d = egyptDealer())
        d->enviarContrato(n, palo);
}

void EgyptMesaScene::netEgypt_AvisoBazas(Jugador* jugador, const QString& palo, const QString& bid)
{
    LayoutJuegoGral* marco = layoutGral();
    MarcadorPuntajeTrick* m = marco && jugador ? marco->getMarcadorPuntajeJugador(jugador) : nullptr;
    if (m) {
        // Bids call no trump J, but the marker's picture has its own state name for it; the other
        // letters serve as state names unchanged.
        const QString estado = palo == u"J" ? QString::fromLatin1(MarcadorPuntajeTrick::SIN_TRIUNFO) : palo;
        // An empty bid counts as 0 and shows dashes without a suit. A bid of 8 in P shows 0 and 8
        // beside the picture for P.
        const QString apuesta = bid.isEmpty() ? QStringLiteral("0") : bid;
        if (apuesta != u"0") {
            m->valor1()->setText(QStringLiteral("0"));
            m->valor2()->setText(apuesta);
            const bool conIcono = m->muestra()->gotoState(estado);
            // Hidden when gotoState reports false, so an earlier suit does not stay beside the new
            // bid.
            m->muestra()->setVisible(conIcono);
        } else {
            m->valor1()->setText(QStringLiteral("-"));
            m->valor2()->setText(QStringLiteral("-"));
            m->muestra()->setVisible(false);
        }
        m->setVisible(true);
    } else {
        qCDebug(lcFamily) << "Egyptian bid marker skipped: the player has no seat here";
    }
    // Done even when no marker was found, so a notice closes the window in either case.
    if (EgyptLayout* area = egyptLayout())
        if (VentanaSeleccionTriunfoTarneebEgypt* v = area->contratoEgypt())
            v->ocultar();
}
