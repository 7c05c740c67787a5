/*
 * Drives generated frames through the receive path: DivisorTramas cuts the byte stream at zero
 * bytes, Trama splits a frame into fields, Cifrador decodes field 3, and Sonda dispatches the text
 * to counting listeners. Generador builds valid frames and damages copies of them. One test
 * demands an exact round trip, one checks limits and text validity under damage, and one feeds
 * junk straight to the decoder. The seeds are fixed, so a failing run can be repeated.
 */
#include "ComunicacionLogicaServidor/Cifrador.h"
#include "ComunicacionLogicaServidor/DivisorTramas.h"
#include "ComunicacionLogicaServidor/ManejoComunicacion.h"
#include "ComunicacionLogicaServidor/Trama.h"
#include "Printers.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <random>

// Random and mutated frames through the splitter and the decoder: nothing may crash (the sanitizer
// build runs this), and whatever is delivered is a whole message of valid text.
namespace {

const QString KEY = QStringLiteral("abcdefg");

// An event without arguments passes, since all_of holds on an empty list; an empty type does not.
bool wholeMessage(const ComunicacionEvent& e)
{
    if (e.type.isEmpty() || !QStringView(e.type).isValidUtf16())
        return false;
    return std::all_of(e.data.begin(), e.data.end(),
                       [](const QString& a) { return QStringView(a).isValidUtf16(); });
}
// Shared by both sides: the generator sends these codes and Sonda listens for them, so an
// undamaged message finds a listener unless the link handles its code itself.
const QStringList CODES{"0", "1", "2", "4", "12", "23", "26", "98", "666", "1011", "1023"};

// The link's receive side with its dispatch opened up.
class Sonda : public ManejoComunicacion {
public:
    Sonda()
    {
        // The listeners hang on the member owner, which is destroyed before the base class, so
        // they never outlive the counters they write to.
        semilla = KEY;
        for (const QString& code : CODES)
            addEventListener(code, &owner, [this](const ComunicacionEvent& e) {
                ++entregados;
                malformados += wholeMessage(e) ? 0 : 1;
            });
    }
    using ManejoComunicacion::EnviarMensaje;
    using ManejoComunicacion::textoRecibido;
    // The base version throws std::logic_error, so without this override the link's automatic
    // answer to code 1 would end the test.
    void EnviarMensaje(const QString&, const QStringList&) override { ++respuestas; }
    QObject owner;
    int entregados = 0;
    int malformados = 0;
    int respuestas = 0;
};

class Generador {
public:
    explicit Generador(quint32 seed) : rng_(seed) {}

    // Gives 0 to n - 1; n must be above zero, because a remainder by zero is undefined.
    int below(int n) { return int(rng_() % unsigned(n)); }

    QString text()
    {
        // The receiver drops the first character of a longer type, so the x is what keeps the code
        // whole: "x12" arrives as "12", a bare "12" would arrive as "2".
        QStringList parts{QStringLiteral("x") + CODES[below(CODES.size())]};
        for (int i = 0, n = below(6); i < n; ++i)
            parts << arg();
        return parts.join('|');
    }

    // Returns the frame without its closing zero byte, which the caller adds or leaves out. Both
    // shapes put the payload in field 3: "M##7#..." splits into M, empty, 7 and payload, "B###..."
    // into B, two empty fields and payload. About two in three frames are numbered.
    QByteArray validFrame(qint64 number, QString* text)
    {
        *text = this->text();
        const QString payload = Cifrador::encriptar(*text, KEY);
        return (below(3) ? QStringLiteral("M##%1#").arg(number) : QStringLiteral("B###")).toUtf8() +
               payload.toUtf8();
    }

    QByteArray mutate(QByteArray f)
    {
        // The length is explicit because the literal holds a zero byte, which would otherwise end
        // it.
        static const QByteArray bytes("#,\0-|0123456789\xff\xc3\xa9\xed\xa0\x80 x", 24);
        for (int k = 0, n = 1 + below(4); k < n; ++k) {
            // An earlier round may have emptied the frame, and below(0) must not be called.
            const int at = f.isEmpty() ? 0 : below(int(f.size()));
            switch (below(9)) {
            case 0:
                if (!f.isEmpty())
                    f[at] = char(rng_());
                break;
            case 1:
                f.insert(at, bytes[below(int(bytes.size()))]);
                break;
            case 2:
                f.remove(at, 1 + below(8));
                break;
            case 3:
                f.truncate(at);
                break;
            case 4:
                // Up to 40 equal digits, far more than an integer type holds.
                f.insert(at, QByteArray(1 + below(40), char('0' + below(10))));
                break;
            case 5:
                f.insert(at, "-12,");
                break;
            case 6:
                f.insert(at, f.mid(at, below(30)));
                break;
            case 7:
                f.insert(at, QByteArray(1 + below(20), ','));
                break;
            default:
                f.insert(at, "\xf0\x9f\x98");
                break; // a cut UTF-8 sequence
            }
        }
        return f;
    }

private:
    QString arg()
    {
        // Numbers at the edges of what the handlers read.
        static const QStringList extremos{"-2147483648", "2147483647", "99999999999", "-1"};
        if (below(4) == 0)
            return extremos[below(int(extremos.size()))];
        QString a;
        for (int i = 0, n = below(12); i < n; ++i) {
            switch (below(5)) {
            case 0:
                a += QChar(char16_t(0xE0 + below(32)));
                break;
            case 1:
                a += QStringLiteral("\U0001F0A1");
                break; // a card, as a surrogate pair
            default:
                a += QChar(char16_t('a' + below(26)));
                break;
            }
        }
        return a;
    }
    std::mt19937 rng_;
};

// Scaled so the sanitizer build runs the whole test in a few seconds.
constexpr int FRAMES = 300000;

} // namespace

