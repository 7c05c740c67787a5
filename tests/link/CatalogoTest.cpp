/*
 * Pins how error texts are cut into channel and code, and which code texts the message catalogues
 * share. The first test runs both ErrorCode getters over the same texts; the second compares
 * constants with literals and with each other, then builds one game event and reads it back.
 */
#include "ComunicacionLogicaServidor/ComunicacionEventJuego.h"
#include "ComunicacionLogicaServidor/ErrorCode.h"
#include "Printers.h"
#include "core/net/NetDealerMsg.h"

#include <gtest/gtest.h>

TEST(ErrorCode, splitsTheErrorTextAtTheLetterE)
{
    struct Case {
        QString text, channel, code;
    };
    // A second E ends the code: "17E102E9" gives "17" and "102", and the 9 is dropped.
    const QList<Case> cases{
        {"1023E1000", "1023", "1000"},
        {"0E888", "0", "888"},
        {"17E102", "17", "102"},
        {"10E000", "10", "000"},
        {"17E102E9", "17", "102"},
        {"E5", "", "5"},
        {"17E", "17", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorCode::getChannel(c.text), c.channel) << c.text.toStdString();
        EXPECT_EQ(ErrorCode::getCode(c.text), c.code) << c.text.toStdString();
    }
    EXPECT_EQ(ErrorCode::getChannel("123"), "123");
    // QString's == holds null equal to empty, so it takes isNull to show that a text without an E
    // has no code at all.
    EXPECT_TRUE(ErrorCode::getCode("123").isNull());
    EXPECT_NE(ErrorCode::getCode("123"), ErrorCode::ERROR_INVALID_ARGS);
    EXPECT_EQ(ErrorCode::getCode("1023E1000"), ErrorCode::ERROR_VIDAS_INSUFICIENTES);
}

TEST(Catalogos, codesAreTextsThatMeetAsTheServerWritesThem)
{
    EXPECT_EQ(QString(ComunicacionEvent::EVENT_LISTA_DE_MESAS), "12");
    EXPECT_EQ(QString(ComunicacionEvent::EVENT_LISTAR_CODIGOS), "302");
    EXPECT_EQ(QString(ComunicacionEvent::EVENT_TAPA_FINAL), "EVENT_TAPA_FINAL");
    // Listeners are registered by text, so constants with equal texts name the same message.
    EXPECT_EQ(QString(NetDealerMsg::PLAY_NOW),
              QString(ComunicacionEventJuego::EVENT_INTEGRAR_MESA_DISPONIBLE));
    EXPECT_EQ(QString(ComunicacionEventJuego::EVENT_POZO_MUERTO),
              QString(ComunicacionEventJuego::EVENT_MUESTRA));
    EXPECT_EQ(QString(NetDealerMsg::CHAT_LOBBY), QString(ComunicacionEvent::EVENT_CHAT_GENERAL));
    const ComunicacionEventJuego e(QStringLiteral("1011"), {"a", "b"});
    EXPECT_EQ(e.type, "1011");
    EXPECT_EQ(e.data, QStringList({"a", "b"}));
    EXPECT_NE(e.as<ComunicacionEvent>(), nullptr);
}
