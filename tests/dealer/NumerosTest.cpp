// Numbers from the server at the edges of what a text can say: every handler holds them to the
// range of their use, so the sanitizer build sees no overflow and the views no absurd value.
#include "DealerFixture.h"
#include "model/NumeroTexto.h"
#include "model/RankingItem.h"

#include <random>

namespace {

const QStringList EXTREMOS{"-2147483648", "2147483647", "99999999999", "-1"};

} // namespace

TEST(NumeroTexto, readsWideAndHoldsToTheRange)
{
    struct Caso {
        const char* texto;
        std::optional<qint64> ancho;
        int entre; // in [-5, 5]
    };
    const Caso casos[] = {
        {"-2147483648", -2147483648LL, -5},
        {"2147483647", 2147483647LL, 5},
        {"99999999999", 99999999999LL, 5},
        {"-1", -1, -1},
        {"99999999999999999999999", NumeroTexto::TOPE_ANCHO, 5},
        {"-99999999999999999999999", -NumeroTexto::TOPE_ANCHO, -5},
        {" +3x", 3, 3},
        {"x", std::nullopt, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(NumeroTexto::enteroAncho(c.texto), c.ancho) << c.texto;
        EXPECT_EQ(NumeroTexto::enteroEntre(c.texto, -5, 5), c.entre) << c.texto;
    }
    EXPECT_EQ(NumeroTexto::enteroEn("6", 0, 5), std::nullopt);
    EXPECT_EQ(NumeroTexto::enteroEn("-2147483649", 0, 5), std::nullopt);
    EXPECT_EQ(NumeroTexto::enteroEn("5", 0, 5), 5);
    EXPECT_EQ(NumeroTexto::entero("99999999999"), 2147483647);
    EXPECT_EQ(NumeroTexto::entero("-99999999999"), -2147483647 - 1);
}

TEST_F(DealerTest, extremeNumbersOfTheUsersMessagesAreHeldToTheirRange)
{
    const int esperado[] = {0, 1'000'000'000, 1'000'000'000, 0}; // counts are never negative
    for (int k = 0; k < EXTREMOS.size(); ++k) {
        const QString& n = EXTREMOS[k];
        escenas.calls.clear();
        llega("499", {n, n});
        llega("498", {n});
        llega("80", {n});
        llega("58", {"ana", n, n, "", "p"});
        EXPECT_EQ(Usuario::vidas(), esperado[k]) << n.toStdString();
        EXPECT_EQ(Usuario::vip(), esperado[k]) << n.toStdString();
        EXPECT_EQ(escenas.calls,
                  QStringList{"net_chatSuspendido:" + QString::number(std::min(esperado[k], 36500))})
            << n.toStdString();
        ASSERT_TRUE(Ranking::getItem(0));
        EXPECT_EQ(Ranking::getItem(0)->points,
                  std::clamp<qint64>(n.toLongLong(), -1'000'000'000, 1'000'000'000));
        EXPECT_EQ(Ranking::getItem(0)->vecesGanado, esperado[k]);
    }
}

TEST_F(DealerTest, extremeSeatNumbersAndCountsSeatNobodyAndKeepTheListSound)
{
    for (const QString& n : EXTREMOS) {
        MesasOnline::reiniciar();
        JugadoresOnline::reiniciar();
        dealer->setupMesas();
        // A seated count and a seat at the extreme, then a sound record.
        llega("12", QStringList{"m1", "1", "0", "-", "-", "50", "-", n, n, "con", n, "1"} +
                        QStringList{"7", "Siete", n, ""} +
                        QStringList{"m2", "1", "0", "-", "-", "50", "-", "4", "0", "con", "2", "1"});
        llega("13", {"m3", "1", "8", "-", n, "-", "4", "1", n, "", n, ""}); // offset and level extreme
        llega("23", {"m2", "9", "-", n, ""});
        ASSERT_NE(mesa("m2"), nullptr) << n.toStdString();
        EXPECT_EQ(mesa("m2")->cantJugadores(), 0) << n.toStdString();
        EXPECT_EQ(mesa("m1")->cantJugadores(), 0) << n.toStdString();
        EXPECT_GE(mesa("m3")->posJugador(jugador("8")), 0) << n.toStdString();
    }
}

// Every message the dealer listens to, with arguments drawn from extreme numbers, odd texts and
// ids: nothing may crash or overflow (the sanitizer build runs this).
TEST_F(DealerTest, messagesOfExtremeNumbersNeverCrash)
{
    const QStringList codigos{"0",  "2",  "4",  "5",   "6",   "7",   "8",   "9",   "12",  "13", "14",
                              "15", "17", "19", "20",  "23",  "24",  "25",  "26",  "27",  "28", "35",
                              "37", "38", "39", "42",  "45",  "56",  "57",  "58",  "59",  "60", "62",
                              "70", "71", "80", "301", "400", "401", "496", "498", "499", "666"};
    const QStringList valores =
        EXTREMOS + QStringList{"0",  "1",      "5",           "",       "x",     "100",
                               "m1", "jugada", "desconexion", "17E000", "0E888", "1.5e308"};
    std::mt19937 rng(2026);
    dealer->setupManejoTimers();
    for (int i = 0; i < 20000; ++i) {
        if (i % 500 == 0) {
            dealer->setupJugadores();
            dealer->setupMesas();
        }
        QStringList args;
        for (int k = 0, n = int(rng() % 24); k < n; ++k)
            args << valores[rng() % valores.size()];
        llega(codigos[rng() % codigos.size()], args);
    }
    SUCCEED();
}
