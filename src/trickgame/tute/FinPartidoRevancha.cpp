/*
 * Prepares the frame's end panel for a rematch in two calls. mostrar fills the panel and sets its
 * timer to -1, so iniciarReloj has to come after it for the clock to run. Nothing is stored here:
 * the state is the panel's own.
 */
#include "trickgame/tute/FinPartidoRevancha.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonComun.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/PanelGanadorAbandono.h"
#include "config/Usuario.h"
#include "platform/TextField.h"
#include "platform/ViewEvents.h"

#include <algorithm>
#include <cmath>

void FinPartidoRevancha::mostrar(LayoutJuegoGral* marco, const QList<Jugador*>& ganadores, bool usuarioGano,
                                 const QObject* dueno, const std::function<void()>& aceptar)
{
    if (!marco)
        return;
    PanelGanadorAbandono* panel = marco->panelGanadorAbandono();
    if (panel) {
        panel->gotoState(QLatin1String(ESTADO));
        panel->setTimer(-1);
        if (BotonComun* boton = panel->botonRevancha()) {
            boton->etiquetar(Idioma::getEtiqueta(QLatin1String(ETIQUETA_BOTON)));
            // Keyed: a second match binds nothing more.
            boton->addEventListener(
                platform::ViewEvents::CLICK, dueno, [aceptar](const platform::Event&) { aceptar(); },
                platform::Hold::Weak, QByteArrayLiteral("aceptarRevancha"));
        }
    }
    marco->ganadoresJuego(ganadores, usuarioGano, true);
    // Asked for again: the pointer taken before the frame's end step is not relied on after it.
    panel = marco->panelGanadorAbandono();
    if (!panel)
        return;
    if (platform::TextField* d = panel->descripcion())
        d->setVisible(false);
    panel->diferenciaSaldo(Usuario::difSaldo(), Usuario::saldo());
    panel->diferenciaRanking(Usuario::difElo(), std::trunc(Usuario::elo()));
}

void FinPartidoRevancha::iniciarReloj(LayoutJuegoGral* marco, int ms)
{
    // Whole seconds, rounded down, with a negative time taken as 0: 2999 ms gives 2 and -5 gives
    // 0, so the -1 of mostrar cannot come from here.
    if (PanelGanadorAbandono* panel = marco ? marco->panelGanadorAbandono() : nullptr)
        panel->setTimer(std::max(ms, 0) / 1000);
}
