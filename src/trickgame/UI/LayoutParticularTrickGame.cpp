/*
 * Places the seat-bound pieces of a trick game's table and passes plays on to the hand. Calls come
 * with a player, whom puestoDe turns into a seat number; without a seat the call is skipped, or
 * the trick counts as having no winner. The dealer is remembered in _repartidor and shown by his
 * seat's spot. The delayed sweep belongs to diferidos_, so that clearing, tear-down and
 * destruction can all cancel it.
 */
#include "trickgame/UI/LayoutParticularTrickGame.h"

#include "JuegoParticular/UI/MazoCamaleon.h"
#include "JuegoParticular/UI/PiezasArea.h"
#include "JuegoParticular/UI/PuntosBuraco.h"
#include "UI/estilo/ArteUI.h"
#include "UI/estilo/PaletaUI.h"
#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/ChatMesa.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "UI/mesa/MarcadorPuntajeTrick.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/PuestoJugador.h"
#include "UI/mesa/TablaPuntaje.h"
#include "config/Usuario.h"
#include "model/Jugador.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/Services.h"
#include "platform/TextField.h"
#include "trickgame/UI/TrickBaza.h"

#include <QPainter>
#include <QVariantList>

LayoutParticularTrickGame::LayoutParticularTrickGame(platform::View* parent) : LayoutParticularJuego(parent)
{
    ocultarPiezasRummy();
    // The trick games play on the felt: the round table stays hidden unless a game shows it.
    mesaRedondaEnColor = false;
    if (auto* boton = child<platform::TextField>(QStringLiteral("botonVerPuntos"))) {
        // Clear of the bottom edge and of the user's bid marker, light on the felt.
        boton->setPos(SITIO_VER_PUNTOS);
        boton->setTextColor(PaletaUI::ambarClaro());
        boton->setFontSize(13);
        boton->setAlign(Qt::AlignHCenter);
        boton->setHandCursor(true);
        boton->addEventListener(platform::ViewEvents::CLICK, this,
                                [this](const platform::Event&) { alternarTablaPuntaje(); });
    }
}

LayoutParticularTrickGame::~LayoutParticularTrickGame()
{
    // The waiting sweep captures this, so it must not outlive the area.
    platform::Services::scheduler().cancelOwner(&diferidos_);
}

void LayoutParticularTrickGame::completarConstruccion()
{
    if (completa_)
        return;
    // Set before the hook runs, so a call that comes back here from the hook returns at once.
    completa_ = true;
    crearSeleccionTriunfo();
}

TrickBaza* LayoutParticularTrickGame::trickBaza() const
{
    // Null when the area's hand is of another type or there is none, so callers test the result.
    return qobject_cast<TrickBaza*>(bazaPropia());
}

void LayoutParticularTrickGame::alternarTablaPuntaje()
{
    TablaPuntaje* t = tablaPuntaje();
    if (!t)
        return;
    if (t->isVisible())
        t->ocultar();
    else
        t->mostrar();
}

// ---- seats ----

CartaJuego* LayoutParticularTrickGame::getMuertoAt(int puesto) const
{
    // The spots are the children "muerto1" to "muerto6". A seat number below 1, as puestoDe gives
    // for a player not seated here, ends as null.
    if (puesto < 1 || puesto > 6)
        return nullptr;
    return child<CartaJuego>(QStringLiteral("muerto%1").arg(puesto));
}

CartaJuego* LayoutParticularTrickGame::getMuerto(Jugador* jugador) const
{
    return getMuertoAt(puestoDe(jugador));
}

void LayoutParticularTrickGame::setMuerto(Jugador* jugador, bool visible)
{
    if (CartaJuego* m = getMuerto(jugador))
        m->setVisible(visible);
}

void LayoutParticularTrickGame::setRepartidor(Jugador* jugador)
{
    if (jugador == _repartidor)
        return;
    // The old spot is hidden while _repartidor still names its player; after the assignment below
    // it could no longer be found.
    if (_repartidor)
        setMuerto(_repartidor, false);
    _repartidor = jugador;
    if (jugador)
        setMuerto(jugador, true);
}

void LayoutParticularTrickGame::setContrato(Jugador* jugador, const QString& contrato, const QString& otro)
{
    bool numero = false;
    const int valor = contrato.trimmed().toInt(&numero);
    // " 3 " and "0" count as bids; an empty text does not parse, and "-1" parses but is refused as
    // negative.
    const bool mostrar = numero && valor >= 0;
    // Done before the marker is looked up, so the user's bid window closes even when no marker is
    // found.
    if (mostrar && jugador && Usuario::configurado() && Usuario::soyYo(jugador))
        ocultarSeleccionMano();
    LayoutJuegoGral* marco = layoutGral();
    MarcadorPuntajeTrick* marcador = marco ? marco->getMarcadorPuntajeJugador(jugador) : nullptr;
    if (!marcador) {
        qCDebug(lcFamily) << "bid marker skipped: the player has no seat here";
        return;
    }
    // Both texts are written even when the contract is not a bid. Nothing here hides the marker,
    // so one already on view stays and shows the new texts.
    marcador->valor1()->setText(otro);
    marcador->valor2()->setText(contrato);
    if (mostrar)
        marcador->setVisible(true);
}

// ---- plays ----

