/*
 * Registers the built-in sounds by name, each as a function that computes its samples when called,
 * so registering synthesizes nothing. The recipes layer tones, noise, strokes and glides into one
 * buffer with mixInto, whose last two arguments are the start offset and the gain, and toPcm
 * converts the finished mix. Sounds that come in variants use factories that take an index and
 * return a separate function for each number.
 */
#include "platform/SoundLibrary.h"
#include "platform/SoundSynth.h"

namespace platform {

using namespace synth;

namespace {
// Adapts a recipe without parameters to the library's type. Only the function pointer is captured,
// so the returned function stays valid for as long as the library keeps it.
Sound::Synth made(Samples (*make)())
{
    return [make] { return toPcm(make()); };
}

Samples click()
{
    Samples s = noise(12, 3, 0.2, 7);
    mixInto(s, tone(2000, 15, 4), 0, 0.6);
    return s;
}

Samples chic()
{
    Samples s = noise(25, 6, 0.1, 11);
    mixInto(s, tone(3200, 20, 5), 2, 0.4);
    return s;
}

// A card sliding onto the cloth: a dark swish whose length and colour vary with the index.
Sound::Synth cardDeal(int i)
{
    // The index is captured by value because the function runs after the registering loop has
    // ended. Card 1 uses noise(70, 29, 0.6, 101) and card 6 uses noise(120, 49, 0.85, 106).
    return [i] { return toPcm(noise(60 + 10 * i, 25 + 4 * i, 0.55 + 0.05 * i, 100u + unsigned(i))); };
}

// A tile set down: a short knock with a woody ring.
Sound::Synth tileDeal(int i)
{
    return [i] {
        // The pitch climbs with the index, from 820 Hz for tile 1 to 1180 Hz for tile 4.
        Samples s = tone(700 + 120 * i, 80, 18, 0.6);
        mixInto(s, noise(20, 5, 0.3, 200u + unsigned(i)), 0, 0.5);
        return toPcm(s);
    };
}

// Starts each note stepMs after the one before, so notes overlap whenever noteMs is longer than
// stepMs. With four notes, a step of 110 and a length of 500, they start at 0, 110, 220 and 330 ms
// and the last ends at 830 ms.
Samples chord(std::initializer_list<double> notes, int stepMs, int noteMs, double decayMs)
{
    Samples s;
    int at = 0;
    for (double hz : notes) {
        mixInto(s, tone(hz, noteMs, decayMs, 0.5), at);
        at += stepMs;
    }
    return s;
}

Samples cheerWon()
{
    Samples s = chord({523.25, 659.25, 783.99, 1046.5}, 110, 500, 220);
    mixInto(s, stroke(900, 0.3, 5), 0, 0.15); // a crowd's hush under the fanfare
    return s;
}

Samples cheerLost()
{
    // Falling notes, spaced twice as wide as in the winning fanfare: they start at 0, 220 and 440
    // ms.
    return chord({392.0, 311.13, 261.63}, 220, 600, 300);
}

Sound::Synth chalk(int i)
{
    // Both the length and the second argument grow with the index: stroke 1 gets 190 and 0.25,
    // stroke 3 gets 290 and 0.45.
    return [i] { return toPcm(stroke(140 + 50 * i, 0.15 + 0.1 * i, 300u + unsigned(i))); };
}

Samples ping()
{
    return tone(1500, 180, 50, 0.3);
}

Samples turn()
{
    Samples s = tone(880, 140, 60, 0.4);
    // Starts 10 ms after the first tone's 140 ms are over, so the two are heard one after the
    // other.
    mixInto(s, tone(1318.5, 200, 80, 0.4), 150);
    return s;
}

Samples tick()
{
    return tone(3000, 12, 3);
}

Samples shuffle()
{
    Samples s;
    // Eight bursts of 40 ms start 35 ms apart, so neighbours overlap slightly and the last starts
    // at 245 ms. The gain cycles through 0.6, 0.65 and 0.7 to keep the bursts from sounding
    // identical.
    for (int i = 0; i < 8; ++i)
        mixInto(s, noise(40, 12, 0.5, 400u + unsigned(i)), i * 35, 0.6 + 0.05 * (i % 3));
    return s;
}

Samples bell()
{
    Samples s = tone(660, 900, 350, 0.8);
    mixInto(s, tone(1650, 600, 200), 0, 0.3);
    return s;
}

Samples coins()
{
    Samples s = tone(1800, 160, 50);
    mixInto(s, tone(2400, 200, 60), 60, 0.8);
    mixInto(s, tone(2100, 180, 60), 130, 0.6);
    return s;
}

Samples slidingDoor()
{
    Samples s = stroke(520, 0.8, 9);
    mixInto(s, glide(180, 90, 520, 400), 0, 0.2);
    // A low thud near the end of the slide, at 480 ms of its 520.
    mixInto(s, tone(120, 120, 40, 0.6), 480, 0.7);
    return s;
}

// --- The gift animations' sounds, one per gift id ---

Samples quack()
{
    Samples s;
    for (int i = 0; i < 2; ++i) {
        Samples q = glide(820, 470, 150, 90);
        mixInto(q, noise(150, 60, 0.35, 500u + unsigned(i)), 0, 0.45);
        // Each call is mixed complete before it is placed; the second starts at 210 ms, which
        // leaves a 60 ms gap after the first.
        mixInto(s, q, i * 210);
    }
    return s;
}

Samples cupClink()
{
    Samples s = tone(2650, 420, 120, 0.5);
    mixInto(s, tone(3480, 300, 80), 0, 0.5);
    mixInto(s, tone(2650, 300, 90, 0.5), 170, 0.45);
    mixInto(s, stroke(260, 0.5, 13), 520, 0.35); // a sip
    return s;
}

Samples pizzaBite()
{
    Samples s;
    for (int i = 0; i < 4; ++i)
        mixInto(s, noise(45, 14, 0.25, 600u + unsigned(i)), i * 55, 0.7);
    // The chord enters at 300 ms, after the last of the four bites, which starts at 165 ms.
    mixInto(s, chord({523.25, 659.25, 783.99}, 70, 260, 120), 300, 0.6);
    return s;
}

Samples slap()
{
    Samples s = noise(90, 14, 0.05, 17);
    mixInto(s, tone(150, 140, 45, 0.4), 0, 0.8);
    mixInto(s, noise(60, 25, 0.6, 19), 10, 0.4);
    return s;
}

Samples bark()
{
    Samples s;
    for (int i = 0; i < 2; ++i) {
        Samples b = glide(560, 300, 130, 60);
        mixInto(b, noise(120, 45, 0.2, 700u + unsigned(i)), 0, 0.6);
        mixInto(s, b, i * 260);
    }
    return s;
}
void addGiftSounds(SoundLibrary& library)
{
    library.add(QStringLiteral("pato"), made(quack));
    library.add(QStringLiteral("tazaCafe"), made(cupClink));
    library.add(QStringLiteral("pizza"), made(pizzaBite));
    library.add(QStringLiteral("golpearMano"), made(slap));
    library.add(QStringLiteral("perro"), made(bark));
}
} // namespace

// The names are the lookup keys, and the numbered families count from 1, so the first card sound
// is "reparteCarta1" and the last "reparteCarta6".
void addDefaultSounds(SoundLibrary& library)
{
    library.add(QStringLiteral("click"), made(click));
    library.add(QStringLiteral("lighterChic"), made(chic));
    for (int i = 1; i <= 6; ++i)
        library.add(QStringLiteral("reparteCarta%1").arg(i), cardDeal(i));
    for (int i = 1; i <= 4; ++i)
        library.add(QStringLiteral("reparteFicha%1").arg(i), tileDeal(i));
    library.add(QStringLiteral("cheerGanaste"), made(cheerWon));
    library.add(QStringLiteral("cheerPerdiste"), made(cheerLost));
    for (int i = 1; i <= 3; ++i)
        library.add(QStringLiteral("pizarra%1").arg(i), chalk(i));
    library.add(QStringLiteral("ping"), made(ping));
    library.add(QStringLiteral("turno"), made(turn));
    library.add(QStringLiteral("reloj"), made(tick));
    library.add(QStringLiteral("shuffle"), made(shuffle));
    library.add(QStringLiteral("campanaConfirmacion"), made(bell));
    library.add(QStringLiteral("cobro"), made(coins));
    library.add(QStringLiteral("puertaCorredizaAlt"), made(slidingDoor));
    addGiftSounds(library);
}

} // namespace platform
