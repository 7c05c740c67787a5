/*
 * Builds the gallery cells for the Tute family, Pocha and Hokm. One small helper per view creates
 * it, feeds it fixed data through the view's own calls and returns it ready to show. The public
 * method then only pairs each result with a caption and a cell size. No rules, tables or players
 * are involved, so the cells do not depend on each other.
 */
#include "galeria/MuestrasTute.h"

#include "UI/botones/BotonPresionable.h"
#include "config/Opciones.h"
#include "galeria/Galeria.h"
#include "platform/TextField.h"
#include "trickgame/cabrero/UI/VentanaListaPerdedores.h"
#include "trickgame/hokm/UI/TablaPuntosHokm.h"
#include "trickgame/pocha/UI/TablaResultadosPocha.h"
#include "trickgame/pocha/UI/VentanasSeleccionManosPocha.h"
#include "trickgame/tute/UI/ControlesTute.h"
#include "trickgame/tute/UI/TablaPuntosCabrero.h"
#include "trickgame/tute/sueca/UI/CartaSueca.h"
#include "trickgame/tute/sueca/UI/NumeroSueca.h"

namespace {

// The mode fixes the two columns before any data goes in, and each list that follows has one
// number per column: 64 and 38, then 2 and 1.
TablaPuntosCabrero* hojaTute()
{
    auto* h = new TablaPuntosCabrero();
    h->setMode(2);
    h->etiquetarHeader(QStringLiteral("S"), QStringLiteral("N"));
    h->puntajeRonda({64, 38});
    h->cargarDatos(0, 0, {2, 1});
    h->mostrar();
    return h;
}

TablaPuntosHokm* hojaHokm()
{
    auto* h = new TablaPuntosHokm();
    h->setMode();
    // The headings are reached by field name, so these names must match the sheet's own.
    // QColor::fromRgb ignores any alpha in the constant, which leaves the text opaque.
    h->campo(QStringLiteral("titulo1"))->setText(QStringLiteral("NS"));
    h->campo(QStringLiteral("titulo2"))->setText(QStringLiteral("EO"));
    h->campo(QStringLiteral("titulo1"))->setTextColor(QColor::fromRgb(Opciones::ROJO));
    h->campo(QStringLiteral("titulo2"))->setTextColor(QColor::fromRgb(Opciones::AZUL));
    h->puntajeRonda({5, 3});
    h->cargarDatos(0, 0, {4, 6});
    return h;
}

TablaResultadosPocha* hojaPocha()
{
    auto* h = new TablaResultadosPocha();
    h->setManos(20);
    // One text per player, with the hands and their total already written out: "5+-3+10=12" is 5 -
    // 3 + 10. The totals are part of the sample data, so a changed hand needs its total changed
    // too.
    h->cargarDatos(0, 0, {"5+-3+10=12", "12+5+-2=15", "-1+7+5=11", "6+6+6=18"});
    h->mostrar();
    h->setPos(0, 0);
    return h;
}

VentanaListaPerdedores* perdedores()
{
    auto* v = new VentanaListaPerdedores();
    // One sample name carries bold markup, to show how the list draws it. The names arrive with
    // -1; the second call brings 7000 and no names, for the count mentioned in the caption.
    v->cargarDatos(-1, 0, {QStringLiteral("Martina"), QStringLiteral("el <b>Tano</b>")});
    v->cargarDatos(7000, 0, {});
    v->mostrar();
    return v;
}

ControlesTute* controles()
{
    auto* c = new ControlesTute();
    // Closing comes before opening, so that it cannot undo the two buttons enabled next.
    c->disable(QStringLiteral("T"));
    c->enable(QStringLiteral("O"), 1);
    c->enable(QStringLiteral("E"), 1);
    return c;
}

platform::View* cartasSueca()
{
    auto* fila = new platform::View(QStringLiteral("cartasSueca"));
    const char* valores[] = {"7", "10", "11", "12", "1"};
    double x = 0;
    for (const char* v : valores) {
        // The row is given as the constructor's argument, so no addChild follows.
        auto* c = new CartaSueca(fila);
        const Carta carta(QLatin1String(v), QStringLiteral("C"));
        c->valorCarta(&carta);
        c->setWidth(75);
        c->setHeight(122);
        c->setPos(x, 0);
        // Each card is 75 wide but moves on only 32, so it overlaps the one before by 43. The five
        // cards span 4 * 32 + 75 = 203, which fits the 240 of the cell.
        x += 32;
    }
    return fila;
}

// A bid request of the largest bid 5 with 3 forbidden.
template <class Ventana> Ventana* ventanaBids()
{
    // Works for any window type that has setMaximum, disable and mostrar; a missing one shows up
    // only when the template is used with that type.
    auto* v = new Ventana();
    v->setMaximum(5);
    v->disable(3);
    v->mostrar();
    return v;
}

} // namespace

void MuestrasTute::vistas(Galeria& g)
{
    g.seccion(QStringLiteral("Tute, Sueca, Cabrero, Pocha, Hokm"));
    g.celda("TablaPuntosCabrero", "TablaPuntosCabrero · dos columnas", hojaTute(), QSizeF(260, 120), true);
    g.celda("TablaPuntosHokm", "TablaPuntosHokm · lados en rojo y azul", hojaHokm(), QSizeF(260, 120), true);
    g.celda("ControlesTute", "ControlesTute · oros y espadas abiertos", controles(), QSizeF(230, 160), true);
    // The lambda is called on the spot, so the cell receives a view that already has its number.
    g.celda(
        "NumeroSueca", "NumeroSueca",
        [] {
            auto* n = new NumeroSueca();
            n->etiquetar(7);
            return n;
        }(),
        QSizeF(90, 90), true);
    g.celda("CartaSueca", "CartaSueca · 7, 10, 11, 12, 1 de copas", cartasSueca(), QSizeF(240, 150), true);
    g.celda("VentanaListaPerdedores", "VentanaListaPerdedores · con la cuenta", perdedores(),
            QSizeF(300, 280), true);
    g.celda("TablaResultadosPocha", "TablaResultadosPocha · 20 manos", hojaPocha(), QSizeF(340, 540), true);
    g.celda("VentanaSeleccionManosPocha", "VentanaSeleccionManosPocha · hasta 5, sin el 3",
            ventanaBids<VentanaSeleccionManosPocha>(), QSizeF(400, 200), true);
    g.celda("VentanaSeleccionManosPodrida", "VentanaSeleccionManosPodrida · hasta 5, sin el 3",
            ventanaBids<VentanaSeleccionManosPodrida>(), QSizeF(400, 200), true);
}
