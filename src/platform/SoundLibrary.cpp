/*
 * Turns a sound name into PCM: a registered synth is tried first, then the voice pattern, and the
 * result is kept in made_ until add() replaces the name.
 */
#include "platform/SoundLibrary.h"

#include "platform/SoundSynth.h"

#include <QRegularExpression>

namespace platform {

SoundLibrary::SoundLibrary()
{
    addDefaultSounds(*this);
}

void SoundLibrary::add(const QString& name, Sound::Synth synth)
{
    if (name.isEmpty() || !synth)
        return;
    synths_.insert(name, std::move(synth));
    // Without this a replaced sound would go on playing the samples already made.
    made_.remove(name);
}

bool SoundLibrary::has(const QString& name) const
{
    return synths_.contains(name) || isVoiceName(name);
}

bool SoundLibrary::isVoiceName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[MF]_[A-Za-z0-9]{1,4}(_pt)?$"));
    return pattern.match(name).hasMatch();
}

QByteArray SoundLibrary::pcm(const QString& name)
{
    if (auto it = made_.constFind(name); it != made_.constEnd())
        return *it;
    QByteArray data;
    if (auto it = synths_.constFind(name); it != synths_.constEnd()) {
        data = (*it)();
    } else if (isVoiceName(name)) {
        // "M_V6_pt" becomes "V6_pt", then "V6", voiced at 120 Hz; the ending does not change the
        // samples.
        QString code = name.mid(2);
        code.remove(QLatin1String("_pt"));
        const double pitch = name.startsWith(QLatin1Char('F')) ? 220.0 : 120.0;
        data = synth::toPcm(synth::voice(pitch, code));
    } else {
        return {};
    }
    // An empty result is kept too, so a synth that returned nothing is not run again.
    made_.insert(name, data);
    return data;
}

} // namespace platform
