/*
 * Builds the Conga samples and the helpers that the family's other sheets share. A scoped Familia
 * fills in a missing factory and missing rules, then areaNueva makes a table area and enMano deals
 * it a hand. The samples are posed through the views' own setters, and asentar ends their
 * animations before the gallery takes them. One static table feeds the areas and the lobby tile,
 * so it is filled just once.
 */
#include "galeria/MuestrasConga.h"

#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "conga/CongaFactory.h"
#include "conga/CongaRules.h"
#include "conga/UI/AvisoConga.h"
#include "conga/UI/AvisoCorteConga.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaClipMesa.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "galeria/Galeria.h"
#include "galeria/MuestrasGaleria.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

using platform::View;

// Both flags are read in the initializer list, before the body registers anything, so they record
// the state found on entry. With a factory present but no rules, for instance, just the rules are
// added, and just the rules are reset at the end.
MuestrasConga::Familia::Familia()
    : fabricaPropia_(!Factory::registrada()), reglasPropias_(!MesaRules::registradas())
{
    if (fabricaPropia_)
        Factory::registerFactory(std::make_unique<CongaFactory>());
    if (reglasPropias_)
        MesaRules::registerRules(std::make_unique<CongaRules>());
}

// Undoes the constructor in reverse order and touches what this object registered, so a family set
// up elsewhere survives the sheet. Views that need the factory or the rules must be made before
// this runs.
MuestrasConga::Familia::~Familia()
{
    if (reglasPropias_)
        MesaRules::reiniciar();
    if (fabricaPropia_)
        Factory::reiniciar();
}

// Ends the view's own animations first, then walks down through its children, so call it once the
// sample is complete: a child added later would keep its animations running.
void MuestrasConga::asentar(View* v)
{
    platform::Tween::killTweensOf(v);
    for (View* hijo : v->childViews())
        asentar(hijo);
}

// A conga area with its own hand and a table of three, as the set-up leaves it.
CongaLayout* MuestrasConga::areaNueva(Mesa* mesa)
{
    auto* area = new CongaLayout();
    // The hand is added before congaBaza() is first used to reach it, and componenteCreado runs
    // with the hand already inside the area.
    area->addChild(new CongaBaza());
    area->mesaRedonda()->gotoState(QStringLiteral("verde"));
    area->mesaRedonda()->setVisible(true);
    area->congaBaza()->componenteCreado();
    for (int i = 1; i <= 6; ++i)
        area->child(QStringLiteral("muerto%1").arg(i))->setVisible(false);
    area->child(QStringLiteral("botonVerPuntos"))->setVisible(false);
    area->timer()->setVisible(false);
    area->datosConga()->cargarDatos(true, 2);
    area->datosConga()->etiquetar();
    area->child<platform::TextField>(QStringLiteral("nombre"))->setText(QStringLiteral("Ana"));
    (void)mesa;
    return area;
}

// Each pair becomes one card view, added as a child and appended to listaCartasMano, so list order
// is hand order. The layout runs once, after the last card. Nothing is cleared first: a second
// call on the same hand would add to it.
void MuestrasConga::enMano(CongaBaza* baza, std::initializer_list<std::pair<int, const char*>> lista)
{
    for (const auto& [valor, palo] : lista) {
        const Carta c(QString::number(valor), QLatin1String(palo));
        CartaJuego* s = CartaJuego::deLaFamilia();
        baza->addChild(s);
        s->valorCarta(&c);
        s->setMouseChildren(false);
        baza->listaCartasMano.append(s);
    }
    baza->desplegarCartas();
}

namespace {

Mesa* mesaConga()
{
    // Made once and shared by later calls. Seats 0 and 1 get players 970 and 971 and the table
    // allows three, so one seat stays free.
    static Mesa* m = nullptr;
    if (m)
        return m;
    m = new Mesa(QStringLiteral("Conga"));
    m->setMaxJugadores(3);
    m->setApuesta(500);
    m->setParamsTexto(QStringLiteral("0;100;1;2"));
    m->setNivel(1);
    m->setEstado(1);
    const QColor fondos[] = {QColor(0x3F, 0x7C, 0xC8), QColor(0xC8, 0x5A, 0x3F)};
    for (int s = 0; s < 2; ++s) {
        auto* j = new Jugador(QString::number(970 + s), s ? QStringLiteral("Cora") : QStringLiteral("Beto"));
        j->cachedImage = MuestrasGaleria::retrato(fondos[s], QColor(0xF1, 0xC7, 0xA5));
        m->addJugador(s, j);
    }
    return m;
}

} // namespace

