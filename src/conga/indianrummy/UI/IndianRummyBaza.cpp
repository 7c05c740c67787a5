/*
 * Adapts the Conga hand by calling the base methods and adding a step before or after them. The
 * leave controls are built once and then attached by a deal and detached by a cut, whoever makes
 * it; their parent link is the only record of whether they show. Clicks on them go to the scene,
 * if there is one. A cut by the user is refused while cards remain in the hand list, and otherwise
 * becomes one text built from the dragged card and the melds.
 */
#include "conga/indianrummy/UI/IndianRummyBaza.h"

#include "JuegoParticular/UI/JuegoBuraco.h"
#include "UI/Idioma.h"
#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/LayoutJuegoGral.h"
#include "conga/CongaScene.h"
#include "conga/UI/MazoConga.h"
#include "conga/indianrummy/MensajesIndian.h"
#include "platform/TextField.h"

namespace E = platform::ViewEvents;

IndianRummyBaza::IndianRummyBaza(platform::View* parent) : CongaBaza(parent)
{
    ocultarPozo();
    // The other seats' meld rows start nearer the seats than in Conga.
    _matrizPosicionesJuegos = {
        {{0, 0, u'h'}, {260, -105, u'h'}, {195, -400, u'h'}, {470, -350, u'v'}, {100, -350, u'v'}}};
    controles_ = new ControlesIndianRummy();
    // This ties the controls' lifetime to the hand, since a QObject parent deletes its children;
    // putting them on display is the separate addChild in showControles.
    controles_->setParent(this);
    controles_->setPos(SITIO_CONTROLES);
    controles_->botonIrseProxima()->addEventListener(E::CLICK, this,
                                                     [this](const platform::Event&) { willLeave(); });
    controles_->botonIrse()->addEventListener(E::CLICK, this, [this](const platform::Event&) { doLeave(); });
    controles_->etiquetar();
}

void IndianRummyBaza::ocultarPozo()
{
    MazoConga* mazo = mazoConga();
    for (const char* n : {"pozoApuesta", "bolsaPozo", "moneda1", "moneda2"})
        if (platform::View* v = mazo->findDescendant(QString::fromLatin1(n)))
            v->setVisible(false);
}

void IndianRummyBaza::showControles()
{
    if (controlesMostrados())
        return;
    addChild(controles_);
    // Reached only when the controls were hidden: a new showing starts with the flag cleared,
    // while a call during a showing keeps what the user chose.
    controles_->setLeaving(false);
}

void IndianRummyBaza::hideControles()
{
    if (controlesMostrados())
        controles_->removeFromParent();
}

void IndianRummyBaza::refreshControles()
{
    if (controlesMostrados())
        addChild(controles_);
}

void IndianRummyBaza::willLeave()
{
    // The flip comes first because the scene is sent the new state: starting from false, one click
    // sends true and the next sends false.
    controles_->toggleState();
    if (CongaScene* s = congaGameDelegate())
        s->netConga_abandonarSiguienteMano(controles_->isLeaving());
}

void IndianRummyBaza::doLeave()
{
    if (CongaScene* s = congaGameDelegate())
        s->netConga_abandonarMano();
}

void IndianRummyBaza::cortaJugador(Jugador* jugador)
{
    hideControles();
    CongaBaza::cortaJugador(jugador);
}

void IndianRummyBaza::cortaUsuario()
{
    hideControles();
    CongaBaza::cortaUsuario();
}

void IndianRummyBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    CongaBaza::repartirCartasJugador(cartas);
    // Both steps follow the base deal, so pot parts shown again during it end up hidden.
    ocultarPozo();
    showControles();
}

void IndianRummyBaza::tiraCartaUsuario(const Carta& carta)
{
    CongaBaza::tiraCartaUsuario(carta);
    mazoConga()->ocultarFlechas();
}

