/*
 * Checks the two scoreboards: the large one, whose columns draw chalk strokes box by box, and the
 * small one, whose counters climb one point at a time. A total becomes values handed to successive
 * boxes every 500 ms, and each box adds a stroke every 125 ms with a sound. The tests move a
 * simulated clock and read the strokes as compact digit strings, so expected times are exact. They
 * also check that reset and destruction leave no timer pending.
 */
#include "../PanelFixture.h"
#include "platform/TextField.h"
#include "truco/UI/ColumnaPuntos.h"
#include "truco/UI/IndicadorPuntos.h"
#include "truco/UI/TablaPuntosChica.h"
#include "truco/UI/TablaPuntosGrande.h"

#include <memory>
#include <random>

namespace {

// The strokes of each box, "52" for a full box and one of two; trailing empty boxes left out.
QString trazos(const ColumnaPuntos& c)
{
    QString s;
    for (int i = 1; i <= ColumnaPuntos::TOTAL_CUADROS; ++i)
        s += QString::number(c.cuadro(i)->valorActual());
    while (s.endsWith('0'))
        s.chop(1);
    return s;
}

// A total handed to the column at a moment of the test's clock.
struct Total {
    qint64 en;
    int total;
};

} // namespace

class TablerosTest : public PanelFixture {
protected:
    // Plays the totals and returns every change of the strokes as "ms:strokes", until `hasta`.
    QStringList linea(ColumnaPuntos& c, const std::vector<Total>& totales, qint64 hasta)
    {
        QStringList cambios;
        QString antes = trazos(c);
        size_t siguiente = 0;
        for (qint64 t = 0; t <= hasta; t += 25) {
            while (siguiente < totales.size() && totales[siguiente].en == t)
                c.dibujarPuntos(totales[siguiente++].total);
            const QString ahora = trazos(c);
            if (ahora != antes)
                cambios << QStringLiteral("%1:%2").arg(t).arg(ahora);
            antes = ahora;
            advance(25);
        }
        return cambios;
    }
};

