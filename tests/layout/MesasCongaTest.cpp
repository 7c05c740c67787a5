// The Conga family's tables read at a glance at each seat count they can have: the stock, the
// pile and the cut spot, every other seat's laid-down melds, the user's private melds, the
// indicator card of Indian Rummy, and the hand results with their countdown.
#include "MesaFamilia.h"

namespace {

struct MesaConga {
    const char* modo;
    int asientos;
};

class MesasConga : public MesaFamilia, public ::testing::WithParamInterface<MesaConga> {
protected:
    bool francesa() const
    {
        const QString m = QString::fromLatin1(GetParam().modo);
        return m == QLatin1String("ginrummy") || m == QLatin1String("indianrummy");
    }
    // A meld of three cards of one suit from `desde`, laid down by that player.
    QString juego(const QString& jugador, int numero, const QString& palo, int desde) const
    {
        QString m = QStringLiteral("1014|%1|%2").arg(jugador).arg(numero);
        for (int v = desde; v < desde + 3; ++v)
            m += QStringLiteral("|%1|%2|0").arg(palo).arg(v);
        return m;
    }
    QStringList hallazgosConga() const
    {
        // Besides the cards: the widget's stock, spots and pot, the indicator's caption, the
        // private melds' title, the options badge and the hand's own buttons. A pile's cards lie
        // on its spot.
        return testkit::LayoutCheck(*stage)
            .needed("*mazoConga.pila")
            .needed("*mazoConga.cantMazo")
            .needed("*mazoConga.pozo")
            .needed("*mazoConga.pozoCortar")
            .needed("*mazoConga.pozoApuesta")
            .needed("*mazoConga.botonRobar")
            .needed("*mazoConga.botonPasar")
            .needed("*bazaPropia.etiquetaMuestra")
            .needed("*mesaAuxiliar.titulo")
            .needed("*juegoParticular.datosConga")
            .needed("*bazaPropia.controles.boton*")
            .needed("*bazaPropia.botonCortar")
            .needed("*bazaPropia.botonPasar")
            .allow("*mazoConga.cartaJuego", "*mazoConga.pozo*")
            .allow("*bazaPropia.cartaCorte", "*mazoConga.pozoCortar")
            .findingsAbout("*juegoParticular*");
    }
    // Dealt, the upcard on the pile, the stock counted, and every other seat with two melds down.
    bool mesaEnJuego()
    {
        const MesaConga& p = GetParam();
        if (!sentarse(QString::fromLatin1(p.modo), QStringLiteral("0;100;1;2"), p.asientos))
            return false;
        const QStringList palos =
            francesa() ? QStringList{"C", "D", "P", "T"} : QStringList{"O", "C", "E", "B"};
        QStringList m{QStringLiteral("1006|%1|1|0|%1|2|0|%1|3|0|%2|5|0|%3|7|0|%4|10|0|%3|12|0")
                          .arg(palos[0], palos[1], palos[2], palos[3]),
                      QStringLiteral("1007|%1|4|0").arg(palos[3]), "1013|26"};
        if (QString::fromLatin1(p.modo) == QLatin1String("indianrummy"))
            m << QStringLiteral("1337|%1|9").arg(palos[1]);
        for (int s = 1; s < p.asientos; ++s) {
            const QString id = QString::number(200 + s);
            m << juego(id, 10 * s, palos[s % 4], 1) << juego(id, 10 * s + 1, palos[(s + 1) % 4], 4);
        }
        m << "26|100|jugada|0|30";
        return enviar(m) && pasarTiempo(4000);
    }
};

TEST_P(MesasConga, theMeldsPilesAndIndicatorLieClearOfTheSeatsTheHeaderAndTheEdges)
{
    const MesaConga& p = GetParam();
    ASSERT_TRUE(mesaEnJuego());
    captura(QStringLiteral("%1-%2-juegos").arg(p.modo).arg(p.asientos));
    const QStringList h = hallazgosConga();
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
}

TEST_P(MesasConga, theCutSpotThePassButtonAndTheUpcardOfferShowClearOfTheSeats)
{
    const MesaConga& p = GetParam();
    ASSERT_TRUE(mesaEnJuego());
    // The user may cut and pass; then another player cuts, the card on the cut spot.
    ASSERT_TRUE(enviar("1008|TC|C|P") && pasarTiempo(1000));
    captura(QStringLiteral("%1-%2-corte").arg(p.modo).arg(p.asientos));
    QStringList h = hallazgosConga();
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
    ASSERT_TRUE(enviar("1011|201|C") && pasarTiempo(2000));
    h = hallazgosConga();
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Conga, MesasConga,
    ::testing::Values(MesaConga{"conga", 2}, MesaConga{"conga", 3}, MesaConga{"conga", 4},
                      MesaConga{"chinchon", 2}, MesaConga{"chinchon", 3}, MesaConga{"chinchon", 4},
                      MesaConga{"ginrummy", 2}, MesaConga{"congavintage", 2}, MesaConga{"congavintage", 3},
                      MesaConga{"congavintage", 4}, MesaConga{"indianrummy", 2}, MesaConga{"indianrummy", 3},
                      MesaConga{"indianrummy", 4}),
    [](const auto& info) { return std::string(info.param.modo) + std::to_string(info.param.asientos); });

} // namespace

