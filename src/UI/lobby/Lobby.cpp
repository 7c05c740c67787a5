/*
 * Lays out the lobby page at fixed coordinates and runs the carousel of ranking panels. The panels
 * share one spot, and posArray_ is the index of the one on show. Arrow presses and the timed
 * advance both change that index through avanzar or retroceder, which end in mostrarPosicion,
 * where panels and dots are brought in line with it. etiquetar starts the timed chain, and
 * contadorAlternarPanel_ holds how many timed steps remain.
 */
#include "UI/lobby/Lobby.h"

#include "UI/Idioma.h"
#include "UI/botones/BotonSimple.h"
#include "UI/estilo/ArteUI.h"
#include "UI/lobby/ChatLobby.h"
#include "UI/lobby/ContenedorMesas.h"
#include "UI/lobby/JugarAhoraLobby.h"
#include "UI/lobby/ListaJugadoresConectados.h"
#include "UI/lobby/PanelClasificacionComun.h"
#include "UI/lobby/PanelClasificacionSemanal.h"
#include "platform/Services.h"
#include "platform/TextField.h"

#include <QPainter>

using platform::View;

namespace {
constexpr QPointF POS_RANKING(486, 352);
constexpr double Y_FLECHAS = 577;
constexpr double LADO_FLECHA = 26;

// A dot of the carousel's position marks, lit for the visible panel.
View* punto(View* padre, int i)
{
    auto* v = new View(QStringLiteral("punto%1").arg(i), padre);
    const QRectF caja(0, 0, 10, 10);
    for (bool lleno : {false, true})
        ArteUI::estado(v, lleno ? QStringLiteral("lleno") : QStringLiteral("vacio"), caja,
                       QStringLiteral("Lobby.punto.%1").arg(lleno), [caja, lleno](QPainter& p) {
                           p.setRenderHint(QPainter::Antialiasing);
                           p.setPen(QPen(QColor(0xFF, 0xD8, 0x6A), 1.2));
                           p.setBrush(lleno ? QColor(0xFF, 0xD8, 0x6A) : QColor(0, 0, 0, 90));
                           p.drawEllipse(caja.adjusted(1, 1, -1, -1));
                       });
    // The dots start at x 589, 609 and 629 and are 10 wide, so the row is centred on 614, the
    // middle of a panel 256 wide at 486. The y offset of 8 centres them on the arrows.
    v->setPos(POS_RANKING.x() + 128 - 25 + 20 * i, Y_FLECHAS + (LADO_FLECHA - 10) / 2);
    return v;
}
} // namespace

