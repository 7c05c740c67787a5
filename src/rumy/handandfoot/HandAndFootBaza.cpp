#include "rumy/handandfoot/HandAndFootBaza.h"

#include "JuegoParticular/UI/FilaFranja.h"
#include "JuegoParticular/UI/JuegoBuraco.h"
#include "JuegoParticular/UI/LimitesMano.h"
#include "UI/mesa/CartaJuego.h"
#include "platform/StackOrder.h"
#include "platform/Tween.h"

namespace {

bool esPlano(int tipo)
{
    return tipo == -1 || tipo == 6;
}

bool encaja(const Carta& c, int tipo)
{
    const auto es = [&c](const char* palo) { return c.palo == QLatin1StringView(palo); };
    switch (tipo) {
    case 0: // clean: a red card other than a 2
        return (es(Carta::CORAZON) || es(Carta::DIAMANTE)) && c.valor != u"2";
    case 2: // dirty: a black card other than a 2
        return (es(Carta::PICA) || es(Carta::TREBOL)) && c.valor != u"2";
    case 3: // wild cards: a joker
        return es(Carta::COMODIN);
    default:
        return true;
    }
}

} // namespace

void HandAndFootBaza::repartirCartasJugador(const QList<Carta>& cartas)
{
    BazaPropiaParticularJuego::repartirCartasJugador(cartas);
    comprimirPropios_ = false;
    comprimirAjenos_ = false;
}

CartaJuego* HandAndFootBaza::cartaCara(const JuegoBuraco& juego)
{
    for (const QPointer<CartaJuego>& c : juego.cartas())
        if (c && c->carta() && encaja(*c->carta(), juego.tipo()))
            return c;
    return nullptr;
}

void HandAndFootBaza::moverCarta(CartaJuego* c, double x, double y)
{
    // A card still moving from an earlier layout is re-aimed from where it stands: the layout's
    // own moves stop by their ids, and whatever moved the card before it joined a meld once, on
    // its first layout, so that no earlier end runs after this one.
    const std::optional<QList<platform::TweenId>>& previas = c->movimientosJuego();
    if (previas && quietaEn(c, x, y))
        return;
    if (previas) {
        for (platform::TweenId id : *previas)
            platform::Tween::cancel(id, platform::TweenStop::Here);
    } else {
        platform::Tween::killTweensOf(c, platform::TweenStop::Here);
    }
    const platform::TweenId mover = platform::Tween::to(c, LimitesMano::ANIM_CARTA_MS,
                                                        {.x = x,
                                                         .y = y,
                                                         .rotation = 0.0,
                                                         .width = double(ANCHO_CARTA_JUEGO),
                                                         .height = double(ALTO_CARTA_JUEGO)});
    const platform::TweenId tinte = platform::Tween::to(c, ANIM_TINTE_MS, {.tintStrength = 0.0});
    c->setMovimientosJuego({mover, tinte});
}

