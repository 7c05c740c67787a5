/*
 * Checks the rules objects of the rummy games on their own, with no dealer and no scene. One test
 * compares each game's fixed values against a table of expectations, and the others cover the pile
 * layout, the parts of the table area that setUp shows or hides, and the reading of a table's
 * parameters. The two helpers build a pile and flatten its layout into a short string, so that one
 * comparison covers which cards show, where, and which lie crosswise.
 */
#include "FakeServices.h"
#include "JuegoParticular/UI/LayoutParticularJuego.h"
#include "rumy/CanastaMesaRules.h"
#include "rumy/CerradoMesaRules.h"
#include "rumy/KanastaMesaRules.h"
#include "rumy/RumyMesaRules.h"
#include "rumy/TrancaMesaRules.h"
#include "rumy/VornMesaRules.h"
#include "rumy/burako/BurakoMesaRules.h"
#include "rumy/handandfoot/HandAndFootRules.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Numbers run from 4 to 12 and then start over, so card 9 is a 4 again. Staying clear of 0, 2 and
// 3 keeps out the cards that desplieguePozoEspecial can pick, and a test that wants one appends
// it.
QList<Carta> pila(int n)
{
    QList<Carta> p;
    for (int i = 0; i < n; ++i)
        p << Carta(QString::number(4 + i % 9), "P", "0");
    return p;
}

// Writes each card as index@offset with a trailing x when it lies crosswise: 3@0x is the card at
// index 3, at offset 0, crossed.
QString despliegue(const QList<RumyMesaRules::CartaDesplegada>& d)
{
    QStringList t;
    for (const auto& c : d)
        t << QStringLiteral("%1@%2%3").arg(c.indice).arg(c.x).arg(c.cruzada ? "x" : "");
    return t.join(u' ');
}

// The rows fill these fields by position, and several neighbours share a type, so two swapped
// bools still compile and only show up as a failed expectation.
struct Valores {
    const char* juego;
    std::shared_ptr<RumyMesaRules> reglas;
    bool params, dosCartas, tresRojo, juegoPropio;
    int distancia;
    bool completo, especial;
    const char* etiqueta;
    int muertos, pozo;
    const char* puntos;
    QList<int> sonidos; // muerto (other, user), robar, ordenar, repartir, pozo, colocar, exponer
};

} // namespace

TEST(RumyRules, everyGameHasItsValues)
{
    // The order must match the list built from the getters in the loop below. Seven games share
    // these numbers; only burako has its own.
    const QList<int> base{3, 3, 2, 2, 3, 5, 4, 1};
    const Valores tabla[] = {
        {"buraco", std::make_shared<RumyMesaRules>(), true, false, false, false, 15, false, false,
         "canastasSemiReales", 2, 10, "puntos", base},
        {"canasta", std::make_shared<CanastaMesaRules>(), false, false, true, true, 0, true, true, "3rojos",
         2, 10, "puntos", base},
        {"kanasta", std::make_shared<KanastaMesaRules>(), false, false, true, true, 0, true, true, "3rojos",
         2, 10, "puntos", base},
        {"handandfoot", std::make_shared<HandAndFootRules>(), false, false, false, true, 0, false, false,
         "3rojos", 4, 8, "manos", base},
        {"tranca", std::make_shared<TrancaMesaRules>(), true, true, true, true, 0, true, true, "3rojos", 2,
         10, "puntos", base},
        {"cerrado", std::make_shared<CerradoMesaRules>(), true, false, false, true, 0, false, false, "3rojos",
         2, 10, "puntos", base},
        {"vorn", std::make_shared<VornMesaRules>(), false, true, false, true, 0, false, false, "3rojos", 2,
         10, "puntos", base},
        {"burako",
         std::make_shared<BurakoMesaRules>(),
         true,
         false,
         false,
         false,
         20,
         false,
         false,
         "canastasSemiReales",
         2,
         10,
         "puntos",
         {6, 7, 6, 8, 8, 9, 6, 7}},
    };
    // The two threes differ only in suit, which shows that the red three rule looks at the suit as
    // well as the number.
    const Carta tresRojo("3", "D", "0"), tresNegro("3", "P", "0"), dos("2", "T", "1"), comodin("0", "J", "0");
    for (const Valores& v : tabla) {
        SCOPED_TRACE(v.juego);
        const RumyMesaRules& r = *v.reglas;
        EXPECT_EQ(r.hayParamsParticularesRummy(), v.params);
        EXPECT_EQ(r.permiteParametro2Cartas(), v.dosCartas);
        EXPECT_EQ(r.aplicaRegla3Rojo(tresRojo), v.tresRojo);
        EXPECT_FALSE(r.aplicaRegla3Rojo(tresNegro));
        EXPECT_EQ(r.seleccinarJuegoPropio(), v.juegoPropio);
        EXPECT_EQ(r.distanciaEntreCartasPozo(), v.distancia);
        EXPECT_EQ(r.forzarDesplegarPozoCompleto(), v.completo);
        EXPECT_EQ(r.desplieguePozoEspecial(comodin), v.especial);
        EXPECT_EQ(r.desplieguePozoEspecial(dos), v.especial);
        // The red three, the two and the joker are special in the same games; the black three is
        // special in none.
        EXPECT_EQ(r.desplieguePozoEspecial(tresRojo), v.especial);
        EXPECT_FALSE(r.desplieguePozoEspecial(tresNegro));
        EXPECT_EQ(r.getEtiquetaPuntosEspecial(), v.etiqueta);
        EXPECT_EQ(r.cantMuertos(), v.muertos);
        EXPECT_EQ(r.pozoSize(), v.pozo);
        EXPECT_EQ(r.etiquetaPuntos(), v.puntos);
        EXPECT_EQ(QList<int>({r.getSonidoRobarMuerto(), r.getSonidoRobarMuerto(true), r.getSonidoRobarCarta(),
                              r.getSonidoOrdenarCartas(), r.getSonidoRepartirCartas(), r.getSonidoRobarPozo(),
                              r.getSonidoColocarCarta(), r.getSonidoExponerJuego()}),
                  v.sonidos);
        // A new rules object grants no action; the flags only open once something sets them.
        EXPECT_FALSE(r.puedeRobarCarta || r.puedeRobarPozo || r.puedeTirarCarta || r.puedePasarTurno);
    }
    QStringList tipos;
    const HandAndFootRules pies;
    for (const auto& o : pies.tipoMesa())
        tipos << o.label;
    EXPECT_EQ(tipos, QStringList({"Quick", "2", "3", "4"}));
}

