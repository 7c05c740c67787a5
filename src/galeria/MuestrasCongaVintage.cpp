/*
 * Shows the arrangement window in its two uses, cutting and laying down, and the Indian Rummy
 * controls with leaving marked. The helper grupo pairs a flag with its cards, and ventana loads
 * three such groups into a window inside a holder. The holder is what the gallery receives, so the
 * window's offset survives placement in the cell.
 */
#include "galeria/MuestrasCongaVintage.h"

#include "UI/botones/BotonPresionable.h"
#include "UI/mesa/CartaEspanolaA.h"
#include "conga/indianrummy/UI/ControlesIndianRummy.h"
#include "conga/vintage/UI/VentanaBajarJuegos.h"
#include "galeria/Galeria.h"

using platform::View;

namespace {

GruposVintage::Grupo grupo(const char* bandera, const QList<Carta>& cartas)
{
    GruposVintage::Grupo g;
    g.bandera = QString::fromLatin1(bandera);
    g.cartas = cartas;
    return g;
}

// The window stands above its origin, as over the hand: a holder brings it into its cell.
View* ventana(bool cortar)
{
    auto* soporte = new View();
    auto* v = new VentanaBajarJuegos(cortar, soporte);
    // Moves the box's top edge to the holder's zero: a top of -300 gives y = 300.
    v->setPos(0, -VentanaBajarJuegos::CAJA.top());
    // Set before loadJuegos, so the cards it loads can come from this factory.
    v->fabricaCartas = [] { return new CartaEspanolaA(); };
    const QList<Carta> escalera{Carta("4", "O"), Carta("5", "O"), Carta("6", "O"), Carta("7", "O")};
    // Cutting marks the third group "1" and passes the 12 of B; laying down marks it "0" and
    // passes no card.
    v->loadJuegos(grupo("1", escalera), grupo("0", {Carta("10", "C"), Carta("10", "E")}),
                  grupo(cortar ? "1" : "0", {Carta("2", "B"), Carta("3", "C")}),
                  cortar ? std::optional<Carta>(Carta("12", "B")) : std::nullopt);
    return soporte;
}

} // namespace

void MuestrasCongaVintage::ventanas(Galeria& g)
{
    g.seccion(QStringLiteral("Conga vintage e Indian Rummy"));
    const QSizeF area(VentanaBajarJuegos::CAJA.width() + 40, VentanaBajarJuegos::CAJA.height() + 30);
    g.celda("VentanaBajarJuegos/cortar", "VentanaBajarJuegos · para cortar, el segundo juego no vale",
            ventana(true), area);
    g.celda("VentanaBajarJuegos/bajar", "VentanaBajarJuegos · para bajar tras el corte de otro",
            ventana(false), area);
    auto* controles = new ControlesIndianRummy();
    controles->setLeaving(true);
    g.celda("ControlesIndianRummy", "ControlesIndianRummy · salir al terminar marcado", controles,
            QSizeF(ControlesIndianRummy::ANCHO + 130, 2 * ControlesIndianRummy::ALTO + 40));
}
