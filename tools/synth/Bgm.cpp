#include "synth/Bgm.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "synth/Reverb.h"
#include "synth/Rng.h"
#include "synth/Voices.h"

namespace synth {
namespace {

// 72 beats a minute divides 44.1 kHz exactly, so bars and beats fall on whole samples.
constexpr size_t kBeat = kSampleRate * 60 / 72;
constexpr size_t kEighth = kBeat / 2;
constexpr int kBeatsPerBar = 4;
constexpr size_t kBar = kBeat * kBeatsPerBar;
constexpr double kBarSeconds = double(kBar) / kSampleRate;

struct Chord {
    int bass;                // MIDI note
    std::array<int, 4> pad;  // MIDI notes, voiced close in the middle register
};

// Two four-bar phrases and a turnaround that leans on A so the loop falls back onto D.
constexpr Chord kChords[] = {
    {38, {57, 61, 64, 66}},  // Dmaj9
    {47, {57, 62, 64, 66}},  // Bm11
    {43, {59, 62, 66, 69}},  // Gmaj9
    {45, {57, 62, 64, 69}},  // Asus4
    {38, {57, 61, 64, 66}},  // Dmaj9
    {42, {57, 61, 64, 69}},  // F#m7
    {43, {59, 62, 66, 69}},  // Gmaj9
    {45, {57, 61, 64, 69}},  // A
    {47, {57, 62, 66, 69}},  // Bm7
    {43, {59, 62, 66, 71}},  // Gmaj7
    {40, {55, 59, 62, 66}},  // Em9
    {45, {57, 62, 64, 69}},  // Asus4
};
constexpr int kBars = int(std::size(kChords));

// D major pentatonic from A4 to E6: every note sounds well over every chord above.
constexpr int kScale[] = {69, 71, 74, 76, 78, 81, 83, 86, 88};
constexpr int kScaleSize = int(std::size(kScale));

struct Note {
    int onsetEighth, lengthEighths;
};
using Rhythm = std::vector<Note>;

const std::vector<Rhythm>& Rhythms() {
    static const std::vector<Rhythm> rhythms = {
        {{0, 3}, {3, 1}, {4, 4}}, {{0, 2}, {2, 2}, {4, 2}, {6, 2}}, {{0, 4}, {4, 2}, {6, 2}},
        {{2, 2}, {4, 4}},         {{0, 2}, {2, 1}, {3, 1}, {4, 4}},
    };
    return rhythms;
}
// Phrase endings breathe: one long note, or a long note and a pickup.
const std::vector<Rhythm>& Endings() {
    static const std::vector<Rhythm> endings = {{{0, 8}}, {{0, 6}, {6, 2}}};
    return endings;
}

bool IsChordTone(int midi, const Chord& chord) {
    if ((midi - chord.bass) % 12 == 0) return true;
    return std::any_of(chord.pad.begin(), chord.pad.end(), [&](int p) { return (midi - p) % 12 == 0; });
}

// The scale index nearest `from` whose note belongs to the chord.
int NearestChordTone(int from, const Chord& chord) {
    for (int d = 0; d < kScaleSize; ++d) {
        for (int i : {from - d, from + d})
            if (i >= 0 && i < kScaleSize && IsChordTone(kScale[i], chord)) return i;
    }
    return from;
}

void AddPads(Signal& loop, Rng& rng) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (int note : kChords[bar].pad) {
            Signal pad = Pad(MidiToHz(note), kBarSeconds - 0.4, 1.4, 0.9, rng);
            MixWrapped(loop, pad, size_t(bar) * kBar, 0.055f);
        }
    }
}

void AddBass(Signal& loop) {
    for (int bar = 0; bar < kBars; ++bar) {
        MixWrapped(loop, Bass(MidiToHz(kChords[bar].bass), kBarSeconds * 0.5), size_t(bar) * kBar, 0.16f);
        // A soft fifth on beat three, except where the bar holds still.
        if (bar % 4 != 3) {
            Signal fifth = Bass(MidiToHz(kChords[bar].bass + 7), kBarSeconds * 0.4);
            MixWrapped(loop, fifth, size_t(bar) * kBar + 2 * kBeat, 0.08f);
        }
    }
}

Signal MakeMelody(size_t length, Rng& rng) {
    Signal melody(length, 0.0f);
    std::vector<int> phraseRhythms;
    int index = 4;  // F#5
    int previous = -1, repeats = 0;
    for (int bar = 0; bar < kBars; ++bar) {
        const bool ending = bar % 4 == 3;
        // The second phrase answers the first with its rhythm and new notes.
        int choice = ending ? rng.Below(int(Endings().size())) : rng.Below(int(Rhythms().size()));
        if (bar >= 4 && bar < 8 && !ending) choice = phraseRhythms[size_t(bar - 4)];
        if (bar < 4) phraseRhythms.push_back(choice);
        const Rhythm& rhythm = ending ? Endings()[size_t(choice)] : Rhythms()[size_t(choice)];

        for (const Note& n : rhythm) {
            static constexpr int kSteps[] = {-2, -1, -1, 0, 1, 1, 2};
            index = std::clamp(index + kSteps[rng.Below(int(std::size(kSteps)))], 0, kScaleSize - 1);
            if (index == previous && ++repeats >= 2)
                index = std::clamp(index + (index > 4 ? -1 : 1), 0, kScaleSize - 1);
            if (index != previous) repeats = 0;
            // Strong beats and long notes land on the chord.
            if (n.onsetEighth % 4 == 0 || n.lengthEighths >= 4) index = NearestChordTone(index, kChords[bar]);
            previous = index;

            double seconds = double(n.lengthEighths * kEighth) / kSampleRate;
            Signal bell = Bell(MidiToHz(kScale[index]), 0.35 + 0.25 * seconds, 0.8);
            float gain = float(0.2 * rng.Range(0.85, 1.0));
            MixWrapped(melody, bell, size_t(bar) * kBar + size_t(n.onsetEighth) * kEighth, gain);
        }
        // Now and then a faint high answer, two octaves over a chord tone.
        if (bar % 4 == 1) {
            int high = kChords[bar].pad[size_t(rng.Below(4))] + 24;
            MixWrapped(melody, Bell(MidiToHz(high), 0.6, 0.5), size_t(bar) * kBar + 7 * kEighth, 0.05f);
        }
    }
    return melody;
}

}  // namespace

Signal MakeBgm() {
    const size_t length = kBar * kBars;
    Rng rng(0xB61u);
    Signal loop(length, 0.0f);
    AddPads(loop, rng);
    AddBass(loop);
    Signal melody = MakeMelody(length, rng);

    // Effects run over two copies of the loop; the second copy starts with the first one's tails, so
    // it joins its own beginning without a seam.
    Signal twice(length * 2, 0.0f);
    Signal melodyTwice(length * 2, 0.0f);
    MixInto(twice, loop, 0);
    MixInto(twice, loop, length);
    MixInto(melodyTwice, melody, 0);
    MixInto(melodyTwice, melody, length);
    Echo(melodyTwice, kEighth * 3, 0.35f, 0.3f);
    MixInto(twice, melodyTwice, 0);
    Reverb({.roomSize = 0.86f, .damping = 0.35f, .wet = 0.28f, .dry = 1.0f}).Process(twice);

    Signal out(twice.begin() + std::ptrdiff_t(length), twice.end());
    NormalizePeak(out, 0.55f);
    return out;
}

}  // namespace synth
