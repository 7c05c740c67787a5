#pragma once

#include "platform/Sound.h"

#include <QHash>
#include <QString>

namespace platform {

// The named sounds the client can play: the built-in set (DefaultSounds) plus whatever later code
// registers. Each sound is synthesised on first use and kept. Truco voices need no registration:
// any name of the form sex letter, "_", a call code of up to four letters or digits, and an
// optional "_pt" ending ("M_T", "F_RT", "M_V6_pt") is voiced on demand.
class SoundLibrary {
public:
    SoundLibrary(); // holds the built-in set
    void add(const QString& name, Sound::Synth synth);
    bool has(const QString& name) const;
    // The sound's PCM (limits::SOUND_SAMPLE_RATE, mono, 16-bit); empty for an unknown name.
    QByteArray pcm(const QString& name);

    static bool isVoiceName(const QString& name);

private:
    QHash<QString, Sound::Synth> synths_;
    QHash<QString, QByteArray> made_;
};

// Registers the client's own sounds: clicks, card and tile deals, cheers, chalk strokes, chat ping,
// turn alert and clock tick, bells, coins and doors.
void addDefaultSounds(SoundLibrary& library);

} // namespace platform
