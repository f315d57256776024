// The instruments that sound recipes play.
#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// A few sine waves and a band of noise around the note's pitch, each dying away at its own rate.
struct Instrument {
    struct Partial {
        /// Its pitch as a multiple of the note's.
        float Ratio = 1;
        float Level = 0;
        /// It falls to 1/e this many times a second.
        float Decay = 0;
    };

    std::string_view Name;
    /// Seconds to swell, and to fade after the note's end.
    float Attack;
    float Release;
    Partial Partials[5];
    Partial Noise;
    /// As a share of the pitch.
    float Vibrato = 0;

    /// Null for an unknown name.
    static const Instrument* Find(std::string_view name);

    /// One note with its release, sliding from one pitch to the other.
    std::vector<float> Play(float pitch, float endPitch, float seconds, int frequency) const;
};

}  // namespace Engine
