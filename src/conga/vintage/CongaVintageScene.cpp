/*
 * Relays calls between the vintage dealer and the vintage hand. Server replies reach the hand
 * through the table area, and requests from the hand and its window go to the dealer, which checks
 * their fields. Dealer, area and hand are looked up by cast on each call and never stored, so a
 * vintage relay whose target is absent does nothing. setUp gives the area its link to this scene,
 * and tearDown takes it back.
 */
#include "conga/vintage/CongaVintageScene.h"

#include "conga/CongaNetMsg.h"
#include "conga/vintage/CongaVintageDealer.h"
#include "conga/vintage/UI/CongaVintageBaza.h"
#include "conga/vintage/UI/CongaVintageLayout.h"
#include "core/net/NetDealer.h"

namespace {

// The bar is part of the prefix, so a text that only begins with the same letters, such as
// "autos|1", does not match.
const QString PREFIJO_AUTO = QStringLiteral("auto|");

} // namespace

CongaVintageDealer* CongaVintageScene::congaVintageGameDealer()
{
    return dynamic_cast<CongaVintageDealer*>(congaGameDealer());
}

CongaVintageLayout* CongaVintageScene::congaVintageLayout() const
{
    return dynamic_cast<CongaVintageLayout*>(congaLayout());
}

CongaVintageBaza* CongaVintageScene::congaVintageBaza() const
{
    CongaVintageLayout* a = congaVintageLayout();
    return a ? a->congaVintageBaza() : nullptr;
}

void CongaVintageScene::setUp(Juego* owner)
{
    CongaScene::setUp(owner);
    // The area is looked up after the base setUp, so one that is put in place there is found.
    if (CongaVintageLayout* a = congaVintageLayout())
        a->setCongaGameVintageDelegate(this);
}

void CongaVintageScene::tearDown()
{
    // Both steps come before the base tearDown because they find the dealer and the area through
    // the base's lookups, which may give nothing afterwards. Without the null link the area would
    // keep a pointer to this scene.
    if (CongaVintageDealer* d = congaVintageGameDealer())
        d->tearDownCongaGame();
    if (CongaVintageLayout* a = congaVintageLayout())
        a->setCongaGameVintageDelegate(nullptr);
    CongaScene::tearDown();
}

// ---- from the dealer ----

void CongaVintageScene::netCongaVintage_avisoSolicitudCortar(const GruposVintage::Grupo& juego1,
                                                             const GruposVintage::Grupo& juego2,
                                                             const GruposVintage::Grupo& sueltas,
                                                             const std::optional<Carta>& corte)
{
    if (CongaVintageBaza* b = congaVintageBaza())
        b->avisoSolicitudCortar(juego1, juego2, sueltas, corte);
}

void CongaVintageScene::netCongaVintage_avisoSolicitudBajada(const GruposVintage::Grupo& juego1,
                                                             const GruposVintage::Grupo& juego2,
                                                             const GruposVintage::Grupo& sueltas)
{
    if (CongaVintageBaza* b = congaVintageBaza())
        b->avisoSolicitudBajada(juego1, juego2, sueltas);
}

void CongaVintageScene::netCongaVintage_avisoValidoCortar(bool ok1, bool ok2, bool ok3, bool ok4)
{
    if (CongaVintageBaza* b = congaVintageBaza())
        b->avisoValidoCortar(ok1, ok2, ok3, ok4);
}

void CongaVintageScene::netCongaVintage_avisoCortaUsuario(const Carta& carta)
{
    if (CongaVintageBaza* b = congaVintageBaza())
        b->cortaUsuarioCarta(carta);
}

// ---- from the hand and the window ----

void CongaVintageScene::mesaCongaVintage_enviarValidarBajada(const QStringList& cadenaMano)
{
    if (CongaVintageDealer* d = congaVintageGameDealer())
        d->enviarValidarBajada(cadenaMano);
}

void CongaVintageScene::mesaCongaVintage_enviarValidarCorte(const QStringList& arreglo)
{
    if (CongaVintageDealer* d = congaVintageGameDealer())
        d->enviarValidarCorte(arreglo);
}

void CongaVintageScene::mesaCongaVintage_enviarCortar(const QStringList& arreglo)
{
    // The arrangement must start with its first group marker; the dealer itself puts the cut tag
    // before it.
    if (CongaVintageDealer* d = congaVintageGameDealer())
        d->enviarCortarArreglo(arreglo);
}

void CongaVintageScene::mesaCongaVintage_enviarBajar(const QStringList& arreglo)
{
    if (CongaVintageDealer* d = congaVintageGameDealer())
        d->enviarBajarArreglo(arreglo);
}

void CongaVintageScene::mesaCongaVintage_enviarPasar()
{
    // This uses the base scene's request, so it does not depend on the vintage dealer.
    mesaConga_enviarPeticion(QString(CongaNetMsg::PARAM_PASAR));
}

void CongaVintageScene::mesaConga_enviarValidarCartas(const QString& texto)
{
    // split keeps empty parts, and the hand check needs that: "1|5|0|" becomes four fields, the
    // last one empty. Without the closing bar there would be three, and the dealer would refuse
    // them.
    if (CongaVintageDealer* d = congaVintageGameDealer())
        d->enviarCartasValidarCampos(texto.split(u'|'));
}

void CongaVintageScene::mesaConga_enviarCortar(const QString& texto)
{
    CongaVintageDealer* d = congaVintageGameDealer();
    // "auto|1|5|0" becomes four fields, the tag still first, as the dealer expects. Other texts go
    // whole to the base, and so does an "auto" text when there is no vintage dealer.
    if (d && texto.startsWith(PREFIJO_AUTO))
        d->enviarCortarAuto(texto.split(u'|'));
    else
        CongaScene::mesaConga_enviarCortar(texto);
}
