/*
 * Checks the library that turns sound names into 16-bit little-endian samples, and two players
 * that take those names: the Qt one and the recording one used by tests. In these cases play()
 * hands back a channel even when nothing can sound, so callers may stop it or set its volume
 * without a null check. Each case builds its own library or player and shares no state with the
 * others.
 */
#include "RecordingSound.h"
#include "platform/Limits.h"
#include "platform/QtSound.h"
#include "platform/SoundLibrary.h"

#include <QAudioDevice>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using platform::PlayOptions;

TEST(SoundLibrary, holdsTheClientsSoundsAndVoicesByPattern)
{
    platform::SoundLibrary library;
    const QStringList names{"click",        "reparteCarta3", "reparteCarta4", "reparteFicha1",
                            "cheerGanaste", "cheerPerdiste", "pizarra1",      "pizarra3",
                            "ping",         "turno",         "reloj",         "M_1",
                            "F_RT",         "M_V6_pt"};
    for (const QString& name : names) {
        ASSERT_TRUE(library.has(name)) << name.toStdString();
        const QByteArray pcm = library.pcm(name);
        EXPECT_GT(pcm.size(), 100) << name.toStdString();
        // The limit is in bytes: two per sample, times samples per second, times the longest
        // duration in seconds.
        EXPECT_LE(pcm.size(),
                  2 * platform::limits::SOUND_SAMPLE_RATE * platform::limits::SOUND_MAX_MS / 1000);
        // Normalised below full scale: no clipping.
        qint16 peak = 0;
        // Steps one two-byte sample at a time; the i + 1 bound keeps a stray last byte from being
        // read as half a sample.
        for (qsizetype i = 0; i + 1 < pcm.size(); i += 2)
            peak = qMax<qint16>(peak, qAbs(qFromLittleEndian<qint16>(pcm.constData() + i)));
        EXPECT_GT(peak, 20000) << name.toStdString();
        EXPECT_LT(peak, 32000) << name.toStdString();
    }
    EXPECT_NE(library.pcm("M_T"), library.pcm("F_T")); // the two sexes sound different
    // Near misses of the patterns: X_1 has the wrong prefix, M_ has nothing after it, and pizarra4
    // is refused though pizarra3 is known.
    for (const char* unknown : {"", "nada", "X_1", "M_", "M_TOOLONG", "pizarra4", "M_1_es"})
        EXPECT_FALSE(library.has(unknown)) << unknown;
    EXPECT_TRUE(library.pcm("nada").isEmpty());
}

TEST(SoundLibrary, laterCodeMayRegisterMore)
{
    platform::SoundLibrary library;
    library.add("pato", [] { return QByteArray(400, '\1'); });
    EXPECT_TRUE(library.has("pato"));
    EXPECT_EQ(library.pcm("pato").size(), 400);
    library.add("pato", [] { return QByteArray(10, '\2'); }); // replaces, and the old samples go
    // The 400 bytes were already fetched once, so a stale cached copy would show up here.
    EXPECT_EQ(library.pcm("pato").size(), 10);
}

TEST(QtSound, goesOnSilentlyWithoutAnAudioDevice)
{
    platform::QtSound sound{QAudioDevice()};
    EXPECT_FALSE(sound.hasDevice());
    auto channel = sound.play("cheerGanaste", 0.5, platform::Sound::LOOP_FOREVER);
    ASSERT_TRUE(channel);
    EXPECT_FALSE(channel->playing());
    channel->setVolume(0.2);
    channel->stop();
    channel->stop();
    EXPECT_EQ(sound.playingCount(), 0);
}

TEST(QtSound, onTheSystemsDefaultDeviceNothingFails)
{
    // On CI there is no device; on a desktop this really plays, briefly.
    platform::QtSound sound;
    // Whether this channel plays depends on the machine, so playing() is checked only after
    // stop().
    auto channel = sound.play("click");
    ASSERT_TRUE(channel);
    channel->stop();
    EXPECT_FALSE(channel->playing());
    EXPECT_FALSE(sound.play("nada")->playing());
    sound.setEnabled(false);
    EXPECT_FALSE(sound.enabled());
    EXPECT_FALSE(sound.play("click")->playing());
}

TEST(RecordingSound, honoursTheSwitchAndKnowsTheRealNames)
{
    testkit::RecordingSound sound;
    auto turn = sound.play("turno", 0.25);
    EXPECT_TRUE(turn->playing());
    sound.setEnabled(false);
    EXPECT_FALSE(sound.play("cheerPerdiste")->playing());
    PlayOptions always;
    always.ignoreSwitch = true;
    EXPECT_TRUE(sound.play("pizarra2", always)->playing());
    EXPECT_TRUE(turn->playing()) << "switching off stops nothing that plays";
    sound.setEnabled(true);
    EXPECT_FALSE(sound.play("nada")->playing());
    // names() lists what really started, attempts() everything asked for, including the sound the
    // switch silenced and the unknown name.
    EXPECT_EQ(sound.names(), QStringList({"turno", "pizarra2"}));
    EXPECT_EQ(sound.attempts(), QStringList({"turno", "cheerPerdiste", "pizarra2", "nada"}));
    EXPECT_DOUBLE_EQ(sound.played()[0].options.volume, 0.25);
    turn->stop();
    // Two sounds had started, turno and pizarra2; stopping the first leaves one.
    EXPECT_EQ(sound.playingCount(), 1);
}

} // namespace
