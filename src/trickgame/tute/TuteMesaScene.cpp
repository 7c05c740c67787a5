/*
 * Shows at the table what the Tute dealer reports and sends the user's announcements back. The
 * netTute_ methods pass values on to the area, the own hand, the sheet or the frame, and
 * mesaTute_Cantar goes the other way, to the dealer. Those parts are looked up at each call
 * instead of being stored, and a missing one means its step is skipped. At the end of a match
 * netTrick_ganadores shows the rematch panel, and mostrarRevancha has to follow it, as showing the
 * panel stops its clock.
 */
#include "trickgame/tute/TuteMesaScene.h"

#include "UI/Idioma.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "config/Usuario.h"
#include "core/net/NetDealer.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "platform/TextField.h"
#include "trickgame/tute/FinPartidoRevancha.h"
#include "trickgame/tute/TuteDealer.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/UI/LayoutParticularTute.h"
#include "trickgame/tute/UI/TablaPuntosCabrero.h"
#include "trickgame/tute/UI/TuteBaza.h"

#include <QPointer>

LayoutParticularTute* TuteMesaScene::tuteLayout() const
{
    return qobject_cast<LayoutParticularTute*>(trickGameLayout());
}

TuteDealer* TuteMesaScene::tuteDealer()
{
    return dynamic_cast<TuteDealer*>(trickGameDealer());
}

TuteBaza* TuteMesaScene::tuteBaza() const
{
    return qobject_cast<TuteBaza*>(trickBaza());
}

TablaPuntosCabrero* TuteMesaScene::tuteTablaPuntos() const
{
    LayoutParticularTute* area = tuteLayout();
    return area ? qobject_cast<TablaPuntosCabrero*>(area->tablaPuntaje()) : nullptr;
}

bool TuteMesaScene::usuarioSentado() const
{
    // configurado is tested before the user's player is asked for; position -1 means not at this
    // table.
    return mesa() && Usuario::configurado() && mesa()->posJugador(Usuario::jugador()) != -1;
}

void TuteMesaScene::mostrarRevancha(int ms)
{
    FinPartidoRevancha::iniciarReloj(layoutGral(), ms);
}

void TuteMesaScene::netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    // Spectators see no end panel from this scene.
    if (!usuarioSentado() || !tuteLayout()) {
        qCDebug(lcFamily) << "Tute end of match not shown: the user does not sit here";
        return;
    }
    // The button's function may run after this scene is gone. The QPointer is null by then, and
    // the click does nothing.
    QPointer<TuteMesaScene> escena = this;
    FinPartidoRevancha::mostrar(layoutGral(), jugadores, usuarioGano, this, [escena] {
        if (escena)
            escena->tute_confirmarPartido();
    });
}

void TuteMesaScene::tute_confirmarPartido()
{
    mesaLayout_confirmarPartido(true);
}

void TuteMesaScene::netTute_puntajeRonda(int, int b1, int, int b2)
{
    // Only b1 and b2 are written, one for each side; a1 and a2 are there for overrides.
    if (TablaPuntosCabrero* hoja = tuteTablaPuntos())
        hoja->puntajeRonda({b1, b2});
}

void TuteMesaScene::netTute_habilitarCanto(const QString& tipo, int cantidad)
{
    if (LayoutParticularTute* area = tuteLayout())
        area->setCanto(tipo, cantidad);
}

void TuteMesaScene::netTrick_repartirCartas(const QList<Carta>& cartas)
{
    LayoutParticularTute* area = tuteLayout();
    // The seats of the table count, not the players present. Two seats show the stock and title
    // the columns S and N, one player each; otherwise the stock is hidden and the columns stand
    // for the pairs NS and EW.
    const bool dos = mesa() && mesa()->maxJugadores() == 2;
    if (area)
        area->showMazo(dos);
    TrickGameMesaScene::netTrick_repartirCartas(cartas);
    if (TablaPuntosCabrero* hoja = tuteTablaPuntos()) {
        if (dos)
            hoja->etiquetarHeader(QStringLiteral("S"), QStringLiteral("N"));
        else
            hoja->etiquetarHeader(QStringLiteral("NS"), QStringLiteral("EW"));
    }
}

void TuteMesaScene::netTute_procesarCanto(Jugador* jugador, const QString& tipo, const QList<Carta>& cartas)
{
    LayoutJuegoGral* marco = layoutGral();
    if (!jugador || !marco)
        return;
    // An exchange is shown by the hand alone, with no balloon or chat line.
    if (tipo == QLatin1String("M")) {
        if (TuteBaza* mano = tuteBaza())
            mano->jugadorRobaMuestra(jugador, cartas);
        return;
    }
    // "TUTE" gets its balloon but no points and no chat line.
    if (tipo == QLatin1String("T")) {
        marco->mostrarGloboDialogo(jugador, QStringLiteral("TUTE"), true);
        return;
    }
    // What remains is a suit, worth 40 when it is that of the turned-up card and 20 otherwise.
    // With O turned up, O gives "40" and the suit's name, and C gives "20". Without a turned-up
    // card each suit counts 20.
    auto* triunfo = tuteBaza() ? qobject_cast<CartaJuego*>(tuteBaza()->vistaMuestra()) : nullptr;
    const bool enTriunfo = triunfo && triunfo->carta() && triunfo->palo() == tipo;
    const QString puntos = QString::number(enTriunfo ? PUNTOS_CANTO_TRIUNFO : PUNTOS_CANTO);
    const QString canto = puntos + QLatin1Char(' ') + Idioma::getPalo(tipo);
    marco->mostrarGloboDialogo(jugador, canto, false);
    // The nickname is another player's text: escaped before it meets our markup.
    if (ChatMesa* chat = marco->chatMesa())
        chat->addGameActionToChat(QStringLiteral("<i>") +
                                  platform::TextField::escapeMarkup(jugador->nickname()) +
                                  QStringLiteral("</i>» ") + platform::TextField::escapeMarkup(canto));
}

void TuteMesaScene::netTute_nivelMazo(int nivel)
{
    // The stock is shown from level 2 up. Level 1 hides it, and so does 0, which is also what a
    // text that is no number reads as.
    if (LayoutParticularTute* area = tuteLayout())
        area->showMazo(nivel > 1);
}

void TuteMesaScene::netTute_ManosGanadas(int ms, int manosA, int manosB)
{
    // A pause of 5000 ms gives the sheet a countdown of 4000.
    if (TablaPuntosCabrero* hoja = tuteTablaPuntos())
        hoja->cargarDatos(ms - MARGEN_CUENTA_MS, 0, {manosA, manosB});
}

void TuteMesaScene::mesaTute_Cantar(const QString& tipo)
{
    if (TuteDealer* d = tuteDealer())
        d->enviarCanto(tipo);
}
