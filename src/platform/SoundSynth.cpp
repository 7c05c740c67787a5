/*
 * Computes sounds sample by sample from sines, seeded noise and a sawtooth sent through vowel
 * filters. The generators size their buffers with samplesFor() and shape loudness with envelope()
 * or a half sine. Their float results can be layered with mixInto() and end in toPcm(), which
 * evens out the level, so intermediate sums may pass 1.
 */
#include "platform/SoundSynth.h"

#include "platform/Limits.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {

namespace {
constexpr double RATE = limits::SOUND_SAMPLE_RATE;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

// A negative length gives no samples and a long one is cut at SOUND_MAX_MS, which bounds the
// memory a sound can take.
std::size_t samplesFor(int ms)
{
    return std::size_t(std::clamp(ms, 0, limits::SOUND_MAX_MS) * RATE / 1000.0);
}

// Here t is in seconds but decayMs in milliseconds. The attack rises in a line (0.5 at 1 ms),
// which avoids a click at the start; the floor of 1 ms prevents division by zero.
double envelope(double t, double decayMs)
{
    const double attack = std::min(1.0, t / 0.002);
    return attack * std::exp(-t * 1000.0 / std::max(1.0, decayMs));
}

// Two-pole resonator: shapes a source into one formant of a vowel.
class Resonator {
public:
    Resonator(double hz, double bandwidth)
    {
        // A positive bandwidth keeps r below 1, so the feedback dies away instead of growing.
        const double r = std::exp(-std::numbers::pi * bandwidth / RATE);
        a1_ = 2.0 * r * std::cos(TWO_PI * hz / RATE);
        a2_ = -r * r;
        gain_ = 1.0 - r;
    }
    double step(double x)
    {
        const double y = gain_ * x + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a1_ = 0, a2_ = 0, gain_ = 0, y1_ = 0, y2_ = 0;
};

// First and second formants of five vowels.
struct Vowel {
    double f1, f2;
};
constexpr Vowel VOWELS[] = {{730, 1090}, {530, 1840}, {270, 2290}, {570, 840}, {300, 870}};

// Unsigned overflow wraps, which the generator relies on; the same seed gives the same sequence.
unsigned nextRandom(unsigned& state)
{
    state = state * 1664525u + 1013904223u;
    return state;
}
} // namespace

Samples tone(double hz, int ms, double decayMs, double overtones)
{
    Samples out(samplesFor(ms));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / RATE;
        const double wave = std::sin(TWO_PI * hz * t) + overtones * 0.5 * std::sin(TWO_PI * 2 * hz * t) +
                            overtones * 0.25 * std::sin(TWO_PI * 3 * hz * t);
        out[i] = float(wave * envelope(t, decayMs));
    }
    return out;
}

Samples glide(double fromHz, double toHz, int ms, double decayMs)
{
    Samples out(samplesFor(ms));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / RATE;
        const double k = out.size() > 1 ? double(i) / double(out.size() - 1) : 0.0;
        // Summing the phase keeps the wave continuous while the pitch moves; sin(2 pi f t) with a
        // changing f would overshoot the target pitch.
        phase += TWO_PI * (fromHz + (toHz - fromHz) * k) / RATE;
        out[i] = float(std::sin(phase) * envelope(t, decayMs));
    }
    return out;
}

Samples noise(int ms, double decayMs, double smoothing, unsigned seed)
{
    Samples out(samplesFor(ms));
    double y = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Dropping the low 8 bits leaves 24, which map to -1 up to just under 1.
        const double white = double(nextRandom(seed) >> 8) / double(1u << 24) * 2.0 - 1.0;
        // Smoothing 0 passes the white noise unchanged; 1 would hold y at 0, giving silence.
        y = smoothing * y + (1.0 - smoothing) * white;
        out[i] = float(y * envelope(double(i) / RATE, decayMs));
    }
    return out;
}

Samples stroke(int ms, double smoothing, unsigned seed)
{
    // So long a decay is practically flat, leaving the loudness to the swell below.
    Samples out = noise(ms, 1e9, smoothing, seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double k = double(i) / double(out.size());
        const double swell = std::sin(std::numbers::pi * k);
        // The grain swings between 0.4 and 1.0, 37 times per stroke whatever its length.
        const double grain = 0.7 + 0.3 * std::sin(TWO_PI * 37.0 * k);
        out[i] = float(out[i] * swell * grain);
    }
    return out;
}

Samples voice(double pitchHz, const QString& text)
{
    constexpr int SYLLABLE_MS = 150;
    Samples out;
    int at = 0;
    for (const QChar c : text) {
        // The character code picks the vowel: 'T' is 84, and 84 % 5 = 4 gives 300 and 870 Hz.
        // Digits get a syllable too.
        const Vowel v = VOWELS[c.unicode() % std::size(VOWELS)];
        Resonator f1(v.f1, 90), f2(v.f2, 120);
        Samples syllable(samplesFor(SYLLABLE_MS));
        double phase = 0;
        for (std::size_t i = 0; i < syllable.size(); ++i) {
            const double k = double(i) / double(syllable.size());
            // Phase counts cycles, not radians, as the sawtooth needs only its fraction. At 120 Hz
            // the pitch falls from 126 to about 108.
            phase += pitchHz * (1.05 - 0.15 * k) / RATE; // a falling, spoken contour
            const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
            const double shape = std::sin(std::numbers::pi * k);
            syllable[i] = float((f1.step(saw) * 4.0 + f2.step(saw) * 3.0) * shape);
        }
        mixInto(out, syllable, at);
        // Syllables start at 0, 170, 340 ms and so on, with 20 ms of silence between.
        at += SYLLABLE_MS + 20;
    }
    return out;
}

// Adding 150 ms at 170 ms grows dst to 320 ms. Growth stops at SOUND_MAX_MS, and the loop drops
// whatever lies beyond the end.
void mixInto(Samples& dst, const Samples& src, int atMs, double gain)
{
    const std::size_t start = samplesFor(atMs);
    if (dst.size() < start + src.size())
        dst.resize(std::min(start + src.size(), samplesFor(limits::SOUND_MAX_MS)));
    for (std::size_t i = 0; i < src.size() && start + i < dst.size(); ++i)
        dst[start + i] += float(src[i] * gain);
}

QByteArray toPcm(const Samples& samples)
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // A peak of 2.0 gives scale 0.4 and a top sample of 26214. Quiet input is raised just the
    // same, so gains set the balance within a sound, not its final level. Silence keeps scale 0 to
    // avoid dividing by zero.
    const double scale = peak > 0 ? 0.8 / peak : 0.0;
    QByteArray out(qsizetype(samples.size() * 2), '\0');
    auto* dst = reinterpret_cast<uchar*>(out.data());
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(qint16(std::lround(std::clamp(samples[i] * scale, -1.0, 1.0) * 32767.0)),
                                dst + 2 * i);
    return out;
}

} // namespace platform::synth