namespace {

// Two seats: the top player cuts and lays every meld down, as many as a hand holds.
class CorteConTodo : public MesaFamilia, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorteConTodo, theTopPlayersMeldsLeaveThePilesTheCutCardAndItsLabelClear)
{
    const QString modo = QString::fromLatin1(GetParam());
    const bool francesa = modo != QLatin1String("chinchon");
    const QStringList palos = francesa ? QStringList{"C", "D", "P", "T"} : QStringList{"O", "C", "E", "B"};
    ASSERT_TRUE(sentarse(modo, QStringLiteral("0;100;1;2"), 2));
    QStringList m{QStringLiteral("1006|%1|1|0|%1|2|0|%1|3|0|%2|5|0|%3|7|0|%4|10|0|%3|12|0")
                      .arg(palos[0], palos[1], palos[2], palos[3]),
                  QStringLiteral("1007|%1|4|0").arg(palos[3]), "1013|26", "26|100|jugada|0|30", "1011|201|C"};
    // Four melds of four and one of three: wider than the top of the table in one row.
    for (int k = 0; k < 5; ++k) {
        QString j = QStringLiteral("1014|201|%1").arg(40 + k);
        for (int v = 1; v <= (k == 4 ? 3 : 4); ++v)
            j += QStringLiteral("|%1|%2|0").arg(palos[k % 4]).arg(k < 4 ? v + 4 * (k / 4) : 9 + v);
        m << j;
    }
    // The n-th meld of a seat starts its flight n seconds after the first.
    ASSERT_TRUE(enviar(m) && pasarTiempo(7000));
    captura(QStringLiteral("%1-2-cortetodo").arg(modo));
    const QStringList h = testkit::LayoutCheck(*stage)
                              .needed("*mazoConga.pozoCortar")
                              .needed("*mazoConga.pozoCortar.etiqueta")
                              .needed("*mazoConga.pila")
                              .needed("*mazoConga.cantMazo")
                              .allow("*mazoConga.cartaJuego", "*mazoConga.pozo*")
                              .allow("*bazaPropia.cartaCorte", "*mazoConga.pozoCortar*")
                              .findingsAbout("*juegoParticular*");
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Conga, CorteConTodo, ::testing::Values("chinchon", "ginrummy", "indianrummy"));

class MomentosConga : public MesaFamilia {};

TEST_F(MomentosConga, indianRummysHandScoresShowTheirCountdownBesideThePanel)
{
    ASSERT_TRUE(sentarse(QStringLiteral("indianrummy"), QStringLiteral("0;1"), 2));
    ASSERT_TRUE(enviar({"1006|C|1|0|C|2|0|C|3|0|D|5|0|P|7|0|T|10|0|P|12|0", "1007|T|4|0", "1337|D|9",
                        "1338|10000|201|0|24.5|100|61|-24.5"}));
    ASSERT_TRUE(pasarTiempo(4000));
    captura(QStringLiteral("indianrummy-puntos"));
    const QStringList h = testkit::LayoutCheck(*stage).findingsAbout("*countdownSiguienteMano*");
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
}

TEST_F(MomentosConga, ginRummysUpcardOfferShowsClearOfTheSeatsAndThePiles)
{
    ASSERT_TRUE(sentarse(QStringLiteral("ginrummy"), QStringLiteral("0;100;1;2"), 2));
    ASSERT_TRUE(enviar({"1006|C|1|0|C|2|0|C|3|0|D|5|0|P|7|0|T|10|0|P|12|0", "1007|T|4|0", "1013|26",
                        "26|100|jugada|0|30", "1048"}));
    ASSERT_TRUE(pasarTiempo(4000));
    captura(QStringLiteral("ginrummy-oferta"));
    const QStringList h = testkit::LayoutCheck(*stage)
                              .needed("*mazoConga.botonRobar")
                              .needed("*mazoConga.botonPasar")
                              .allow("*mazoConga.cartaJuego", "*mazoConga.pozo*")
                              .findingsAbout("*juegoParticular*");
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
}

TEST_F(MomentosConga, theVintageArrangementWindowHasTheOnlyCutButton)
{
    ASSERT_TRUE(sentarse(QStringLiteral("congavintage"), QStringLiteral("0;100;1;2"), 2));
    ASSERT_TRUE(enviar({"1006|O|1|0|O|2|0|O|3|0|C|4|0|C|5|0|C|6|0|E|12|0", "1007|B|4|0", "1013|30",
                        "26|100|jugada|0|30", "1008|TC|C",
                        "1016|x|1|O|1|0|O|2|0|O|3|0|juego2|1|C|4|0|C|5|0|C|6|0|sueltas|0|E|12|0|corte|E|7|0",
                        "1046|a|1|b|1|c|1"}));
    ASSERT_TRUE(pasarTiempo(1500));
    captura(QStringLiteral("congavintage-ventana"));
    // The window waits for an answer with its own cut button; nothing of the table stands over it
    // or beside it as a second one. (What it covers of the table is its to cover.)
    QStringList h = testkit::LayoutCheck(*stage).findingsAbout("*ventana*");
    h.removeIf([](const QString& f) { return f.startsWith(QLatin1String("overlap: ")); });
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
    EXPECT_FALSE(testkit::requireView(frame(), "juegoParticular.bazaPropia.botonCortar")->isVisible());
}

} // namespace
