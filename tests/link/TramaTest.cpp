/*
 * Checks the lowest layer of the link, where a message travels as a frame of up to four fields
 * parted by '#' and ended by a zero byte. DivisorTramas collects the incoming bytes in pieces of
 * whatever size and hands out complete frames without their terminator; Trama then reads the
 * fields of one frame, and its static functions build outgoing frames with the terminator
 * included. The size limit and the memory kept after large frames are checked too.
 */
#include "ComunicacionLogicaServidor/Trama.h"

#include "ComunicacionLogicaServidor/DivisorTramas.h"
#include "Printers.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Stops at the first empty result, which means either that just an unfinished frame is left or
// that the limit was exceeded.
QList<QByteArray> drain(DivisorTramas& d)
{
    QList<QByteArray> out;
    while (auto t = d.siguiente())
        out.append(*t);
    return out;
}

} // namespace

TEST(Trama, readsTheFirstFourFieldsAndNoMore)
{
    // Splits into "M", "", "17" and "87,29,": the empty second field still counts as a position.
    const Trama m("M##17#87,29,");
    EXPECT_EQ(m.tipo(), u"M");
    EXPECT_EQ(m.campo(2), u"17");
    EXPECT_EQ(m.campo(3), u"87,29,");
    EXPECT_TRUE(m.tieneCampo(3));

    // campo gives an empty text for a field that is absent, so tieneCampo is what tells absent
    // from empty.
    const Trama corta("B");
    EXPECT_EQ(corta.tipo(), u"B");
    EXPECT_FALSE(corta.tieneCampo(1));
    EXPECT_TRUE(corta.campo(3).isEmpty());

    // Splitting stops at the fourth field, however many separators follow it.
    const Trama llena(QByteArray("I#id#") + QByteArray(100000, '#'));
    EXPECT_EQ(llena.campo(1), u"id");
    EXPECT_TRUE(llena.tieneCampo(3));
    EXPECT_FALSE(llena.tieneCampo(4));

    const Trama vacia("");
    EXPECT_TRUE(vacia.tipo().isEmpty());
}

TEST(Trama, numbersAreReadFromTheirLeadingDigits)
{
    // Reading stops at the first character that is no digit, a lone sign counts as 0, and a number
    // too large is held at 2 to the 53rd.
    const QList<std::pair<QString, qint64>> cases{
        {"0", 0},   {"17", 17}, {"17abc", 17},
        {"abc", 0}, {"", 0},    {"-3", -3},
        {"+4", 4},  {"-", 0},   {"99999999999999999999999", qint64(1) << 53},
    };
    for (const auto& [text, n] : cases)
        EXPECT_EQ(Trama::numero(text), n) << text.toStdString();
}

TEST(Trama, buildsTheClientsFrames)
{
    // The explicit length takes in the literal's closing zero: 11 characters and the terminator
    // make 12.
    EXPECT_EQ(Trama::datos(3, "87,29,"), QByteArray("M##3#87,29,", 12));
    EXPECT_EQ(Trama::control('P'), QByteArray("P###", 5));
    EXPECT_EQ(Trama::reanudacion("S1", -1), QByteArray("R#S1#-1#", 9));
    EXPECT_EQ(Trama::error("x"), QByteArray("E###x", 6));
}

TEST(DivisorTramas, cutsAtEveryZeroByteWhateverThePieces)
{
    // Two zero bytes in a row enclose an empty frame, which is delivered like the others; "tail"
    // has no terminator and stays pending as 4 bytes.
    const QByteArray stream("P###\0M##0#87,\0\0B###1,\0tail", 26);
    // The fixed seed repeats the same cuts on each run, so a failure can be reproduced.
    std::mt19937 rng(3);
    for (int round = 0; round < 200; ++round) {
        DivisorTramas d;
        QList<QByteArray> frames;
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype n = qMin<qsizetype>(1 + rng() % 7, stream.size() - at);
            d.agregar(QByteArrayView(stream).sliced(at, n));
            frames += drain(d);
            at += n;
        }
        EXPECT_EQ(frames, QList<QByteArray>({"P###", "M##0#87,", "", "B###1,"}));
        EXPECT_EQ(d.pendientes(), 4);
    }
}