void MuestrasConga::mesa(Galeria& g)
{
    g.seccion(QStringLiteral("Mesa de conga"));
    const Familia familia;

    // The user's turn: seven cards with one locked, the stock with its arrow, a pile of three,
    // the cut spot and the pot; a bonus badge rising at the name.
    CongaLayout* area = areaNueva(mesaConga());
    CongaBaza* baza = area->congaBaza();
    enMano(baza, {{1, "O"}, {2, "O"}, {3, "O"}, {5, "C"}, {7, "E"}, {10, "B"}, {12, "E"}});
    // Index 4 is the fifth card dealt, the 7 of E. The lock comes after enMano has laid the hand
    // out, hence the second desplegarCartas.
    baza->listaCartasMano[4]->lock();
    baza->desplegarCartas();
    MazoConga* mazo = baza->mazoConga();
    mazo->restaurarVisibilidad();
    mazo->setCantCartasMazo(24);
    mazo->mostrarPozoApuesta(1500);
    mazo->etiquetar();
    mazo->agregarCartaPozo(Carta("4", "B"), 0);
    mazo->agregarCartaPozo(Carta("9", "C"), 0);
    mazo->agregarCartaPozo(Carta("11", "O"), 0);
    // Indices 1 and 2 exist because three cards were just added to the pile; the tilts keep them
    // from lying exactly on top of each other.
    mazo->listaCartasPozo()[1]->setRotationDeg(10);
    mazo->listaCartasPozo()[2]->setRotationDeg(-6);
    mazo->habilitarRobarMazo();
    mazo->habilitarRobarPozo();
    auto* bonus = new AvisoCorteConga();
    bonus->gotoState(QStringLiteral("mas25"));
    area->addChild(bonus);
    bonus->setPos(area->child(QStringLiteral("nombre"))->pos() + QPointF(-20, -60));
    // Settled after the badge is added, so the badge's animations end too.
    asentar(area);
    g.celda(QStringLiteral("CongaLayout/turno"), QStringLiteral("CongaLayout · turno propio, pozo de tres"),
            area, {760, 640});

    // The re-entry question over the table.
    CongaLayout* otra = areaNueva(mesaConga());
    enMano(otra->congaBaza(), {{4, "C"}, {4, "E"}, {4, "B"}, {6, "O"}, {7, "O"}, {5, "O"}, {12, "C"}});
    otra->congaBaza()->mazoConga()->setCantCartasMazo(12);
    otra->avisoReenganche(45, 1);
    asentar(otra);
    g.celda(QStringLiteral("CongaLayout/reenganche"), QStringLiteral("CongaLayout · pregunta de reenganche"),
            otra, {760, 640});

    // The notices and badges.
    const char* estados[] = {"mas10", "mas25", "menos10", "menos50"};
    for (const char* e : estados) {
        auto* a = new AvisoCorteConga();
        a->gotoState(QLatin1String(e));
        g.celda(QStringLiteral("AvisoCorteConga/") + QLatin1String(e), QLatin1String(e), a, {110, 70}, false);
    }
    auto* conga = new AvisoConga();
    conga->setWidth(CongaLayout::TAMANO_AVISO_CONGA.width());
    conga->setHeight(CongaLayout::TAMANO_AVISO_CONGA.height());
    conga->animar(CongaLayout::ESTRELLAS_MS, CongaLayout::AVISO_CONGA_MS);
    // The sheet shows the burst at its end; the notice's own removal is called off.
    platform::Tween::killTweensOf(conga, platform::TweenStop::Here);
    g.celda(QStringLiteral("AvisoConga"), QStringLiteral("AvisoConga · estrellas al final"), conga,
            {720, 720});
    auto* datos = new DatosCongaLayout();
    datos->cargarDatos(true, 2);
    g.celda(QStringLiteral("DatosCongaLayout"), QStringLiteral("DatosCongaLayout · comodines, 2 reenganches"),
            datos, {240, 70}, false);

    // The lobby tile at three seats.
    auto* tile = new CongaClipMesa();
    tile->setup(mesaConga());
    g.celda(QStringLiteral("CongaClipMesa/3"), QStringLiteral("CongaClipMesa · tres asientos"), tile,
            {clipMesa::ANCHO + 16, clipMesa::ALTO + 16}, false);
}
