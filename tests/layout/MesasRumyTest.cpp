// The rummy tables read at a glance at two and four seats: both sides' melds with their labels in
// two full rows, the pile, the stock, the dead hands, the minimum-meld label and the options badge,
// every seat's plate, and the score sheet with its countdown.
#include "MesaFamilia.h"
#include "UI/mesa/TablaPuntaje.h"
#include "platform/TextField.h"

namespace {

struct MesaRumy {
    const char* modo;
    int asientos;
};

class MesasRumy : public MesaFamilia, public ::testing::WithParamInterface<MesaRumy> {
protected:
    // A meld of `n` cards of one suit from 4 up, of that type, laid by that player.
    static QString juego(const QString& jugador, int numero, int tipo, const QString& palo, int n)
    {
        QString m = QStringLiteral("1014|%1|%2|%3").arg(jugador).arg(numero).arg(tipo);
        for (int v = 4; v < 4 + n; ++v)
            m += QStringLiteral("|%1|%2|0").arg(palo).arg(v);
        return m;
    }
    // The user's side and the other side, each with two rows of melds: canastas with their labels
    // and plain melds, from every seat of the side.
    bool mesaLlena(int asientos)
    {
        if (!sentarse(QString::fromLatin1(GetParam().modo), QStringLiteral("0;2000;1;0;1;1"), asientos))
            return false;
        const QStringList propios = asientos == 4 ? QStringList{"100", "202"} : QStringList{"100"};
        const QStringList ajenos = asientos == 4 ? QStringList{"201", "203"} : QStringList{"201"};
        QStringList m{"1004|201",
                      "1006|C|4|0|C|5|0|C|6|0|P|5|0|P|9|1|T|2|0|T|11|0|D|3|1|D|12|0|J|0|1|P|13|0",
                      "1007|P|3|D|9|0|T|4|0|C|12|1",
                      "1013|60",
                      "1027|2",
                      "1040|50"};
        const QStringList palos{"C", "D", "P", "T"};
        for (int k = 0; k < 7; ++k) {
            m << juego(propios[k % propios.size()], 1 + k, k % 3 == 0 ? 2 : (k % 3 == 1 ? 0 : 6),
                       palos[k % 4], k % 3 == 2 ? 3 : 7);
            m << juego(ajenos[k % ajenos.size()], 21 + k, k % 3 == 0 ? 0 : (k % 3 == 1 ? 2 : 6),
                       palos[(k + 1) % 4], k % 3 == 2 ? 4 : 7);
        }
        m << "1028|450|380"
          << "26|100|jugada|0|30";
        return enviar(m) && pasarTiempo(5000);
    }
};

TEST_P(MesasRumy, bothSidesMeldsLieClearOfTheSeatsTheHeaderAndTheBars)
{
    const MesaRumy& p = GetParam();
    ASSERT_TRUE(mesaLlena(p.asientos));
    captura(QStringLiteral("%1-%2-juegos").arg(p.modo).arg(p.asientos));
    // Besides the cards and labels: each band's points, the seats' team badges, the options badge
    // (or the requirements) and the minimum meld. A second row's labels stand over the foot of
    // the row above: the bands' own design.
    const QStringList h = testkit::LayoutCheck(*stage)
                              .needed("*bazaPropia.fondoJuegos*.txtPuntos")
                              .needed("*juegoParticular.equipo?*")
                              .needed("*juegoParticular.datosBuraco")
                              .needed("*juegoParticular.requisitosHandAndFoot")
                              .needed("*bazaPropia.etiquetaBajadaMinima")
                              .allow("*bazaPropia.membrete", "*bazaPropia.cartaJuego")
                              .findingsAbout("*juegoParticular*");
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
}

TEST_P(MesasRumy, theOptionsBadgeShowsTheTableOptionsAndNoPlaceholder)
{
    ASSERT_TRUE(mesaLlena(GetParam().asientos));
    platform::View* badge = testkit::findView(frame(), "juegoParticular.datosBuraco");
    ASSERT_TRUE(badge);
    if (!badge->isVisible())
        return; // the Canasta forms show none
    QStringList textos;
    for (int i = 0; i < badge->numChildren(); ++i)
        if (const auto* t = qobject_cast<const platform::TextField*>(badge->childAt(i)); t && t->isVisible())
            textos << t->text();
    EXPECT_EQ(textos.join(' '), "Trinca Sí Batida sucia");
    // The cards per draw are not shown at the table: neither their count nor their icon.
    EXPECT_FALSE(testkit::requireView(badge, "iconoDosCartas")->isVisible());
}

TEST_P(MesasRumy, theScoreSheetShowsWholeOnTheStageWithItsCountdownAndWithout)
{
    const MesaRumy& p = GetParam();
    ASSERT_TRUE(mesaLlena(p.asientos));
    const QString lado1 = p.asientos == 4 ? QStringLiteral("|100|202") : QStringLiteral("|100");
    const QString lado2 = p.asientos == 4 ? QStringLiteral("|201|203") : QStringLiteral("|201");
    const QString filas = QStringLiteral("|0|-1|100|0|0|0|70|0|100|0");
    // With the countdown to the next hand: the sheet fades in a second later.
    ASSERT_TRUE(enviar({"1026|8000" + lado1 + filas, "1026|8000" + lado2 + filas}));
    ASSERT_TRUE(pasarTiempo(2000));
    TablaPuntaje* hoja = frame()->tablaPuntaje();
    ASSERT_TRUE(hoja && hoja->isVisible());
    captura(QStringLiteral("%1-%2-hoja").arg(p.modo).arg(p.asientos));
    QStringList h = hallazgos("*tablaPuntaje*");
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
    // Without it: the results wait under the points marker, which shows them when pressed.
    ASSERT_TRUE(enviar({"1004|201", "1026|0" + lado1 + filas}));
    ASSERT_TRUE(pasarTiempo(2000));
    ASSERT_TRUE(testkit::click(testkit::requireView(frame(), "juegoParticular.marcadorPuntos")));
    ASSERT_TRUE(hoja->isVisible());
    h = hallazgos("*tablaPuntaje*");
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rumy, MesasRumy,
                         ::testing::Values(MesaRumy{"buraco", 2}, MesaRumy{"buraco", 4},
                                           MesaRumy{"burako", 2}, MesaRumy{"burako", 4},
                                           MesaRumy{"handandfoot", 2}, MesaRumy{"handandfoot", 4},
                                           MesaRumy{"tranca", 2}, MesaRumy{"tranca", 4}),
                         [](const auto& info) {
                             return std::string(info.param.modo) + std::to_string(info.param.asientos);
                         });

} // namespace

