/*
 * Carries out at the table what the dealer reports and sends the user's bid back to it. The
 * dealer, layout and results grid are looked up on each use and may be null, in which case the
 * step is skipped. Most overrides add a Pocha step around the base behaviour, but the deck level
 * and the hand results are handled here without calling the base.
 */
#include "trickgame/pocha/PochaMesaScene.h"

#include "UI/mesa/LayoutJuegoGral.h"
#include "model/Mesa.h"
#include "platform/Log.h"
#include "trickgame/pocha/LecturaPocha.h"
#include "trickgame/pocha/PochaDealer.h"
#include "trickgame/pocha/UI/PochaLayout.h"
#include "trickgame/pocha/UI/TablaResultadosPocha.h"

#include <QPointer>

PochaDealer* PochaMesaScene::podridaDealer()
{
    return dynamic_cast<PochaDealer*>(trickGameDealer());
}

PochaLayout* PochaMesaScene::pochaLayout() const
{
    return qobject_cast<PochaLayout*>(trickGameLayout());
}

TablaResultadosPocha* PochaMesaScene::tablaResultados() const
{
    PochaLayout* area = pochaLayout();
    return area ? area->tablaResultados() : nullptr;
}

void PochaMesaScene::pochaNet_pedirContrato(int maximo, int prohibido)
{
    if (LayoutParticularTrickGame* area = trickGameLayout())
        area->pedirContrato(maximo, prohibido);
}

void PochaMesaScene::pochaMesa_contratoElegido(int n)
{
    if (PochaDealer* d = podridaDealer())
        d->enviarContrato(n);
}

void PochaMesaScene::netTrick_repartirCartas(const QList<Carta>& cartas)
{
    if (LayoutJuegoGral* marco = layoutGral())
        marco->hideMarcadoresPuntaje();
    TuteMesaScene::netTrick_repartirCartas(cartas);
}

void PochaMesaScene::netTrick_setRepartidor(Jugador* repartidor, int n)
{
    LayoutJuegoGral* marco = layoutGral();
    Mesa* m = mesa();
    if (marco && m) {
        // Old crowns go first, so that none stays behind when the new dealer turns out not to be
        // seated.
        marco->limpiarCoronas();
        // An empty table or a dealer who is not seated crowns nobody.
        if (const auto pos = LecturaPocha::posicionSiguiente(m->posJugador(repartidor), m->cantJugadores())) {
            // The crown goes to the player after the dealer: with four seated and the dealer at
            // position 3, position 0 gets it.
            if (Jugador* siguiente = m->jugadorAt(*pos))
                marco->setCorona(siguiente, true);
        } else {
            qCDebug(lcFamily) << "Pocha crown skipped: no seated dealer";
        }
    }
    TuteMesaScene::netTrick_setRepartidor(repartidor, n);
}

void PochaMesaScene::netTrick_puntosContrato(int segundos, const QList<Jugador*>& jugadores,
                                             const QList<QStringList>& valores, bool reconexion)
{
    TablaResultadosPocha* tabla = tablaResultados();
    LayoutParticularTrickGame* area = trickGameLayout();
    if (!tabla || !area)
        return;
    // Starts with one empty value per column, so seats without a result still keep their place in
    // the list.
    QVariantList columnas(TablaResultadosPocha::COLUMNAS);
    // The shorter length bounds the loop, as the two lists come separately and index i must exist
    // in both.
    const qsizetype n = std::min(jugadores.size(), valores.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int puesto = area->puestoDe(jugadores[i]);
        if (puesto < 1 || puesto > TablaResultadosPocha::COLUMNAS || valores[i].isEmpty()) {
            qCDebug(lcFamily) << "Pocha result skipped: the player does not sit here";
            continue;
        }
        // Seats count from 1 and columns from 0: the player at seat 3 fills columnas[2]. Only the
        // first text of each player's list is used.
        columnas[puesto - 1] = valores[i].first();
    }
    tabla->cargarDatos(segundos, 0, columnas);
    // After a reconnection the grid is loaded but not brought up, so the data is there without
    // opening the grid over the table.
    if (!reconexion)
        tabla->mostrar();
}

// The level is ignored: any report of it hides the deck.
void PochaMesaScene::netTute_nivelMazo(int)
{
    if (LayoutParticularTrickGame* area = trickGameLayout())
        area->hideMazo();
}

void PochaMesaScene::netTrick_ganadores(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    TuteMesaScene::netTrick_ganadores(jugadores, usuarioGano);
    // The clearing runs later, when the scene may already be destroyed. The QPointer becomes null
    // in that case, which a captured this would not.
    QPointer<PochaMesaScene> escena = this;
    diferir(DEMORA_LIMPIEZA_MS, [escena] {
        if (escena)
            escena->clearTable();
    });
}

// Same delayed clearing as in netTrick_ganadores, for a match that ends by abandonment.
void PochaMesaScene::netTrick_ganadoresAbandono(const QList<Jugador*>& jugadores, bool usuarioGano)
{
    TuteMesaScene::netTrick_ganadoresAbandono(jugadores, usuarioGano);
    QPointer<PochaMesaScene> escena = this;
    diferir(DEMORA_LIMPIEZA_MS, [escena] {
        if (escena)
            escena->clearTable();
    });
}

void PochaMesaScene::clearTable()
{
    if (TablaResultadosPocha* t = tablaResultados())
        t->limpiar();
}
