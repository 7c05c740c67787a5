// The fuzz from frames to tables: for every family (and the game modes that read its codes their
// own way) the user is seated in a running hand, as the family's demo script plays it, and then
// that hand is played again and again with mutated arguments, codes swapped and messages added,
// while time runs on. Nothing may crash, hang or draw a sanitizer report, and leaving the table
// afterwards still returns to the lobby with nothing stacked. Seeded, so a failure repeats;
// CARDCLIENT_FUZZ_TRAZA=1 writes every message sent to stderr.
#include "CorpusDemo.h"
#include "FactoryEnlaceFalso.h"
#include "MesaReal.h"
#include "MutadorMensajes.h"
#include "QtPrinters.h"
#include "acedouce/AceDouceDealer.h"
#include "acedouce/AceDouceFactory.h"
#include "conga/CongaDealer.h"
#include "conga/CongaFactory.h"
#include "conga/chinchon/ChinchonFactory.h"
#include "conga/ginrummy/GinRummyDealer.h"
#include "conga/ginrummy/GinRummyFactory.h"
#include "conga/indianrummy/IndianRummyDealer.h"
#include "conga/indianrummy/IndianRummyFactory.h"
#include "conga/vintage/CongaVintageDealer.h"
#include "conga/vintage/CongaVintageFactory.h"
#include "rumy/RumyDealer.h"
#include "rumy/RumyFactory.h"
#include "rumy/burako/BurakoFactory.h"
#include "rumy/handandfoot/HandAndFootDealer.h"
#include "rumy/handandfoot/HandAndFootFactory.h"
#include "trickgame/cabrero/CabreroDealer.h"
#include "trickgame/cabrero/CabreroFactory.h"
#include "trickgame/copas/CopasDealer.h"
#include "trickgame/copas/CopasFactory.h"
#include "trickgame/hokm/HokmDealer.h"
#include "trickgame/hokm/HokmFactory.h"
#include "trickgame/king/KingDealer.h"
#include "trickgame/king/KingFactory.h"
#include "trickgame/pocha/PochaDealer.h"
#include "trickgame/pocha/PochaFactory.h"
#include "trickgame/podrida/PodridaFactory.h"
#include "trickgame/spades/SpadesDealer.h"
#include "trickgame/spades/SpadesFactory.h"
#include "trickgame/tarneeb/TarneebDealer.h"
#include "trickgame/tarneeb/TarneebFactory.h"
#include "trickgame/tarneeb/egypt/EgyptDealer.h"
#include "trickgame/tarneeb/egypt/EgyptFactory.h"
#include "trickgame/tarneeb/syrian/SyrianDealer.h"
#include "trickgame/tarneeb/syrian/SyrianFactory.h"
#include "trickgame/tarneeb/t400/Factory400.h"
#include "trickgame/tute/TuteDealer.h"
#include "trickgame/tute/TuteFactory.h"
#include "trickgame/tute/sueca/SuecaFactory.h"
#include "truco/TrucoDealer.h"
#include "truco/TrucoFactory.h"
#include "truco/truco_pa/TrucoPADealer.h"
#include "truco/truco_pa/TrucoPAFactory.h"
#include "truco/truco_uy/TrucoUYFactory.h"
#include "truco/truco_ve/TrucoVEFactory.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <functional>