TEST(DivisorTramas, aFrameBeyondTheLimitStopsItTerminatedOrNot)
{
    {
        DivisorTramas d(8);
        // The literals are kept apart because "\0" directly followed by "12" would be read as the
        // octal escape \012. The lengths are 9 + 10 + 5 = 24; the limit of 8 does not count the
        // terminator, so the first frame passes and the second stops the splitter.
        d.agregar(QByteArray("12345678\0"
                             "123456789\0"
                             "P###\0",
                             24));
        EXPECT_EQ(drain(d), QList<QByteArray>({"12345678"}));
        EXPECT_TRUE(d.excedido());
        // Once exceeded, it refuses even a well-formed frame until limpiar is called.
        d.agregar(QByteArray("P###\0", 5));
        EXPECT_FALSE(d.siguiente().has_value());
    }
    {
        DivisorTramas d(8);
        // Eight unterminated bytes are still within the limit; the ninth exceeds it without
        // waiting for a terminator.
        for (int i = 0; i < 8; ++i) {
            d.agregar("1");
            EXPECT_FALSE(d.siguiente().has_value());
        }
        EXPECT_FALSE(d.excedido());
        d.agregar("1");
        EXPECT_FALSE(d.siguiente().has_value());
        EXPECT_TRUE(d.excedido());
        EXPECT_EQ(d.pendientes(), 0); // nothing of it is kept
        d.limpiar();
        d.agregar(QByteArray("P###\0", 5));
        EXPECT_EQ(d.siguiente(), QByteArray("P###"));
    }
}

TEST(DivisorTramas, aLargeFrameLeavesNoLargeBufferBehind)
{
    DivisorTramas d;
    const QByteArray grande = "B###" + QByteArray(3 * 1024 * 1024, '7');
    for (qsizetype at = 0; at < grande.size(); at += 64 * 1024)
        d.agregar(QByteArrayView(grande).sliced(at, qMin<qsizetype>(64 * 1024, grande.size() - at)));
    // Ends the large frame, adds a whole small one and leaves the 3 bytes "M##" that a later piece
    // completes.
    d.agregar(QByteArray("\0P###\0M##", 9));
    EXPECT_EQ(drain(d), QList<QByteArray>({grande, "P###"}));
    EXPECT_LT(d.capacidad(), DivisorTramas::CAPACIDAD_RETENIDA);
    EXPECT_EQ(d.pendientes(), 3);

    // Alone in the buffer, the frame is handed over whole.
    d.agregar(QByteArray("0#1,\0", 5));
    EXPECT_EQ(drain(d), QList<QByteArray>({"M##0#1,"}));
    d.agregar(grande + '\0');
    EXPECT_EQ(drain(d), QList<QByteArray>({grande}));
    EXPECT_LT(d.capacidad(), DivisorTramas::CAPACIDAD_RETENIDA);
    // A small message after it gets no room for a large frame; the next large frame gets room for
    // one as large as the last at once, and hands it over whole.
    d.agregar(QByteArray("P#", 2));
    EXPECT_LT(d.capacidad(), DivisorTramas::CAPACIDAD_RETENIDA);
    d.agregar(QByteArray("#\0", 2));
    EXPECT_EQ(drain(d), QList<QByteArray>({"P##"}));
    d.agregar(QByteArrayView(grande).first(64 * 1024));
    EXPECT_GE(d.capacidad(), grande.size());
    d.agregar(QByteArrayView(grande).sliced(64 * 1024));
    d.agregar(QByteArray(1, '\0'));
    EXPECT_EQ(drain(d), QList<QByteArray>({grande}));
    EXPECT_LT(d.capacidad(), DivisorTramas::CAPACIDAD_RETENIDA);
}

TEST(Trama, thePayloadStaysInTheBytesItCameIn)
{
    // The two bytes are one UTF-8 letter: bytes() returns them untouched and campo() decodes them.
    const QByteArray bytes = QByteArray("M##3#87,29,") + QByteArray("\xC3\xA9", 2);
    const Trama m(bytes);
    EXPECT_EQ(m.bytes(0), "M");
    EXPECT_EQ(m.bytes(3), QByteArray("87,29,\xC3\xA9"));
    EXPECT_EQ(m.campo(3), QString::fromUtf8("87,29,\xC3\xA9")); // as a text only when asked
    EXPECT_TRUE(m.bytes(4).isEmpty());
    EXPECT_TRUE(Trama("B").bytes(3).isEmpty());
}