// idioma: etiquetas declarar
void IndianRummyBaza::habilitarBajarJuegos()
{
    CongaBaza::habilitarBajarJuegos();
    if (botonPasarConga_)
        botonPasarConga_->etiquetar(Idioma::getEtiqueta(QStringLiteral("declarar")));
}

void IndianRummyBaza::etiquetar()
{
    CongaBaza::etiquetar();
    controles_->etiquetar();
    if (auto* e = qobject_cast<platform::TextField*>(child(QStringLiteral("etiquetaMuestra"))))
        e->setText(Idioma::getEtiqueta(QStringLiteral("cartaComodin")));
}

void IndianRummyBaza::componenteCreado()
{
    CongaBaza::componenteCreado();
    // The indicator card, which the scene shows and hides, with its caption over it: the caption
    // goes with the card.
    platform::View* carta = muestra();
    auto* etiqueta = qobject_cast<platform::TextField*>(child(QStringLiteral("etiquetaMuestra")));
    if (!carta || !etiqueta)
        return;
    carta->setPos(SITIO_MUESTRA);
    etiqueta->setSize(ANCHO_CARTA, ALTO_ETIQUETA_MUESTRA);
    // The caption's top is 12 - 16 - 2 = -6, so it ends at 10 and leaves a gap of 2 above the
    // card.
    etiqueta->setPos(SITIO_MUESTRA.x(), SITIO_MUESTRA.y() - ALTO_ETIQUETA_MUESTRA - 2);
    etiqueta->setFontSize(11);
    etiqueta->setTextColor(Qt::white);
    etiqueta->setAlign(Qt::AlignHCenter);
    etiqueta->setMouseEnabled(false);
    // The signal below reports only later changes, so the present state has to be copied once by
    // hand.
    etiqueta->setVisible(carta->isVisible());
    // Drops the connection of an earlier call, so that running this method again does not pile up
    // handlers; on the first call the handle is empty and this does nothing.
    disconnect(muestraVisible_);
    muestraVisible_ = connect(carta, &QGraphicsObject::visibleChanged, etiqueta,
                              [carta, etiqueta] { etiqueta->setVisible(carta->isVisible()); });
    etiquetar();
}

QList<QRectF> IndianRummyBaza::estorbosFranjas() const
{
    QList<QRectF> r = CongaBaza::estorbosFranjas();
    // An empty list from the base stays empty, even while the controls show.
    if (!r.isEmpty() && controlesMostrados())
        r << controles_->bounds(this);
    return r;
}

void IndianRummyBaza::desplegarJuegosMatriz(int puesto, bool animar)
{
    CongaBaza::desplegarJuegosMatriz(puesto, animar);
    refreshControles();
}

void IndianRummyBaza::enviarCortar()
{
    if (!_cartaDRAG || !_cartaDRAG->carta())
        return;
    // A declaration covers the whole hand, so leftover cards stop it here: the user gets the
    // message, the dragged card is released, the hand is laid out again and nothing is sent.
    if (!listaCartasMano.isEmpty()) {
        if (LayoutJuegoGral* marco = layoutGral())
            marco->mensajeError(QString::fromLatin1(BAJE_LOS_JUEGOS));
        releaseCardAt();
        desplegarCartasConAnimacion(false, false);
        return;
    }
    QList<QList<Carta>> juegos;
    for (JuegoBuraco* j : juegosDe(1)) {
        QList<Carta> cartas;
        // Null cards are left out, but a meld with no cards still adds its empty list.
        for (const QPointer<CartaJuego>& c : j->cartas())
            if (c && c->carta())
                cartas << *c->carta();
        juegos << cartas;
    }
    // The text is built before releaseCardAt because it reads the dragged card, which must not be
    // relied on after the release.
    const QStringList campos = MensajesIndian::cadenaDeclaracion(*_cartaDRAG->carta(), juegos);
    releaseCardAt();
    if (CongaScene* s = congaGameDelegate())
        s->mesaConga_enviarCortar(campos.join(u'|'));
}