namespace {

using testkit::USUARIO_MESA;

// One game mode under the fuzz: its family's factory and dealer on a fake link, and the demo
// whose hand is its corpus (modes without a demo of their own borrow their family's).
struct Familia {
    QString modo;
    QString demo;
    std::function<std::unique_ptr<Factory>(std::function<testkit::FakeLink*()>*)> fabrica;
    QList<PasoDemo> extra;   // messages of the mode's own that the demo lacks
    QStringList regresiones; // messages the fuzz found breaking the table once, "code|arg|arg"
};

template <class F, class D>
Familia familia(const char* modo, const char* demo, QList<PasoDemo> extra = {}, QStringList regresiones = {})
{
    return {QLatin1String(modo), QLatin1String(demo),
            [](std::function<testkit::FakeLink*()>* link) -> std::unique_ptr<Factory> {
                auto f = std::make_unique<testkit::FactoryEnlaceFalsoDe<F, D>>();
                auto* p = f.get();
                *link = [p] { return p->link.data(); };
                return f;
            },
            std::move(extra), std::move(regresiones)};
}

PasoDemo paso(const char* texto)
{
    QStringList campos = QString::fromLatin1(texto).split(QLatin1Char('|'));
    const QString codigo = campos.takeFirst();
    return {codigo, campos, 300};
}

// Hearts' own requests and notices: the pass, the cards passed and received, the scores.
const QList<PasoDemo> COPAS{paso("1008|PC|3"),
                            paso("1011|PC|201|P|12|T|5"),
                            paso("1040|203|C|13|D|5"),
                            paso("1008|TC|P|12"),
                            paso("1011|TC|201|P|1"),
                            paso("1026|201|26"),
                            paso("1027|201"),
                            paso("1028"),
                            paso("1029"),
                            paso("1034|10000|100:5=5"),
                            paso("1037|100|201|202|203")};

std::ostream& operator<<(std::ostream& os, const Familia& f)
{
    return os << f.modo.toStdString();
}

const QList<Familia>& familias()
{
    static const QList<Familia> todas{
        familia<RumyFactory, RumyDealer>("buraco", "buraco"),
        familia<BurakoFactory, RumyDealer>("burako", "burako"),
        familia<HandAndFootFactory, HandAndFootDealer>("handandfoot", "handandfoot"),
        familia<RumyFactory, RumyDealer>("canasta", "buraco"),
        familia<CongaFactory, CongaDealer>("conga", "conga"),
        familia<ChinchonFactory, CongaDealer>("chinchon", "chinchon"),
        familia<GinRummyFactory, GinRummyDealer>("ginrummy", "ginrummy"),
        familia<CongaVintageFactory, CongaVintageDealer>("congavintage", "congavintage"),
        familia<IndianRummyFactory, IndianRummyDealer>("indianrummy", "indianrummy"),
        familia<TrucoFactory, TrucoDealer>("truco_ar", "truco"),
        familia<TrucoUYFactory, TrucoDealer>("truco_uy", "truco_uy"),
        familia<TrucoPAFactory, TrucoPADealer>("truco_pa", "truco_pa"),
        familia<TrucoVEFactory, TrucoDealer>("truco_ve", "truco"),
        familia<SpadesFactory, SpadesDealer>("spades", "spades"),
        familia<CopasFactory, CopasDealer>("hearts", "spades", COPAS),
        familia<TarneebFactory, TarneebDealer>("tarneeb", "spades"),
        familia<SyrianFactory, SyrianDealer>("tarneebsyrian", "spades"),
        familia<Factory400, SyrianDealer>("400", "spades"),
        familia<EgyptFactory, EgyptDealer>("tarneebegyptian", "spades"),
        familia<HokmFactory, HokmDealer>("hokm", "spades"),
        familia<PochaFactory, PochaDealer>("pocha", "spades"),
        familia<PodridaFactory, PochaDealer>("podrida", "spades"),
        familia<TuteFactory, TuteDealer>("tute", "tute"),
        familia<SuecaFactory, TuteDealer>("sueca", "tute", {}, {"1006|100|O|2147483647|C|12"}),
        familia<CabreroFactory, CabreroDealer>("cabrero", "tute"),
        familia<KingFactory, KingDealer>("king", "king"),
        familia<AceDouceFactory, AceDouceDealer>("acedouce", "acedouce"),
    };
    return todas;
}

// Rounds of the hand replayed with mutations, and a bound on the wall time one mode may take, so
// that every mode together stays within a few minutes in the sanitizer build.
constexpr int RONDAS = 40;
constexpr qint64 TOPE_MODO_MS = 6000;
// CARDCLIENT_FUZZ_MS=N gives each mode N ms instead, for a longer run by hand.
qint64 topeModo()
{
    const int ms = qEnvironmentVariableIntValue("CARDCLIENT_FUZZ_MS");
    return ms > 0 ? ms : TOPE_MODO_MS;
}
// One message (and the time advanced after it) taking this long is a hang.
constexpr qint64 TOPE_MENSAJE_MS = 10000;

class MesaFuzz : public ::testing::TestWithParam<Familia> {
protected:
    void SetUp() override
    {
        const Familia& f = GetParam();
        corpus = CorpusDemo::leer(f.demo);
        ASSERT_FALSE(corpus.vacio()) << f.demo.toStdString();
        corpus.pasos << f.extra;
        testkit::ajustesDeMesa(fx, f.modo, QStringLiteral("es"), QStringLiteral("Ana Maria"));
        Factory::registerFactory(f.fabrica(&link));
        raiz = std::make_unique<testkit::RaizConFondo>();
        juego = std::make_unique<Juego>(*raiz);
        raiz->shell->layoutJuegoGral()->setupLayout();
        traza = !qEnvironmentVariableIsEmpty("CARDCLIENT_FUZZ_TRAZA");
    }
    void TearDown() override
    {
        juego.reset();
        raiz.reset();
        testkit::reiniciarCliente();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Sends one message and lets `ms` pass; a message that takes too long fails the test.
    void enviar(const QString& codigo, const QStringList& args, int ms)
    {
        const QString texto = (QStringList{codigo} + args).join(QLatin1Char('|'));
        if (traza)
            QTextStream(stderr) << "fuzz> " << texto.left(300) << " (+" << ms << " ms)\n";
        QElapsedTimer reloj;
        reloj.start();
        if (testkit::FakeLink* l = link())
            l->inject(codigo, args);
        fx.scheduler.advance(ms);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++enviados;
        if (reloj.elapsed() > TOPE_MENSAJE_MS)
            ADD_FAILURE() << "took " << reloj.elapsed() << " ms: " << texto.left(300).toStdString();
        if (testkit::FakeLink* l = link())
            l->clearSent();
    }

    QStringList escenas() const { return juego ? juego->tiposEscenas() : QStringList{}; }

    testkit::FakeServices fx{std::make_unique<platform::QtAssets>()};
    CorpusDemo corpus;
    std::function<testkit::FakeLink*()> link;
    std::unique_ptr<testkit::RaizConFondo> raiz;
    std::unique_ptr<Juego> juego;
    bool traza = false;
    int enviados = 0;
};

TEST_P(MesaFuzz, theFamilysCodesWithMutatedArgumentsNeverBreakTheTable)
{
    const Familia& f = GetParam();
    for (const PasoDemo& p : corpus.pasos)
        enviar(p.codigo, p.argumentos, p.pausaMs);
    const QList<PasoDemo> mano = corpus.desdeLaMesa(USUARIO_MESA);
    ASSERT_FALSE(mano.isEmpty());
    const QString mesa = mano.first().argumentos.value(0);
    enviar(QStringLiteral("23"), {mesa, USUARIO_MESA, "", "0", ""}, 0);
    ASSERT_EQ(escenas().value(2), "MesaScene") << "the demo seats the user";

    QStringList jugadores{USUARIO_MESA, "999", ""};
    for (const PasoDemo& p : mano)
        if (p.codigo == QLatin1String("23") && !jugadores.contains(p.argumentos.value(1)))
            jugadores << p.argumentos.value(1);
    // CARDCLIENT_FUZZ_SEMILLA=N plays other mutations than the ones CI plays.
    MutadorMensajes m(
        quint32(qHash(f.modo)) + quint32(qEnvironmentVariableIntValue("CARDCLIENT_FUZZ_SEMILLA")), jugadores);
    const QStringList codigos = corpus.codigos();
    QElapsedTimer reloj;
    reloj.start();
    int rondas = 0;
    for (; (rondas < RONDAS || topeModo() != TOPE_MODO_MS) && reloj.elapsed() < topeModo(); ++rondas) {
        for (const PasoDemo& p : mano) {
            QString codigo = p.codigo;
            QStringList args = p.argumentos;
            if (m.chance(5))
                codigo = codigos[m.bajo(int(codigos.size()))];
            if (m.chance(45))
                args = m.mutar(args);
            enviar(codigo, args, m.chance(30) ? m.bajo(p.pausaMs + 1) : m.bajo(40));
            if (m.chance(8)) {
                const PasoDemo& otro = mano[m.bajo(int(mano.size()))];
                enviar(otro.codigo, m.mutar(otro.argumentos), m.bajo(200));
            }
        }
        // The next round deals again at the same table.
        enviar(QStringLiteral("23"), {mesa, USUARIO_MESA, "", "0", ""}, 0);
    }
    RecordProperty("rounds", rondas);
    RecordProperty("messages", enviados);
    RecordProperty("ms", int(reloj.elapsed()));

    // Still sound: the user sits at the table once more and leaving returns to the lobby.
    enviar(QStringLiteral("23"), {mesa, USUARIO_MESA, "", "0", ""}, 100);
    ASSERT_EQ(escenas(), QStringList({"LoginScene", "LobbyScene", "MesaScene"}));
    enviar(QStringLiteral("24"), {mesa, USUARIO_MESA}, 3000);
    EXPECT_EQ(escenas(), QStringList({"LoginScene", "LobbyScene"}));
}

// Each message that once crashed or overflowed, sent while the user is seated in a running hand:
// the table goes on, and leaving it still returns to the lobby.
class MesaRegresion : public MesaFuzz {};

TEST_P(MesaRegresion, theMessagesThatOnceBrokeTheTableAreHarmless)
{
    const Familia& f = GetParam();
    for (const PasoDemo& p : corpus.pasos)
        enviar(p.codigo, p.argumentos, p.pausaMs);
    const QString mesa = corpus.desdeLaMesa(USUARIO_MESA).value(0).argumentos.value(0);
    enviar(QStringLiteral("23"), {mesa, USUARIO_MESA, "", "0", ""}, 0);
    ASSERT_EQ(escenas().value(2), "MesaScene");
    for (const QString& texto : f.regresiones) {
        QStringList campos = texto.split(QLatin1Char('|'));
        const QString codigo = campos.takeFirst();
        enviar(codigo, campos, 3000);
    }
    enviar(QStringLiteral("24"), {mesa, USUARIO_MESA}, 3000);
    EXPECT_EQ(escenas(), QStringList({"LoginScene", "LobbyScene"}));
}

std::string nombre(const ::testing::TestParamInfo<Familia>& i)
{
    return i.param.modo == QLatin1String("400") ? std::string("t400") : i.param.modo.toStdString();
}

QList<Familia> conRegresiones()
{
    QList<Familia> r;
    for (const Familia& f : familias())
        if (!f.regresiones.isEmpty())
            r << f;
    return r;
}

INSTANTIATE_TEST_SUITE_P(Familias, MesaFuzz, ::testing::ValuesIn(familias()), nombre);
INSTANTIATE_TEST_SUITE_P(Familias, MesaRegresion, ::testing::ValuesIn(conRegresiones()), nombre);

} // namespace
