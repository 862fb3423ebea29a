/*
 * Turns the text scores in `kSongs` into finished waves. `Render` builds a `Performance`, which
 * walks the letters of the song's form, plays four bars for each and mixes the notes into two
 * buffers: `rhythm` for drums and bass, `melody` for chords, arpeggio and lead. Effects are
 * applied to `melody` alone before the two are summed, saturated and levelled. The playlist picks
 * the band, the form and the kind of ending. The time position and the chord root are state shared
 * by the playing methods, so bars must be played in order.
 */
#include "content/sound/songs.h"

#include <cmath>

namespace Content {
namespace {

using namespace Synth;
using enum Shape;

// clang-format off
constexpr Song kSongs[] = {
    {"Brass Moon Rising", Playlist::Menu, 104, 2, true, "0526", "5604", "0--24-2-4--24---2--47-4-2-1-0---", "4-7-7-647---4-2-7--64-2-4-------"},
    {"Rooftop Dawn", Playlist::Menu, 92, 7, false, "0453", "3045", "4---2-0-2---0-..2-4-7-4-4---2---", "7--64-2-4--57---4-2-4-7-7---4---"},
    {"Against the Clock", Playlist::TimedQuest, 152, 4, true, "0054", "0154", "0.0.1.0.0.0.2.1.2.2.3.2.4.3.2.1.", "7.47.47.6.46.42.7.47.49.7-6-4-2-"},
    {"Harbour Lights", Playlist::Synthwave, 112, 9, true, "0526", "5260", "4--2--0-2--4--2-4--7--4-2---0---", "7-7-6-4-4--2--4-7-7-9-7-7---4---"},
    {"Midnight Overpass", Playlist::Synthwave, 120, 5, true, "0365", "5340", "0-24-20-2-47-42-4-42-02-4-------", "4--7--9-7--4--7-4--2--4-7-6-7---"},
    {"Glass Towers", Playlist::Synthwave, 100, 0, false, "5304", "3450", "2---4-7-4---2-0-2---4-7-6-4-2---", "7-4-7-9-7-4-2-4-7--64-2-4---0---"},
    {"Sidewalk Strut", Playlist::Funk, 102, 4, true, "0033", "5430", "0.23.4..6.43.20.0.23.4..7.64-.2.", "4.4.24..4.4.27..7.64.42.0-.20-.."},
    {"Taxi Fare Shuffle", Playlist::Funk, 110, 10, false, "0514", "3214", ".2.4.54..2.4.20..0.2.46.4-2-0-..", "7-.46.4.7-.46.4.2.4.6.7.4--2-0.."},
    {"Pocket Money", Playlist::Funk, 96, 7, true, "0304", "2354", "4.46.4.24-..0.2.4.46.7.64-2-..0.", "2-4-7.7.4-2-4...2-4-7.9.7-.4-..."},
    {"Dockyard Riot", Playlist::Rock, 138, 4, true, "0056", "2603", "0-0-2-320-0-4-322-2-4-2-0-2-4---", "4---4-7-4---2-4-7---6-4-4-2-0---"},
    {"Five Stars", Playlist::Rock, 150, 9, true, "0265", "5260", "7-7-4-..4-4-2-..2-4-2-0-4---2---", "4-4-7---4-4-7---7-6-4-2-7-------"},
    {"Burnt Rubber", Playlist::Rock, 128, 2, false, "0340", "3054", "0-2-4-424-2-0---0-2-4-7-4---2-0-", "7---4-7-9---7-4-7---4-2-4-------"},
};

/// The players of a playlist. Their patterns are one bar of sixteenth notes; the instruments sound at 1 Hz.
struct Band {
    // Drum patterns mark a hit with 'x'. The other three use the songs' notation of digits, '.'
    // and '-', and take their step length from their own length.
    std::string_view kick, snare, hat, bassLine, chordHits, arpeggio;
    Layer bass, chord, lead;
    float drive;
};

// Pitched instruments have `hz` 1 because `Notes` passes the note's frequency as the pitch, which
// also multiplies the filters. A low pass of {11, 4} on a 110 Hz note therefore slides from 1210
// Hz to 440 Hz.
constexpr Layer kRoundBass = {.shape = Saw, .hz = {1}, .gain = 0.3f, .decay = 0.5f, .release = 0.03f, .lowPass = {11, 4}};
constexpr Layer kSlapBass = {.shape = Square, .hz = {1}, .gain = 0.27f, .decay = 0.25f, .lowPass = {16, 3.5f}};
constexpr Layer kPad = {.shape = Saw, .hz = {1}, .gain = 0.08f, .attack = 0.2f, .release = 0.25f, .lowPass = {4}, .vibrato = {4, 0.003f}};
constexpr Layer kKeys = {.shape = Square, .hz = {1}, .gain = 0.13f, .decay = 0.14f, .lowPass = {7, 3}};
// With `hz` at 0.5 the guitar sounds an octave below the written note.
constexpr Layer kGuitar = {.shape = Saw, .hz = {0.5f}, .gain = 0.17f, .decay = 0.35f, .lowPass = {12, 6}};
constexpr Layer kHorn = {.shape = Saw, .hz = {1}, .gain = 0.36f, .attack = 0.025f, .release = 0.06f, .lowPass = {8, 4}, .vibrato = {5.5f, 0.005f}};
constexpr Layer kPulse = {.shape = Square, .hz = {1}, .gain = 0.27f, .attack = 0.008f, .decay = 0.7f, .release = 0.04f, .lowPass = {8}, .vibrato = {6, 0.004f}};
constexpr Layer kPluck = {.shape = Triangle, .hz = {1}, .gain = 0.13f, .decay = 0.08f};

/// In the order of `Playlist`.
constexpr Band kBands[] = {
    {"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "0-----0-0---4-0-", "0---------------", "0.4.7.4.9.4.7.4.", kRoundBass, kPad, kHorn, 1.1f},
    {"x..x..x.x..x..x.", "....x.......x.xx", "xxxxxxxxxxxxxxxx", "0.00.00.0.00.070", "0-....0-....0-..", "0247024702470247", kSlapBass, kKeys, kPulse, 1.7f},
    {"x...x...x...x...", "....x.......x...", "..x...x...x...xx", "0-0-7-0-0-0-7-0-", "0---------------", "0479740479740474", kRoundBass, kPad, kPulse, 1.6f},
    {"x..x...x..x.....", "....x..x....x...", "x.xxx.x.x.xxx.x.", "0-.0..7..04.6.7.", "..0-.0....0-.0..", "................", kSlapBass, kKeys, kHorn, 1.6f},
    {"x...x..xx.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "0-0-0-0-0-0-0-4-", "0-0-0--0-0-0-0--", "................", kRoundBass, kGuitar, kHorn, 2.2f},
};

// Drums are added at pitch 1, so their frequencies are real ones: the kick drops from 150 Hz to 50
// Hz within 0.16 s. The three layers below name no shape and so are noise.
constexpr Layer kKick = {.shape = Sine, .seconds = 0.16f, .hz = {150, 50}, .gain = 0.62f, .decay = 0.05f};
constexpr Layer kSnare = {.seconds = 0.25f, .gain = 0.42f, .decay = 0.05f, .lowPass = {7000}, .highPass = 500};
constexpr Layer kHat = {.seconds = 0.08f, .gain = 0.12f, .decay = 0.016f, .highPass = 7000};
constexpr Layer kCrash = {.seconds = 1.6f, .gain = 0.14f, .decay = 0.35f, .highPass = 4500};
// clang-format on

/// The form, four bars to a letter: 'i' is the verse without its melody, 'v' the verse, 'c' the chorus.
constexpr std::string_view kSongForm = "ivvccvcc", kLoopForm = "vcvc";
// These must agree with the texts: a tune has 4 * 8 = 32 characters, and a chord string has one
// digit for each of the 4 bars.
constexpr int kBarsPerSection = 4, kStepsPerBar = 16, kMelodyStepsPerBar = 8;
constexpr int kBassC = 24, kChordC = 48, kLeadC = 60;  // Note numbers: 69 is the A at 440 Hz.
constexpr float kLowestHz = 60;  ///< Below the lowest bass note: only the kick's tail and rumble live there.

// Decides both the form and the ending, so a playlist that should loop has to be added here.
bool Loops(const Song& song) { return song.playlist == Playlist::TimedQuest; }
std::string_view FormOf(const Song& song) { return Loops(song) ? kLoopForm : kSongForm; }
// Four beats to a bar: 120 beats per minute give 2 s, so the 32 bars of `kSongForm` last 64 s.
float BarSeconds(const Song& song) { return 4 * 60 / song.beatsPerMinute; }

// Good for one rendering: `Play` moves the buffer out and leaves `barStart` at the end of the
// song. It holds the song by reference, so the song must outlive it.
class Performance {
public:
    // Both buffers start silent and at full length, so notes can be mixed in at any position.
    // `melody` takes its size from `rhythm`, which works because `rhythm` is declared first.
    explicit Performance(const Song& song)
        : song(song),
          band(kBands[static_cast<int>(song.playlist)]),
          rhythm(SampleCount(SecondsOf(song))),
          melody(rhythm.size()) {}

    Wave Play() {
        for (char section : FormOf(song)) {
            for (int bar = 0; bar < kBarsPerSection; ++bar) PlayBar(section, bar);
        }
        // The echo comes after three sixteenths, 0.375 s at 120 beats per minute. Echo and reverb
        // must precede the sum below, or the drums and the bass would be smeared as well.
        AddEcho(melody, BarSeconds(song) * 3 / kStepsPerBar, 0.25f);
        AddReverb(melody, 0.3f);
        for (size_t i = 0; i < rhythm.size(); ++i) rhythm[i] += melody[i];
        // `Saturate` scales the mix to a peak of 1 first, so a band's drive acts the same however
        // many notes are stacked.
        Saturate(rhythm, band.drive);
        CutLows(rhythm, kLowestHz);
        // A member is not moved by a plain return; without the move the whole song would be
        // copied.
        return std::move(rhythm);
    }

private:
    void PlayBar(char section, int bar) {
        const bool chorus = section == 'c';
        // The digit is a scale degree, and 4, 5 and 6 are taken an octave down: "0526" gives the
        // roots 0, -2, 2 and -1. `Notes` reads `root`, so it has to be set before any of them is
        // called.
        root = (chorus ? song.chorusChords : song.verseChords).at(bar) - '0';
        if (root > 3) root -= 7;  // Keeps every chord near the key note.

        Drum(kKick, band.kick);
        Drum(kHat, band.hat);
        if (section != 'i') Drum(kSnare, band.snare);
        // The last bar of every section gets a fill on top of the usual snare, even in 'i', where
        // that snare is silent. Where both have a hit on the same step, they use the same noise
        // seed and simply add up to double the level.
        if (bar == kBarsPerSection - 1) Drum(kSnare, "..........x..xxx");
        if (chorus && bar == 0) Drum(kCrash, "x");
        // Keys below 6 go up an octave, which keeps the bass's key note between 30 and 41: key 2
        // gives 38, key 9 gives 33.
        Notes(rhythm, band.bass, band.bassLine, kBassC + 12 * (song.keyNote < 6));
        // Three passes stack every other scale degree into a triad. With root 2 these are degrees
        // 2, 4 and 6, so the scale itself decides between major and minor chords.
        for (int degree : {0, 2, 4}) Notes(melody, band.chord, band.chordHits, kChordC, degree);
        if (section != 'v') Notes(melody, kPluck, band.arpeggio, kLeadC);
        if (section != 'i') {
            const std::string_view tune = chorus ? song.chorus : song.verse;
            // Bar 2, for example, takes characters 16 to 23. A '-' that opens a slice is skipped
            // like a rest, so a note cannot be held across a bar line.
            Notes(melody, band.lead, tune.substr(bar * kMelodyStepsPerBar, kMelodyStepsPerBar), kLeadC);
        }
        barStart += BarSeconds(song);
    }

    // The layer is taken by value because `at` is changed for each hit. A step is always a
    // sixteenth of a bar, so a pattern may be shorter than 16, as the crash's "x" is.
    void Drum(Layer drum, std::string_view pattern) {
        for (size_t step = 0; step < pattern.size(); ++step) {
            drum.at = barStart + step * BarSeconds(song) / kStepsPerBar;
            // The step serves as noise seed: hits within a bar differ, while the same step sounds
            // alike in every bar.
            if (pattern[step] == 'x') Add(rhythm, drum, 1, step);
        }
    }

    // A step lasts the bar divided by the pattern's length, so 8 characters are eighth notes and
    // 16 are sixteenths.
    void Notes(Wave& track, Layer instrument, std::string_view pattern, int octaveC, int transpose = 0) {
        const float stepSeconds = BarSeconds(song) / pattern.size();
        for (size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] == '.' || pattern[step] == '-') continue;
            // A note lasts up to the next character that is not '-'. In "0-----0-0---4-0-" the
            // first one spans steps 0 to 6, or 0.75 s at 120 beats per minute. When only dashes
            // follow, the search returns `npos` and the minimum turns it into the end of the bar.
            const size_t end = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
            instrument.at = barStart + step * stepSeconds;
            instrument.seconds = (end - step) * stepSeconds;
            Add(track, instrument, Hertz(octaveC, root + transpose + pattern[step] - '0'));
        }
    }

    // Splits the degree into octave and scale step. In A minor (key 9) with `octaveC` 60, degree 0
    // is note 69, or 440 Hz; degree -2 is raised to 5, which means one octave down plus 8
    // semitones: note 65, about 349 Hz. Degrees below -7 would break the lookup, but roots stop at
    // -3.
    float Hertz(int octaveC, int degree) const {
        constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11}, kMinor[] = {0, 2, 3, 5, 7, 8, 10};
        const int raised = degree + 7;  // An octave up, so that the division never sees a negative degree.
        const int note = octaveC + song.keyNote + 12 * (raised / 7 - 1) + (song.minor ? kMinor : kMajor)[raised % 7];
        return 440 * std::exp2((note - 69) / 12.0f);
    }

    const Song& song;
    const Band& band;
    Wave rhythm, melody;
    float barStart = 0;
    int root = 0;
};

}  // namespace

// The span views a constant array, so references to its songs stay valid for the whole run; the
// sound factories depend on that.
std::span<const Song> AllSongs() { return kSongs; }

float SecondsOf(const Song& song) { return FormOf(song).size() * kBarsPerSection * BarSeconds(song); }

// The order matters: the peak is set to 0.6 first, then the loudness limit can only turn the song
// down. One that has a root mean square of 0.2 after the first step is scaled by 0.7 and ends with
// a peak of 0.42.
Wave Render(const Song& song) {
    constexpr float kPeak = 0.6f, kLoudness = 0.14f, kFadeSeconds = 3, kSeamSeconds = 0.005f;
    Wave wave = Performance(song).Play();
    Normalize(wave, kPeak);
    LimitLoudness(wave, kLoudness);
    // A looping song gets just 160 samples of fade, enough to end at zero without an audible gap;
    // the others fade over 3 s.
    FadeOut(wave, Loops(song) ? kSeamSeconds : kFadeSeconds);
    return wave;
}

}  // namespace Content
