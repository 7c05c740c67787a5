/*
 * Stands between the King dealer and the table area: calls from the dealer's side open windows or
 * write markers, and answers given in those windows go back out through the dealer. The scene
 * keeps no state of its own; the current contract lives in the area's contrato field, where a
 * negative value means none yet. Each call looks up the layout, frame or dealer afresh and leaves
 * out its part when that is null, so a message that finds no table area opens no window.
 */
#include "trickgame/king/KingMesaScene.h"

#include "UI/Idioma.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MarcadorTrick.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "trickgame/UI/TrickBaza.h"
#include "trickgame/king/ContratosKing.h"
#include "trickgame/king/KingDealer.h"
#include "trickgame/king/UI/KingLayout.h"

KingLayout* KingMesaScene::kingLayout() const
{
    return qobject_cast<KingLayout*>(trickGameLayout());
}

// Null when the current dealer is not a KingDealer; the kingMesa_ methods then send nothing.
KingDealer* KingMesaScene::kingDealer()
{
    return dynamic_cast<KingDealer*>(trickGameDealer());
}

void KingMesaScene::setUp(Juego* owner)
{
    TrickGameMesaScene::setUp(owner);
    // The contract is reset before anunciarContrato is registered, so a language load that comes
    // before the first hand finds a negative contract and announces nothing.
    if (LayoutParticularTrickGame* area = trickGameLayout())
        area->contrato = -1;
    Idioma::registrar(this, &KingMesaScene::anunciarContrato);
}

void KingMesaScene::tearDown()
{
    // Unregistered before the base tears down, so no language load can call into a half-dismantled
    // scene.
    Idioma::desregistrar(this, &KingMesaScene::anunciarContrato);
    TrickGameMesaScene::tearDown();
}

// Gets the label key from the table type and the contract number, stores it in the trick view and
// has that view write its text. Runs both for a new hand and as the language callback, so it must
// work at any moment: without area, trick view or contract it does nothing.
void KingMesaScene::anunciarContrato()
{
    LayoutParticularTrickGame* area = trickGameLayout();
    TrickBaza* mano = trickBaza();
    if (!area || !mano || area->contrato < 0)
        return;
    // The table type is the second parameter; a table with fewer parameters gives an empty type,
    // which formaDeTipo has to resolve.
    const QString tipo = mesa() && mesa()->params().size() > 1 ? mesa()->params().at(1) : QString();
    // With no key for this contract, the key already held in triunfoEtiqueta stays.
    if (const std::optional<QString> clave =
            ContratosKing::etiquetaContrato(ContratosKing::formaDeTipo(tipo), area->contrato))
        mano->triunfoEtiqueta = *clave;
    if (platform::View* etiqueta = mano->etiquetaMuestra())
        etiqueta->setVisible(true);
    mano->etiquetar();
}

// With mostrar false the markers keep their present visibility; nothing is hidden here.
void KingMesaScene::guionesEnMarcadores(bool mostrar)
{
    LayoutJuegoGral* marco = layoutGral();
    Mesa* m = mesa();
    if (!marco || !m)
        return;
    for (int i = 0; i < m->cantJugadores(); ++i) {
        Jugador* j = m->jugadorAt(i);
        if (!j)
            continue;
        if (MarcadorTrick* marcador = marco->getMarcadorTrick(j)) {
            marcador->setTop(QStringLiteral("-"));
            if (mostrar)
                marcador->show();
        }
    }
}

// The base handles the new hand first. The announcement then uses the contract the area holds at
// that point, and the dashes wipe the trick marks of the hand before.
void KingMesaScene::netTrick_setRepartidor(Jugador* repartidor, int n)
{
    TrickGameMesaScene::netTrick_setRepartidor(repartidor, n);
    anunciarContrato();
    guionesEnMarcadores(true);
}

void KingMesaScene::netKing_pickMuestra(bool nulos)
{
    if (KingLayout* area = kingLayout())
        area->mostrarKingSeleccionMuestra(nulos);
}

void KingMesaScene::netKing_showSubasta(int m, bool flag)
{
    // The flag goes out as an explicit 1 or 0 because pedirContrato's default of -1 counts as
    // non-zero, which would also enable bids of equal worth.
    if (KingLayout* area = kingLayout())
        area->pedirContrato(m, flag ? 1 : 0);
}

void KingMesaScene::netKing_showPocaBaza()
{
    if (KingLayout* area = kingLayout())
        area->mostrarPocaBaza();
}

void KingMesaScene::netKing_showAceptarSubasta(int n, bool flag)
{
    if (KingLayout* area = kingLayout())
        area->ofrecerSubasta(n, flag);
}

void KingMesaScene::netKing_showUltimatum()
{
    if (KingLayout* area = kingLayout())
        area->preguntarUltimatum();
}