namespace {

class PieHandAndFoot : public MesaFamilia, public ::testing::WithParamInterface<int> {};

TEST_P(PieHandAndFoot, theUsersFootBalloonStandsBesideThePlateOffTheFootCards)
{
    ASSERT_TRUE(sentarse(QStringLiteral("handandfoot"), QStringLiteral("0;2000;1;0;1;1"), GetParam()));
    ASSERT_TRUE(enviar({"1004|100", "1006|C|4|0|C|5|0|C|6|0|P|5|0|P|9|1|T|2|0|T|11|0|D|3|1|D|12|0",
                        "1007|P|3|D|9|0", "1013|60", "26|100|jugada|0|30"}));
    ASSERT_TRUE(pasarTiempo(5000));
    // The user's foot: eleven cards that fly into the hand one by one while the balloon shows.
    QString pie = QStringLiteral("1060|100");
    for (int v = 1; v <= 11; ++v)
        pie += QStringLiteral("|%1|%2|0").arg(v % 2 ? "T" : "D").arg(v + 1);
    // Once the cards have landed, the balloon still up.
    ASSERT_TRUE(enviar(pie) && pasarTiempo(4500));
    captura(QStringLiteral("handandfoot-%1-pie").arg(GetParam()));
    const QStringList h = hallazgos("*globoDialogo*");
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
    EXPECT_TRUE(testkit::requireView(frame(), "globoDialogo1")->isVisible());
}

TEST_P(PieHandAndFoot, theOtherSidesCompressedCanastasLieClearOfTheTopSeatAndItsBadge)
{
    const int n = GetParam();
    ASSERT_TRUE(sentarse(QStringLiteral("handandfoot"), QStringLiteral("0;2000;1;0;1;1"), n));
    QStringList m{"1004|201", "1006|C|4|0|C|5|0|C|6|0|P|5|0|P|9|1|T|2|0|T|11|0|D|3|1|D|12|0",
                  "1007|P|3|D|9|0", "1013|60"};
    // More canastas than two full rows hold: the side's melds are compressed to piles.
    const QStringList palos{"C", "D", "P", "T"};
    const QStringList ajenos = n == 4 ? QStringList{"201", "203"} : QStringList{"201"};
    for (int k = 0; k < 14; ++k) {
        QString j =
            QStringLiteral("1014|%1|%2|%3").arg(ajenos[k % ajenos.size()]).arg(21 + k).arg(k % 2 ? 0 : 2);
        for (int v = 4; v < 11; ++v)
            j += QStringLiteral("|%1|%2|%3").arg(palos[k % 4]).arg(v).arg(k);
        m << j;
    }
    m << "26|100|jugada|0|30";
    ASSERT_TRUE(enviar(m) && pasarTiempo(5000));
    captura(QStringLiteral("handandfoot-%1-comprimidos").arg(n));
    const QStringList h = testkit::LayoutCheck(*stage)
                              .needed("*juegoParticular.equipo?*")
                              .allow("*bazaPropia.membrete", "*bazaPropia.cartaJuego")
                              .findingsAbout("*juegoParticular*");
    EXPECT_EQ(h, QStringList()) << h.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rumy, PieHandAndFoot, ::testing::Values(2, 4));

} // namespace
