#pragma once

#include <span>
#include <string_view>

#include "content/sound/synth.h"

namespace Content {

/// Where a song is heard. The last three are the radio stations.
enum class Playlist : int { Menu, TimedQuest, Synthwave, Funk, Rock };

/// A song is written as text, one character to a step: '.' rests, '-' holds the note before, and a digit is a scale
/// degree counted from the root of the bar's chord (0, 2 and 4 are the chord's own notes).
struct Song {
    std::string_view title;
    Playlist playlist;
    float beatsPerMinute;
    int keyNote;  ///< Semitones above C.
    bool minor;
    std::string_view verseChords, chorusChords;  ///< Four bars: the scale degree of each bar's root.
    std::string_view verse, chorus;              ///< Four bars of melody in eighth notes.
};

std::span<const Song> AllSongs();

float SecondsOf(const Song& song);

/// Takes a few tenths of a second. Timed-quest music loops without a seam; other songs fade out.
Synth::Wave Render(const Song& song);

}  // namespace Content