TEST(LinkFuzz, pristineFramesInRandomPiecesDecodeExactly)
{
    Generador gen(11);
    DivisorTramas divisor;
    QByteArray stream;
    QStringList texts;
    for (int i = 0; i < 20000; ++i) {
        QString text;
        stream += gen.validFrame(i, &text) + '\0';
        texts << text;
    }
    QStringList decoded;
    // Chunks of 1 to 3000 bytes cut frames at arbitrary places, so the splitter has to keep an
    // unfinished frame until the next chunk.
    for (qsizetype at = 0; at < stream.size();) {
        const qsizetype n = qMin<qsizetype>(1 + gen.below(3000), stream.size() - at);
        divisor.agregar(QByteArrayView(stream).sliced(at, n));
        at += n;
        while (auto f = divisor.siguiente()) {
            const Trama t(*f);
            decoded << Cifrador::desencriptar(t.campo(3), KEY);
        }
    }
    EXPECT_EQ(decoded, texts);
    // The stream ends with a zero byte, so no partial frame may remain.
    EXPECT_EQ(divisor.pendientes(), 0);
}

TEST(LinkFuzz, mutatedFramesNeverCrashOrDeliverMalformedMessages)
{
    QElapsedTimer reloj;
    reloj.start();
    Generador gen(20240607);
    Sonda sonda;
    DivisorTramas divisor(4096); // small, so the limit is hit too
    int frames = 0, repaired = 0, overflows = 0;
    QList<QByteArray> corpus; // valid frames to start from; the mutations are new every time
    for (int i = 0; i < 4096; ++i) {
        QString text;
        corpus << gen.validFrame(i, &text);
    }
    QByteArray stream;
    // Counts frames put in, not frames split out, and stops at the first multiple of 64 that
    // reaches the limit: 4688 rounds, 300032 frames.
    while (frames < FRAMES) {
        stream.clear();
        for (int i = 0; i < 64; ++i) {
            QByteArray f = corpus[gen.below(int(corpus.size()))];
            if (gen.below(10) < 7)
                f = gen.mutate(f);
            // At least 5000 bytes without a zero, so above the splitter's limit of 4096 however it
            // is chunked.
            if (gen.below(50) == 0)
                f = QByteArray(5000 + gen.below(3000), char('0' + gen.below(10)));
            stream += f;
            // One frame in 40 or so loses its end and runs into the next one, even across rounds,
            // since the splitter is not cleared between them.
            if (gen.below(40))
                stream += '\0';
        }
        frames += 64;
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype n = qMin<qsizetype>(1 + gen.below(512), stream.size() - at);
            divisor.agregar(QByteArrayView(stream).sliced(at, n));
            at += n;
            while (auto f = divisor.siguiente()) {
                ASSERT_LE(f->size(), 4096);
                const Trama t(*f);
                ASSERT_LE(t.tipo().size(), f->size());
                // The result is not used; the call only has to survive a damaged number field.
                Trama::numero(t.campo(2));
                const QString text = Cifrador::desencriptar(t.campo(3), KEY);
                ASSERT_TRUE(QStringView(text).isValidUtf16());
                // The generator never writes U+FFFD, so finding it shows that damage reached the
                // decoder.
                repaired += text.contains(QChar(char16_t(0xFFFD)));
                sonda.textoRecibido(text);
            }
            // Feeding goes on from the same place, so the tail of an oversized frame is read as
            // the start of a new one.
            if (divisor.excedido()) {
                ++overflows;
                divisor.limpiar(); // as the link does on its next connection
            }
        }
    }
    EXPECT_EQ(sonda.malformados, 0);
    // These floors prove that the run reached repair, overflow and dispatch; the zero above would
    // also hold if nothing had been delivered.
    EXPECT_GT(repaired, 1000);
    EXPECT_GT(overflows, 10);
    EXPECT_GT(sonda.entregados, 1000);
    RecordProperty("frames", frames);
    RecordProperty("ms", int(reloj.elapsed()));
}

TEST(LinkFuzz, randomBytesNeverCrashTheDecoder)
{
    std::mt19937 rng(5);
    for (int i = 0; i < 100000; ++i) {
        QString junk;
        // Two in three characters come from the 13 the number parser is likeliest to meet, the
        // rest from all UTF-16 units, lone surrogates included.
        for (int k = 0, n = int(rng() % 24); k < n; ++k)
            junk += QChar(char16_t(rng() % 3 ? u"0123456789,-x"[rng() % 13] : rng() % 0x10000));
        ASSERT_TRUE(QStringView(Cifrador::desencriptar(junk, KEY)).isValidUtf16());
    }
}
