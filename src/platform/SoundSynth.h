#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The building blocks of the client's own sounds: samples as floats in [-1, 1] at
// limits::SOUND_SAMPLE_RATE, turned into 16-bit PCM at the end.
namespace platform::synth {

using Samples = std::vector<float>;

// A sine with a few overtones, a 2 ms attack and an exponential decay (time constant decayMs).
Samples tone(double hz, int ms, double decayMs, double overtones = 0.0);
// A sine gliding from one pitch to another.
Samples glide(double fromHz, double toHz, int ms, double decayMs);
// Low-passed white noise (smoothing 0..1, higher is darker) with a decay; the seed makes it repeatable.
Samples noise(int ms, double decayMs, double smoothing, unsigned seed);
// Noise whose loudness swells and fades like a stroke of chalk or a slide.
Samples stroke(int ms, double smoothing, unsigned seed);
// A voice-like utterance: one vowel-shaped syllable per letter of the text, at the given pitch.
Samples voice(double pitchHz, const QString& text);

// Adds src into dst from the given time, scaled by gain; dst grows as needed.
void mixInto(Samples& dst, const Samples& src, int atMs, double gain = 1.0);
// Scales to a peak of 0.8 and writes mono signed 16-bit little-endian PCM.
QByteArray toPcm(const Samples& samples);

} // namespace platform::synth