void HandAndFootBaza::desplegarJuegos(int lado)
{
    const bool propios = lado == 1;
    const double dy = bajadaFranjas();
    const Filas f0 = propios ? FILAS_PROPIAS : FILAS_AJENAS;
    const Filas f{f0.y1 + dy, f0.y2 + dy, f0.ye1 + dy, f0.ye2 + dy};
    bool& comprimir = propios ? comprimirPropios_ : comprimirAjenos_;
    const QList<JuegoBuraco*>& lista = propios ? listaJuegosPropios : listaJuegosAjenos;
    // What stands across the side's two rows; a meld starts where none of it covers its label
    // (7 before its first card) or its cards.
    const QList<QRectF> estorbos = prepararFranja(lado, f.ye1, f.y1);
    const FilaFranja filas[2] = {FilaFranja(f.ye1, f.y1 + ALTO_CARTA_JUEGO, estorbos),
                                 FilaFranja(f.ye2, f.y2 + ALTO_CARTA_JUEGO, estorbos)};
    // x is the place before the next card: a meld of n cards starting after x reaches
    // (n - 1) steps and a card past its first card.
    const auto libre = [&](bool fila2, double x, int n) {
        const double ancho = PASO_CARTA * std::max(n - 1, 0) + ANCHO_CARTA_JUEGO;
        return filas[fila2 ? 1 : 0].libre(x + PASO_CARTA, 7, ancho) - PASO_CARTA;
    };
    double x = X_INICIAL;
    bool fila2 = false;
    // Back to front: each meld's cards left to right (a pile's face card last), then its label.
    // Only what stands out of that order is raised: a new meld at the end raises nothing.
    QList<platform::View*> orden;
    for (JuegoBuraco* juego : lista) {
        if (!juego)
            continue;
        juego->cartasMutables().removeAll(QPointer<CartaJuego>());
        juego->posicionesCartas.clear();
        const QList<QPointer<CartaJuego>>& cartas = juego->cartas();
        const int tipo = juego->tipo();
        if (comprimir && !esPlano(tipo)) {
            x = libre(fila2, x, 1);
            x += PASO_CARTA;
            // A pile past the first row's end goes on to the second row.
            if (x > LIMITE && !fila2) {
                fila2 = true;
                x = libre(fila2, X_FILA2 + ENTRE_JUEGOS, 1) + PASO_CARTA;
            }
            x = std::min(x, LIMITE);
            CartaJuego* cara = cartaCara(*juego);
            for (const QPointer<CartaJuego>& c : cartas) {
                juego->posicionesCartas.append(int(x));
                moverCarta(c, x, fila2 ? f.y2 : f.y1);
                if (c != cara)
                    orden.append(c);
            }
            orden.append(cara);
        } else {
            x = libre(fila2, x, int(cartas.size()));
            for (int i = 0; i < cartas.size(); ++i) {
                x += PASO_CARTA;
                if (x > LIMITE) {
                    if (!fila2) {
                        // The whole meld moves to the second row.
                        fila2 = true;
                        x = libre(fila2, X_FILA2 + ENTRE_JUEGOS, int(cartas.size()));
                        juego->posicionesCartas.clear();
                        i = -1;
                        continue;
                    }
                    if (!comprimir) {
                        comprimir = true;
                        desplegarJuegos(lado);
                        return;
                    }
                    // Compressed and still too long: only plain melds are left to overflow; they
                    // stay at the row's end rather than start the layout again.
                    x = LIMITE;
                }
                juego->posicionesCartas.append(int(x));
                moverCarta(cartas[i], x, fila2 ? f.y2 : f.y1);
            }
            for (const QPointer<CartaJuego>& c : cartas)
                orden.append(c);
        }
        x += ENTRE_JUEGOS;
        if (esPlano(tipo) || juego->posicionesCartas.isEmpty())
            continue;
        const QString corto = getTextoCortoMembrete(tipo);
        const QString texto = comprimir ? QString::number(cartas.size()) : corto;
        const bool nuevo = !juego->membrete();
        // A type with a label gets it made with the text it shows, so that text is laid out once.
        if (nuevo && !corto.isEmpty())
            juego->setMembrete(texto, this);
        MembreteBuraco* m = juego->membrete();
        if (!m)
            continue;
        // The width of an earlier layout ends where it was going; this one starts from there.
        platform::Tween::killTweensOf(m);
        if (nuevo)
            platform::Tween::to(m, ENSANCHE_MEMBRETE_MS, {.alpha = 1.0});
        orden.append(m);
        m->setTexto(texto);
        juego->setMembreteColor(getColorMembrete(tipo));
        const double primera = juego->posicionesCartas.first();
        const double ultima = juego->posicionesCartas.last();
        QPointer<MembreteBuraco> mp = m;
        const double ancho = ultima + ANCHO_CARTA_JUEGO + 3 - primera;
        if (m->anchoFondo() != ancho)
            platform::Tween::run(m, ENSANCHE_MEMBRETE_MS, m->anchoFondo(), ancho, [mp](double w) {
                if (mp)
                    mp->setAnchoFondo(w);
            });
        m->setPos(primera - 7, fila2 ? f.ye2 : f.ye1);
        m->etiqueta()->setX((ultima + 33 - primera - 8 * texto.size()) / 2);
    }
    platform::stackInOrder(orden);
}
