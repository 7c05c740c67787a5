/*
 * Poses samples of the Conga hand, the Gin Rummy offer, the Chinchón notice and a lobby tile, then
 * passes each to the gallery. Both hands start from the table area and card dealing shared with
 * the Conga samples. The family registrations must stand while cards are made, and the gin hand
 * comes after the factory swap. Animations are ended or stopped before a cell receives its view.
 */
#include "galeria/MuestrasChinchonGin.h"

#include "UI/mesa/CartaJuego.h"
#include "UI/mesa/MesaRedonda.h"
#include "UI/mesa/TimerTurnoPropio.h"
#include "conga/CongaFactory.h"
#include "conga/CongaRules.h"
#include "conga/CongaScene.h"
#include "conga/UI/CongaBaza.h"
#include "conga/UI/CongaLayout.h"
#include "conga/UI/DatosCongaLayout.h"
#include "conga/UI/MazoConga.h"
#include "conga/chinchon/UI/AvisoChinchon.h"
#include "conga/ginrummy/GinRummyFactory.h"
#include "conga/ginrummy/UI/GinRummyClipMesa.h"
#include "galeria/Galeria.h"
#include "galeria/MuestrasConga.h"
#include "galeria/MuestrasGaleria.h"
#include "model/Jugador.h"
#include "model/Mesa.h"
#include "platform/TextField.h"
#include "platform/Tween.h"

using platform::View;

namespace {

CongaLayout* areaConMano(std::initializer_list<std::pair<int, const char*>> lista)
{
    CongaLayout* area = MuestrasConga::areaNueva(nullptr);
    area->datosConga()->setVisible(false);
    MuestrasConga::enMano(area->congaBaza(), lista);
    return area;
}

Mesa* mesaGin()
{
    // Built on the first call and kept for the whole run, so later calls return the same table and
    // add no second player. Of its two seats, seat 0 is taken and the other stays free.
    static Mesa* m = nullptr;
    if (m)
        return m;
    m = new Mesa(QStringLiteral("Gin"));
    m->setMaxJugadores(2);
    m->setApuesta(500);
    m->setParamsTexto(QStringLiteral("0;100"));
    m->setNivel(1);
    m->setEstado(1);
    auto* j = new Jugador(QStringLiteral("980"), QStringLiteral("Beto"));
    j->cachedImage = MuestrasGaleria::retrato(QColor(0x3F, 0x7C, 0xC8), QColor(0xF1, 0xC7, 0xA5));
    m->addJugador(0, j);
    return m;
}

} // namespace

void MuestrasChinchonGin::mesa(Galeria& g)
{
    g.seccion(QStringLiteral("Conga: juegos propios, chinchón y gin"));
    // Lives until the method returns; its destructor withdraws what it registered, including a
    // factory swapped in below.
    const MuestrasConga::Familia familia;

    // Laying down: a valid run and an invalid pair on the private-meld area, the confirm button.
    CongaLayout* area = areaConMano({{1, "O"}, {2, "O"}, {3, "O"}, {4, "E"}, {11, "C"}, {7, "B"}, {12, "E"}});
    CongaBaza* baza = area->congaBaza();
    // The verdicts are passed in, not worked out here: 1-2-3 of O goes in as valid, 4 E with 11 C
    // as invalid. All five cards are also in the hand dealt above.
    baza->validarJuego(1, true, {Carta("1", "O"), Carta("2", "O"), Carta("3", "O")});
    baza->validarJuego(2, false, {Carta("4", "E"), Carta("11", "C")});
    baza->habilitarPasar();
    baza->mazoConga()->esconderTodo();
    if (BotonComun* b = baza->botonPasarConga())
        b->etiquetar(QStringLiteral("Confirmar"));
    baza->debounceDesplegarCartasConAnimacion(false);
    MuestrasConga::asentar(area);
    g.celda(QStringLiteral("CongaBaza/bajar"),
            QStringLiteral("CongaBaza · bajar: un juego válido, uno inválido"), area, {760, 640});

    // Gin Rummy's upcard offer, with French faces.
    if (familia.fabricaPropia())
        Factory::registerFactory(std::make_unique<GinRummyFactory>());
    // Dealt after the swap above. If a family was registered before this sheet, the swap is
    // skipped and that family's factory stays in use.
    CongaLayout* gin = areaConMano({{1, "P"}, {2, "P"}, {3, "P"}, {7, "C"}, {8, "C"}, {9, "C"}, {5, "D"}});
    MazoConga* mazo = gin->congaBaza()->mazoConga();
    mazo->restaurarVisibilidad();
    mazo->setCantCartasMazo(31);
    mazo->etiquetar();
    mazo->agregarCartaPozo(Carta("9", "D"), 0);
    mazo->avisoRobarPozo();
    MuestrasConga::asentar(gin);
    g.celda(QStringLiteral("MazoConga/gin"), QStringLiteral("MazoConga · oferta de la carta del pozo"), gin,
            {760, 640});

    // The Chinchón notice as it starts: its stars grow past any cell, and its removal stays
    // pending.
    auto* aviso = new AvisoChinchon();
    aviso->setWidth(AvisoChinchon::ANCHO);
    aviso->setHeight(AvisoChinchon::ALTO);
    aviso->reproducirAnimacion();
    // Stops the stars where they stand; the default stop would jump them to their end.
    platform::Tween::killTweensOf(aviso->estrellas(), platform::TweenStop::Here);
    g.celda(QStringLiteral("AvisoChinchon"), QStringLiteral("AvisoChinchon · al empezar"), aviso, {420, 420});

    auto* tile = new GinRummyClipMesa();
    tile->setup(mesaGin());
    g.celda(QStringLiteral("GinRummyClipMesa/2"), QStringLiteral("GinRummyClipMesa · dos asientos"), tile,
            {clipMesa::ANCHO + 16, clipMesa::ALTO + 16}, false);
}