TEST(RumyRules, thePileIsLaidOutByTheGamesSwitches)
{
    RumyMesaRules buraco;
    CanastaMesaRules canasta;
    HandAndFootRules pies;
    // Buraco: a closed pile shows its top two stacked; an open one its top ten, 15 px apart.
    EXPECT_EQ(despliegue(buraco.desplieguePozo(pila(14), false)), "12@0 13@0");
    EXPECT_EQ(despliegue(buraco.desplieguePozo(pila(1), false)), "0@0");
    // Ten of fourteen cards leaves indexes 4 to 13, and the last one sits at 9 x 15 = 135.
    EXPECT_EQ(despliegue(buraco.desplieguePozo(pila(14), true)),
              "4@0 5@15 6@30 7@45 8@60 9@75 10@90 11@105 12@120 13@135");
    EXPECT_TRUE(buraco.desplieguePozo({}, true).isEmpty());
    // Canasta: the whole pile on one spot, open or closed; specials crosswise.
    QList<Carta> p = pila(3);
    // The joker and the red three land at indexes 3 and 4, the two expected crosswise.
    p << Carta("0", "J", "0") << Carta("3", "C", "1");
    EXPECT_EQ(despliegue(canasta.desplieguePozo(p, false)), "0@0 1@0 2@0 3@0x 4@0x");
    // Hand and Foot: an open pile of twelve shows its top eight, stacked.
    EXPECT_EQ(despliegue(pies.desplieguePozo(pila(12), true)), "4@0 5@0 6@0 7@0 8@0 9@0 10@0 11@0");
}

TEST(RumyRules, eachGameSetsTheTableAreaUp)
{
    testkit::FakeServices fx;
    auto area = std::make_unique<LayoutParticularJuego>();
    // The area's own parts where it has them.
    const auto parte = [](platform::View* padre, const QString& nombre) {
        // Adds the view only when the area has none of that name, so a real part is used in
        // preference to a stand-alone one.
        platform::View* v = padre->child(nombre);
        return v ? v : new platform::View(nombre, padre);
    };
    platform::View* datos = parte(area.get(), "datosBuraco");
    platform::View* baza = parte(area.get(), "bazaPropia");
    platform::View* color = parte(baza, "botonOrdenarColor");
    platform::View* campoPozo = parte(baza, "campoPozo");
    // One digit per part, in the order datos, color, campoPozo: 110 means that only the pile field
    // is hidden.
    auto visibles = [&] {
        return QString("%1%2%3").arg(datos->isVisible()).arg(color->isVisible()).arg(campoPozo->isVisible());
    };
    // The same area goes through all the games, so each setUp has to write both states. Tranca,
    // for one, must turn back on two parts that Canasta has just hidden.
    RumyMesaRules().setUp(area.get());
    EXPECT_EQ(visibles(), "111");
    CanastaMesaRules().setUp(area.get());
    EXPECT_EQ(visibles(), "000");
    TrancaMesaRules().setUp(area.get());
    EXPECT_EQ(visibles(), "110");
    CerradoMesaRules().setUp(area.get());
    EXPECT_EQ(visibles(), "110");
    VornMesaRules().setUp(area.get());
    EXPECT_EQ(visibles(), "010");
    HandAndFootRules().setUp(area.get());
    EXPECT_EQ(visibles(), "000");
    // Nothing to compare here: the call only has to return when there is no area.
    RumyMesaRules().setUp(nullptr);
}

TEST(RumyRules, tableOptionsAreReadWithinBounds)
{
    // The fifth parameter opens the pile and the sixth gives the cards per turn. A list too short
    // for either means a closed pile and one card, and so do the unreadable x and the negative -3
    // for the card count.
    const struct {
        QStringList params;
        bool abierto;
        int cartas;
    } casos[] = {
        {{}, false, 1},
        {{"0", "1000", "1", "0"}, false, 1},
        {{"0", "1000", "1", "0", "1"}, true, 1},
        {{"0", "1000", "1", "0", "0", "2"}, false, 2},
        {{"0", "1000", "1", "0", "1", "x"}, true, 1},
        {{"0", "1000", "1", "0", "1", "-3"}, true, 1},
    };
    for (const auto& c : casos) {
        Mesa m("m");
        m.setParams(c.params);
        EXPECT_EQ(RumyMesaRules::pozoAbierto(m), c.abierto) << c.params.join(';').toStdString();
        EXPECT_EQ(RumyMesaRules::cartasPorTurno(m), c.cartas) << c.params.join(';').toStdString();
    }
}