void LayoutParticularTrickGame::tirarCarta(Jugador* jugador, const Carta& carta)
{
    const int puesto = puestoDe(jugador);
    if (puesto < 1) {
        qCDebug(lcFamily) << "card played skipped: the player has no seat here";
        return;
    }
    if (TrickBaza* mano = trickBaza())
        mano->tiroCarta(puesto, carta);
}

void LayoutParticularTrickGame::hayGanadorMano(Jugador* jugador, int)
{
    // A winner without a seat here: his trick goes to the middle, as with no winner.
    QPointer<Jugador> ganador = puestoDe(jugador) >= 1 ? jugador : nullptr;
    // The winner is held in a QPointer: if he is deleted during the wait, the sweep gets null and
    // runs as with no winner. The hand is looked up when the wait ends, not now.
    platform::Services::scheduler().callLater(
        DEMORA_BARRIDO_MS,
        [this, ganador] {
            if (TrickBaza* mano = trickBaza())
                mano->jugadorLevantaMesa(ganador.data());
        },
        &diferidos_);
}

void LayoutParticularTrickGame::puntosContrato(const QList<Jugador*>& jugadores,
                                               const QList<QStringList>& valores, int segundos)
{
    TablaPuntaje* t = tablaPuntaje();
    if (!t)
        return;
    // Players and rows are paired by index up to the shorter list: three players with two rows
    // load two rows. A skipped player does not shift the rows of those after him.
    for (qsizetype i = 0; i < jugadores.size() && i < valores.size(); ++i) {
        const int puesto = puestoDe(jugadores.at(i));
        if (puesto < 1) {
            qCDebug(lcFamily) << "hand scores row skipped: the player has no seat here";
            continue;
        }
        QVariantList filas;
        for (const QString& v : valores.at(i))
            filas << v;
        t->cargarDatos(segundos, puesto, filas);
    }
}

// ---- lifecycle ----

void LayoutParticularTrickGame::limpiarMesa()
{
    // Cancelled first, or a sweep left from the old hand could carry off cards of the next one.
    platform::Services::scheduler().cancelOwner(&diferidos_);
    setRepartidor(nullptr);
    ocultarSeleccionMuestra();
    ocultarSeleccionMano();
    if (TrickBaza* mano = trickBaza())
        mano->limpiarMesa();
    LayoutParticularJuego::limpiarMesa();
}

void LayoutParticularTrickGame::setUp(Mesa* mesa)
{
    // Runs the construction hooks for an area that was not made through crearEnDosPasos; for the
    // others it does nothing.
    completarConstruccion();
    LayoutParticularJuego::setUp(mesa);
    // The hand needs the bottom of the table: the chat starts lowered.
    bajarChat();
    despejarPuntos();
    setRepartidor(nullptr);
    _repartidor = nullptr;
    if (LayoutJuegoGral* marco = layoutGral())
        marco->ocultarMarcadoresPuntaje();
}

void LayoutParticularTrickGame::despejarPuntos()
{
    LayoutJuegoGral* marco = layoutGral();
    if (!marco)
        return;
    // The dealer's back and the cards that fly from and to a seat start where the plate ends.
    constexpr double SEPARACION = 2;
    for (int n = 2; n <= 6; ++n) {
        CartaJuego* punto = getMuertoAt(n);
        const PuestoJugador* puesto = marco->getPuestoAt(n);
        if (!punto || !puesto)
            continue;
        // The plate is mapped into this area's coordinates, so that it can be compared with the
        // spot's rectangle.
        const QRectF placa = mapRectFromItem(puesto, puesto->contentRect());
        const QRectF sitio = punto->mapRectToParent(punto->contentRect());
        // A spot whose bottom is at 130 over a plate whose top is at 100 moves up by 30 + 2, to
        // end at 98. It then no longer meets the plate, so a repeated call does not push it
        // further.
        if (sitio.intersects(placa))
            punto->setY(punto->y() - (sitio.bottom() - placa.top()) - SEPARACION);
    }
}

void LayoutParticularTrickGame::tearDown()
{
    // Cancelled before the base takes its parts down, since the sweep works on the hand.
    platform::Services::scheduler().cancelOwner(&diferidos_);
    LayoutParticularJuego::tearDown();
    _repartidor = nullptr;
}

void LayoutParticularTrickGame::componenteCreado()
{
    LayoutParticularJuego::componenteCreado();
    if (platform::View* boton = child(QStringLiteral("botonVerPuntos")))
        boton->setVisible(true);
}

void LayoutParticularTrickGame::cantJugadores()
{
    // teams starts as false, so the base's handling runs only in a game that sets it.
    if (teams)
        LayoutParticularJuego::cantJugadores();
}

void LayoutParticularTrickGame::marcaDeFondo(platform::View* v, double lado, const QString& clave,
                                             const std::function<void(QPainter&, const QRectF&)>& palo)
{
    const QRectF caja(0, 0, lado, lado);
    // The painter holds copies of caja and palo, so it does not depend on the caller's references.
    ArteUI::pintar(v, caja, clave, [caja, palo](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        palo(p, caja);
    });
    // The drawing starts at the view's own corner, so half the side is taken off to bring its
    // middle onto the table's centre.
    v->setPos(MesaRedonda::ANCHO / 2 + SITIO_MESA.x() - lado / 2,
              MesaRedonda::ALTO / 2 + SITIO_MESA.y() - lado / 2);
    v->setMouseEnabled(false);
}