void KingMesaScene::netKing_showOferta(Jugador* jugador, int n)
{
    LayoutJuegoGral* marco = layoutGral();
    if (marco) {
        // All score markers are hidden before the offering player's one is filled, so just the
        // latest offer can be on view.
        marco->ocultarMarcadoresPuntaje();
        if (MarcadorPuntajeTrick* m = marco->getMarcadorPuntajeJugador(jugador)) {
            m->valor1()->setText(QString::number(n));
            m->valor2()->setText(QString::number(ContratosKing::puntosOferta(n)) + QLatin1Char('p'));
            // An offer of 0 leaves even this marker hidden.
            m->setVisible(n != 0);
        } else {
            qCDebug(lcFamily) << "King offer marker skipped: the player has no seat here";
        }
    }
    // Stands apart from the marker block, so the user's windows close even if the player has no
    // marker.
    if (KingLayout* area = kingLayout()) {
        area->ocultarSeleccionMano();
        area->ocultarSeleccionMuestra();
    }
}

void KingMesaScene::netKing_setBeneficiario(Jugador* jugador)
{
    if (LayoutParticularTrickGame* area = trickGameLayout())
        if (CartaJuego* muerto = area->getMuerto(jugador))
            muerto->setVisible(true);
    // The message line is plain text: the name shows as typed, whatever it holds.
    if (LayoutJuegoGral* marco = layoutGral())
        marco->nuevoMensajeJuego(Idioma::reemplazar(Idioma::getEtiqueta(QStringLiteral("leiComienzo")),
                                                    QStringLiteral("%"), jugador->primerNombre()),
                                 QString());
}

void KingMesaScene::netTrick_ganadorMano(Jugador* jugador, int n)
{
    TrickGameMesaScene::netTrick_ganadorMano(jugador, n);
    // The dashes must come before the winner's mark, as they overwrite the top of every marker,
    // the winner's included.
    guionesEnMarcadores(false);
    LayoutJuegoGral* marco = layoutGral();
    MarcadorTrick* marcador = marco && jugador ? marco->getMarcadorTrick(jugador) : nullptr;
    if (!marcador) {
        qCDebug(lcFamily) << "King trick marker skipped: the winner has no seat here";
        return;
    }
    // A gain carries an explicit plus: 3 shows as "+3", 0 as "0" and -2 as "-2".
    marcador->setTop(n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n));
}

void KingMesaScene::netTrick_puntosContrato(int segundos, const QList<Jugador*>& jugadores,
                                            const QList<QStringList>& valores, bool reconexion)
{
    TrickGameMesaScene::netTrick_puntosContrato(segundos, jugadores, valores, reconexion);
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    // Players and value lists are paired by index, and the loop stops at the shorter list.
    for (qsizetype i = 0; i < jugadores.size() && i < valores.size(); ++i) {
        MarcadorTrick* marcador = marco->getMarcadorTrick(jugadores.at(i));
        if (!marcador) {
            qCDebug(lcFamily) << "King hand sum skipped: the player has no seat here";
            continue;
        }
        qint64 suma = 0;
        // Text that is no number counts as 0: " 2", "-1" and "x" add up to 1.
        for (const QString& v : valores.at(i))
            suma += v.trimmed().toLongLong();
        marcador->setBottom(QString::number(suma));
    }
}

void KingMesaScene::netKing_showLeilaoMsg(Jugador* jugador, const QString& tipo, int n)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    // A remark type without a label still reaches the balloon, with an empty text; otherwise n
    // replaces the % of the label.
    const QString clave = ContratosKing::etiquetaLeilao(tipo);
    const QString texto = clave.isEmpty() ? QString()
                                          : Idioma::reemplazar(Idioma::getEtiqueta(clave),
                                                               QStringLiteral("%"), QString::number(n));
    marco->mostrarGloboDialogo(jugador, texto, false);
}

void KingMesaScene::kingMesa_jugarPocaBaza()
{
    if (KingDealer* d = kingDealer())
        d->enviarPocaBaza(1);
}

void KingMesaScene::kingMesa_cancelarPocaBaza()
{
    if (KingDealer* d = kingDealer())
        d->enviarPocaBaza(0);
}

// Carries bids from the auction window and also the answers to the ultimatum question, which
// arrive as 8 or 0.
void KingMesaScene::kingMesa_enviarOferta(int n)
{
    if (KingDealer* d = kingDealer())
        d->enviarOferta(n);
}

void KingMesaScene::kingMesa_responderSubasta(bool si)
{
    if (KingDealer* d = kingDealer())
        d->enviarRespuestaSubasta(si ? QStringLiteral("SI") : QStringLiteral("NO"));
}

// The third possible answer to an offer, sent the same way as SI and NO.
void KingMesaScene::kingMesa_ultimatum()
{
    if (KingDealer* d = kingDealer())
        d->enviarRespuestaSubasta(QStringLiteral("ULTIMATUM"));
}
