/*
 * Builds the user's own lobby views from an invented player: the own panel at two VIP levels,
 * three windows and four achievements. The windows go through one helper that scales them and
 * sizes the cell to match, while panels and achievements are shown at full size. No section is
 * opened here, so the caller must have done so.
 */
#include "galeria/MuestrasPropias.h"

#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/Logro.h"
#include "UI/lobby/MarcadorVidas.h"
#include "UI/lobby/VentanaCambioNick.h"
#include "UI/lobby/VentanaCreditos.h"
#include "UI/lobby/VentanaVidasInsuficientes.h"
#include "galeria/Galeria.h"
#include "model/Jugador.h"
#include "model/JugadorData.h"

namespace {
constexpr double ESCALA_VENTANA = 0.6;

Jugador* jugadorDeMuestra(const QString& id, int vip)
{
    auto* j = new Jugador(id, QStringLiteral("Mariana del Sol"));
    JugadorData d;
    d.elo = 2450;
    d.jugadas = 40;
    d.ganadas = 3;
    d.vecesGanado = 12;
    d.puntajeSemanal = 860;
    d.nivel = QStringLiteral("3");
    j->setData(d);
    // Lives, the time to the next one and the VIP level are not set in d; they are written through
    // data() once setData has run.
    j->data().vidas = 2;
    j->data().tiempoProxVida = 90500;
    j->data().vip = vip;
    return j;
}

// Shows a window at 0.6 of its size, using its name as both cell id and caption. The size passed
// in is the unscaled one: a width of 500 gives a cell of 316, margin included. The dark backdrop
// is hidden when the window has one, as it would cover more than the window.
void ventana(Galeria& g, platform::View* v, const QSizeF& tamanio)
{
    v->setPos(0, 0);
    if (platform::View* negro = v->child(QStringLiteral("fondoNegro")))
        negro->setVisible(false);
    v->setScaleXY(ESCALA_VENTANA);
    g.celda(v->name(), v->name(), v, tamanio * ESCALA_VENTANA + QSizeF(16, 16), false);
}
} // namespace

void MuestrasPropias::ventanas(Galeria& g)
{
    for (int vip : {1, 2}) {
        auto* panel = new JugarAhoraLobby();
        Jugador* j = jugadorDeMuestra(QStringLiteral("muestra%1").arg(vip), vip);
        // Ties the player's life to the panel, since Qt deletes children with their parent.
        j->setParent(panel);
        // The player is registered first, because the setters after it take no argument and work
        // on what the panel already holds.
        panel->registrarDatosUsuario(j);
        panel->setJugadorVidas();
        panel->setJugadorVip();
        panel->setBotonCambiarNick();
        if (vip == 2)
            panel->mode3ply();
        g.celda(QStringLiteral("JugarAhoraLobby/vip%1").arg(vip),
                QStringLiteral("panel propio, VIP %1").arg(vip), panel,
                {JugarAhoraLobby::ANCHO + 16, JugarAhoraLobby::ALTO + 16}, false);
    }
    ventana(g, new VentanaCambioNick(), {VentanaCambioNick::ANCHO, VentanaCambioNick::ALTO});
    ventana(g, new VentanaVidasInsuficientes(),
            {VentanaVidasInsuficientes::ANCHO, VentanaVidasInsuficientes::ALTO});
    // The four rows cover progress below the goal, past it (12 of 10), and equal to it both
    // without and with the redeemable flag. Levels must differ, as the cell id is made from the
    // level; the ids repeat.
    const struct {
        const char* id;
        int progreso, objetivo;
        const char* nivel;
        int exp, creditos;
        bool canjeable;
    } logros[] = {{"partidas", 3, 10, "plata", 50, 0, false},
                  {"victorias", 12, 10, "oro", 100, 500, false},
                  {"partidas", 10, 10, "diamante", 200, 1000, false},
                  {"victorias", 5, 5, "bronce", 20, 100, true}};
    for (const auto& l : logros) {
        auto* logro = new Logro();
        logro->cargarDatos(QString::fromLatin1(l.id), l.progreso, l.objetivo, QString::fromLatin1(l.nivel),
                           l.exp, l.creditos, l.canjeable);
        g.celda(QStringLiteral("Logro/") + QLatin1String(l.nivel),
                QStringLiteral("logro ") + QLatin1String(l.nivel), logro,
                {Logro::ANCHO + 16, Logro::ALTO + 16}, false);
    }
    auto* creditos = new VentanaCreditos();
    creditos->setup();
    ventana(g, creditos, {VentanaCreditos::ANCHO, VentanaCreditos::ALTO});
}