TEST_F(TablerosTest, strokesFollowTheBoxesHalfASecondApartAndAStrokeEvery125Ms)
{
    // For 7 in boxes of five, box 1 is handed 5 at 500 ms and draws from 625 to 1125; box 2 is
    // handed 2 at 1000 and draws at 1125 and 1250. The fifth stroke of box 1 and the first of box
    // 2 thus fall together, which is why "4" is followed by "51".
    struct Caso {
        const char* nombre;
        int segmentos;
        std::vector<Total> totales;
        QStringList cambios;
    } casos[] = {
        {"7 then 12 in boxes of five",
         5,
         {{0, 7}, {2000, 12}},
         {"625:1", "750:2", "875:3", "1000:4", "1125:51", "1250:52", // 7
          "3125:53", "3250:54", "3375:55", "3625:551", "3750:552"}}, // 12: box 1 handed again first
        {"7 in boxes of four",
         4,
         {{0, 7}},
         {"625:1", "750:2", "875:3", "1000:4", "1125:41", "1250:42", "1375:43"}},
        {"0 draws nothing", 5, {{0, 0}}, {}},
        {"a lower total changes nothing",
         5,
         {{0, 12}, {3000, 7}},
         {"625:1", "750:2", "875:3", "1000:4", "1125:51", "1250:52", "1375:53", "1500:54", "1625:551",
          "1750:552"}},
        {"a total arriving mid-draw restarts from the last full box",
         5,
         {{0, 7}, {700, 12}},
         {"625:1", "750:2", "875:3", "1000:4", "1125:5", // box 1 ends its own strokes
          "1825:51", "1950:52", "2075:53", "2200:54", "2325:551", "2450:552"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ColumnaPuntos c(caso.segmentos);
        EXPECT_EQ(linea(c, caso.totales, 6000), caso.cambios);
        EXPECT_FALSE(c.dibujando());
    }
}

TEST_F(TablerosTest, aHugeTotalFillsTheEightBoxesAndStops)
{
    // 40 fills the eight boxes exactly; the larger totals must give the same entries and end at
    // the same time.
    for (int total : {40, 45, 1000000}) {
        ColumnaPuntos c(5);
        c.dibujarPuntos(total);
        EXPECT_EQ(c.entradas().size(), ColumnaPuntos::TOTAL_CUADROS);
        advance(4500);
        EXPECT_EQ(trazos(c), "55555554"); // box 8, handed at 4000, takes its last stroke at 4625
        advance(125);
        EXPECT_EQ(trazos(c), "55555555");
        EXPECT_EQ(c.ultimoCuadroLleno(), 7);
        EXPECT_FALSE(c.dibujando());
        // A later total starts past its entries (5 after 40): nothing is handed.
        c.dibujarPuntos(5);
        EXPECT_FALSE(c.dibujando());
        // Checks that the finished drawing and the ignored total leave no timer behind.
        EXPECT_EQ(scheduler().pendingCount(), 0);
    }
    ColumnaPuntos c(4);
    c.dibujarPuntos(-3);
    EXPECT_TRUE(c.entradas().isEmpty());
    EXPECT_FALSE(c.dibujando());
}

TEST_F(TablerosTest, aBoxTakesOnlyValuesAboveWhatItShows)
{
    IndicadorPuntos caja(5);
    caja.setValor(3);
    advance(250);
    EXPECT_EQ(caja.valorActual(), 2);
    caja.setValor(2); // below the target while still drawing: the target stays
    advance(1000);
    EXPECT_EQ(caja.valorActual(), 3);
    // Equal to what is shown, so it adds nothing. The following 9 is held to 5 and draws the two
    // missing strokes.
    caja.setValor(3);
    caja.setValor(9); // never more strokes than a box has
    advance(1000);
    EXPECT_EQ(caja.valorActual(), 5);
    EXPECT_TRUE(caja.palo(5)->isVisible());
    caja.reset();
    EXPECT_EQ(caja.valorActual(), 0);
    EXPECT_FALSE(caja.palo(1)->isVisible());
}

TEST_F(TablerosTest, everyStrokePlaysAChalkSoundDrawnFromTheSource)
{
    // One number is drawn per stroke, seven in all. The values 0.24, 0.25, 0.74 and 0.75 probe the
    // limits: below 0.25 gives the first sound, from 0.25 up to but not including 0.75 the second,
    // and from 0.75 the third.
    const std::vector<double> r{0.1, 0.3, 0.8, 0.24, 0.25, 0.74, 0.75};
    size_t i = 0;
    IndicadorPuntos::setFuenteAzar([&] { return r[i++ % r.size()]; });
    ColumnaPuntos c(5);
    c.dibujarPuntos(7);
    advance(2000);
    EXPECT_EQ(sonido->names(), QStringList({"pizarra1", "pizarra2", "pizarra3", "pizarra1", "pizarra2",
                                            "pizarra2", "pizarra3"}));

    // From a seeded generator the three sounds come a quarter, a half and a quarter of the time.
    std::mt19937 g(2024);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    QHash<QString, int> veces;
    for (int n = 0; n < 8000; ++n)
        ++veces[IndicadorPuntos::sonidoTiza(u(g))];
    EXPECT_NEAR(veces["pizarra1"] / 8000.0, 0.25, 0.02);
    EXPECT_NEAR(veces["pizarra2"] / 8000.0, 0.50, 0.02);
    EXPECT_NEAR(veces["pizarra3"] / 8000.0, 0.25, 0.02);
}

TEST_F(TablerosTest, withTheSoundSwitchOffStrokesDrawSilently)
{
    Configuracion::setSONIDO_ON(false);
    ColumnaPuntos c(5);
    c.dibujarPuntos(3);
    advance(2000);
    EXPECT_EQ(trazos(c), "3");
    EXPECT_TRUE(sonido->names().isEmpty());
}

TEST_F(TablerosTest, resetAndTearDownStopEveryTimer)
{
    TablaPuntosGrande tabla;
    tabla.mostrarPuntos(1, 12);
    tabla.mostrarPuntos(2, 7);
    tabla.mostrarPuntos(3, 30); // no such team
    advance(700);
    tabla.reset();
    // Drops the sounds of the strokes drawn before the reset, so any name found later comes from a
    // timer that survived it.
    sonido->clear();
    advance(5000);
    EXPECT_EQ(trazos(*tabla.equipo1()), "");
    EXPECT_EQ(trazos(*tabla.equipo2()), "");
    EXPECT_TRUE(sonido->names().isEmpty());
    // After a reset a column starts again from its first box.
    tabla.mostrarPuntos(2, 2);
    advance(1000);
    EXPECT_EQ(trazos(*tabla.equipo2()), "2");

    auto otra = std::make_unique<TablaPuntosGrande>();
    otra->mostrarPuntos(1, 40);
    advance(1300);
    // This resets the smart pointer, destroying the table in mid-draw with most of its 40 points
    // still to come. A timer that outlived it would fire during the next 10 seconds.
    otra.reset();
    advance(10000); // nothing left to run
    EXPECT_EQ(scheduler().pendingCount(), 0);
}

TEST_F(TablerosTest, strokesPerBoxFollowTheGameMode)
{
    for (auto [modalidad, segmentos] :
         {std::pair{"truco_ar", 5}, {"truco_uy2", 5}, {"truco_ar2", 5}, {"truco_ve", 4}, {"truco_pa", 4}}) {
        // Set before the table is built, since the boxes get their number of strokes at
        // construction.
        modo(modalidad);
        TablaPuntosGrande tabla;
        EXPECT_EQ(tabla.equipo1()->cantSegmentos(), segmentos) << modalidad;
        // A box of four has no fifth stroke and returns null for it; looking at box 8 of the
        // second team shows the setting reaches the far end.
        EXPECT_EQ(tabla.equipo2()->cuadro(8)->palo(5) != nullptr, segmentos == 5) << modalidad;
    }
}

TEST_F(TablerosTest, theSeparatorMarksHalfTheGameAndTheBackgroundItsLength)
{
    // The order of the rows matters: 15 has no background of its own and keeps "40ptos" because 32
    // was set just before. Lengths such as 12 and 24 do select a background but have no separator,
    // so their y is not compared.
    struct Caso {
        int largo;
        bool visible;
        double y;
        const char* fondo;
    } casos[] = {
        {10, true, 42.5, "10ptos"},  {20, true, 66, "20ptos"}, {30, true, 89.5, "30ptos"},
        {40, true, 112.5, "40ptos"}, {12, false, 0, "20ptos"}, {24, false, 0, "30ptos"},
        {32, false, 0, "40ptos"},    {15, false, 0, "40ptos"}}; // another length keeps the background
    modo("truco_ve");
    TablaPuntosGrande tabla;
    for (const Caso& c : casos) {
        tabla.setSeparador(c.largo);
        EXPECT_EQ(tabla.separador()->isVisible(), c.visible) << c.largo;
        if (c.visible) {
            EXPECT_DOUBLE_EQ(tabla.separador()->y(), c.y) << c.largo;
        }
        EXPECT_EQ(tabla.fondo()->currentState(), c.fondo) << c.largo;
    }
}

TEST_F(TablerosTest, teamTitlesAreSetOnceAtCreation)
{
    TablaPuntosGrande tabla;
    TablaPuntosChica chica;
    EXPECT_EQ(tabla.titulo1()->text(), Idioma::getEtiqueta("Yo"));
    EXPECT_EQ(tabla.titulo2()->text(), Idioma::getEtiqueta("El"));
    EXPECT_FALSE(tabla.titulo1()->text().isEmpty());
    const QString antes = chica.titulo2()->text();
    cargarIdioma("en");
    EXPECT_EQ(chica.titulo2()->text(), antes);
    // Proves that the language load really changed this label; otherwise the unchanged title would
    // prove nothing.
    EXPECT_NE(Idioma::getEtiqueta("El"), antes);
}

TEST_F(TablerosTest, theCounterCountsUpByOneEvery50Ms)
{
    TablaPuntosChica chica;
    chica.mostrarPuntos(1, 12);
    QStringList vistos;
    // Reads before advancing, so the first value is the starting 0 and the thirteenth, at 600 ms,
    // is 12. The extra reading shows that the counter stops there.
    for (int t = 0; t < 14; ++t) {
        vistos << chica.puntosEquipo1()->text();
        advance(50);
    }
    EXPECT_EQ(vistos,
              QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "12"}));
    chica.mostrarPuntos(1, 10); // lower: stays at 12
    advance(500);
    EXPECT_EQ(chica.puntosEquipo1()->text(), "12");
    EXPECT_EQ(chica.puntosEquipo2()->text(), "0");

    chica.mostrarPuntos(7, 3);    // any number but 1 is team 2
    chica.mostrarPuntos(2, 5000); // held to 999
    EXPECT_EQ(chica.valorAlcanzar2(), TablaPuntosChica::MAX_PUNTOS);
    // Two steps of 50 ms give 2 even though two totals were set, so the second call raises the
    // target without adding another running count.
    advance(100);
    EXPECT_EQ(chica.puntosEquipo2()->text(), "2");
    chica.reset();
    advance(1000);
    EXPECT_EQ(chica.puntosEquipo1()->text(), "0");
    EXPECT_EQ(chica.puntosEquipo2()->text(), "0");
    EXPECT_EQ(chica.valorActual2(), 0);
    EXPECT_EQ(scheduler().pendingCount(), 0);
}