Lobby::Lobby(View* parent) : View(QStringLiteral("lobbyPagina"), parent)
{
    // The object's address makes the key unique to this page, so cancelling by key cannot drop
    // another page's advance.
    claveAvance_ = QStringLiteral("Lobby.avance.%1").arg(quintptr(this), 0, 16);
    panelJugarAhora_ = add(new JugarAhoraLobby());
    panelJugarAhora_->setPos(8, 48);
    // The list is drawn for a wider page: it is scaled to its zone, rows kept whole.
    const double escala = ZONA_MESAS.width() / ContenedorMesas::ANCHO;
    // The height is given in the list's own units, before scaling: at a scale of 0.5, the 270 of
    // the zone would be 540 units, less ALTO_PESTANAS.
    contenedorMesas_ =
        new ContenedorMesas(this, ZONA_MESAS.height() / escala - ContenedorMesas::ALTO_PESTANAS);
    contenedorMesas_->setScaleXY(escala);
    contenedorMesas_->setPos(ZONA_MESAS.topLeft());
    chatLobby_ = add(new ChatLobby());
    // Subtracting Y_PANEL puts that inner offset of the chat at page y 416, 4 below the end of the
    // table zone.
    chatLobby_->setPos(8, 416 - ChatLobby::Y_PANEL);
    listaJugadores_ = add(new ListaJugadoresConectados());
    listaJugadores_->setPos(486, 48);
    panelClasificacion_ = add(new PanelClasificacionSemanal());
    panelRankingAmigos_ = add(new PanelClasificacionComun(QStringLiteral("panelRankingAmigos")));
    panelRankingGlobal_ = add(new PanelClasificacionComun(QStringLiteral("panelRankingGlobal")));
    // This order is the carousel's order, and posArray_ indexes it. There must be one dot for each
    // entry, as mostrarPosicion walks both lists with one index.
    arrayPaneles_ = {panelClasificacion_, panelRankingAmigos_, panelRankingGlobal_};
    for (View* p : arrayPaneles_)
        p->setPos(POS_RANKING);
    botonRankingIzq_ =
        BotonSimple::conIcono(QStringLiteral("botonRankingIzq"), QRectF(0, 0, LADO_FLECHA, LADO_FLECHA),
                              Icono::FlechaIzquierda, FormaBoton::Circulo, this);
    botonRankingIzq_->setPos(POS_RANKING.x() + 60, Y_FLECHAS);
    botonRankingDer_ =
        BotonSimple::conIcono(QStringLiteral("botonRankingDer"), QRectF(0, 0, LADO_FLECHA, LADO_FLECHA),
                              Icono::FlechaDerecha, FormaBoton::Circulo, this);
    botonRankingDer_->setPos(POS_RANKING.x() + 256 - 60 - LADO_FLECHA, Y_FLECHAS);
    for (int i = 0; i < int(arrayPaneles_.size()); ++i)
        puntos_ << punto(this, i);
    botonRankingIzq_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                       [this](const platform::Event&) { retroceder(); });
    botonRankingDer_->addEventListener(platform::ViewEvents::MOUSE_DOWN, this,
                                       [this](const platform::Event&) { avanzar(); });
    botonRankingIzq_->setHandCursor(true);
    botonRankingDer_->setHandCursor(true);
    panelRankingAmigos_->setVisible(false);
    panelRankingGlobal_->setVisible(false);
    // Needs the panels and the dots in place, since it touches both.
    mostrarPosicion();
    Idioma::registrar(this, &Lobby::etiquetar);
}

Lobby::~Lobby()
{
    // The pending call captures this page, so it must not outlive it.
    platform::Services::scheduler().cancelKey(claveAvance_);
}

View* Lobby::panelVisible() const
{
    return arrayPaneles_.value(posArray_);
}

void Lobby::etiquetar()
{
    // The same titles in every language.
    panelRankingAmigos_->titulo()->setText(QStringLiteral("Friends"));
    panelRankingGlobal_->titulo()->setText(QStringLiteral("World"));
    // Once the timed steps are used up, a new labelling no longer restarts the carousel.
    if (contadorAlternarPanel_ > 0)
        programarAvance();
}

void Lobby::programarAvance()
{
    platform::Services::scheduler().callLater(
        MS_AVANCE, [this] { avanceAutomatico(); }, this, claveAvance_);
}

void Lobby::avanceAutomatico()
{
    // Every other pending advance goes: a labelling in between adds one, which this replaces.
    platform::Services::scheduler().cancelKey(claveAvance_);
    avanzar();
    // Only timed steps count down; arrow presses leave the counter and the pending call alone.
    // From 3 it schedules again at 2 and 1 and stops at 0, which without arrow presses shows
    // panels 1, 2 and then 0 again.
    --contadorAlternarPanel_;
    if (contadorAlternarPanel_ > 0)
        programarAvance();
}

void Lobby::avanzar()
{
    posArray_ = (posArray_ + 1) % int(arrayPaneles_.size());
    mostrarPosicion();
}

void Lobby::retroceder()
{
    const int n = int(arrayPaneles_.size());
    // Adding n first keeps the remainder from going negative: from 0 with three panels, (0 + 3 -
    // 1) % 3 gives 2, the last one.
    posArray_ = (posArray_ + n - 1) % n;
    mostrarPosicion();
}

void Lobby::mostrarPosicion()
{
    for (int i = 0; i < int(arrayPaneles_.size()); ++i) {
        arrayPaneles_[i]->setVisible(i == posArray_);
        puntos_[i]->gotoState(i == posArray_ ? QStringLiteral("lleno") : QStringLiteral("vacio"));
    }
}
