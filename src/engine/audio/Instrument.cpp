// The instruments that sound recipes play.
#include "engine/audio/Instrument.h"

#include "base/Math.h"
#include "base/Random.h"

namespace Engine {

using namespace Base;

namespace {

// Synthesizes single notes from a table of instruments. `Play` first works out the pitch of each
// sample, then adds the sine partials and a band of filtered noise that follow this line, and last
// shapes the sum with attack and release. Pitches are handled as radians a sample, so 440 Hz at a
// rate of 44100 is about 0.063.
constexpr float Turn = 2 * Math::Pi;
constexpr float VibratoHertz = 5.5f;
constexpr float NoiseDamping = 1.1f;
/// In radians a sample. Beyond it the noise filter is unstable.
constexpr float HighestNoisePitch = 1.0f;
/// Higher partials would fold back as false notes.
constexpr float HighestPartial = 0.9f * Math::Pi;
constexpr float Inaudible = 1e-4f;

// clang-format off
constexpr Instrument Instruments[] = {
    {"marimba", 0.002f, 0.25f, {{1, 1, 7}, {4, 0.3f, 28}, {9.2f, 0.06f, 60}}},
    {"bell",    0.002f, 0.70f, {{1, 1, 4}, {2, 0.35f, 6}, {3.01f, 0.15f, 9}, {5.4f, 0.08f, 16}}},
    {"metal",   0.001f, 0.20f, {{1, 1, 14}, {1.47f, 0.7f, 18}, {2.09f, 0.5f, 22}, {2.83f, 0.3f, 30}}, {2, 0.8f, 70}},
    {"pluck",   0.003f, 0.18f, {{1, 1, 4}, {2, 0.5f, 7}, {3, 0.3f, 11}, {4, 0.15f, 16}, {5, 0.08f, 22}}},
    {"flute",   0.035f, 0.12f, {{1, 1, 0.4f}, {2, 0.2f, 0.8f}, {3, 0.07f, 1}}, {2, 0.08f, 12}, 0.004f},
    {"brass",   0.022f, 0.10f, {{1, 1, 0.5f}, {2, 0.7f, 0.8f}, {3, 0.5f, 1.2f}, {4, 0.3f, 2}, {5, 0.18f, 3}}, {}, 0.003f},
    {"pad",     0.250f, 0.45f, {{0.998f, 0.6f, 0.2f}, {1.002f, 0.4f, 0.2f}, {2.003f, 0.2f, 0.4f}}},
    {"bass",    0.006f, 0.07f, {{1, 1, 2}, {2, 0.5f, 4}, {3, 0.2f, 7}}},
    {"blip",    0.003f, 0.05f, {{1, 1, 12}, {2, 0.12f, 25}}},
    {"drum",    0.001f, 0.08f, {{1, 1, 13}, {1.6f, 0.25f, 30}}, {8, 0.5f, 90}},
    {"tick",    0.001f, 0.03f, {}, {1, 2, 45}},
    {"burst",   0.002f, 0.15f, {}, {1, 3, 7}},
    {"wind",    0.060f, 0.10f, {}, {1, 2, 2}},
};
// clang-format on

/// The pitch of each sample, in radians a sample.
std::vector<float> PitchLine(const Instrument& voice, float pitch, float endPitch, float seconds, float rate) {
    std::vector<float> line(static_cast<std::size_t>((seconds + voice.Release) * rate));
    // The factor for one sample, so the slide is even in musical intervals. From 440 to 880 Hz in
    // one second at 44100 it is 2^(1/44100), so close to 1 that it is kept in double precision.
    // The pitches and `seconds` must be above zero.
    const double slide = std::pow(static_cast<double>(endPitch / pitch), 1.0 / (seconds * rate));
    double current = Turn * pitch / rate;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const float time = static_cast<float>(at) / rate;
        const float waver = voice.Vibrato > 0 ? voice.Vibrato * Math::Sin(Turn * VibratoHertz * time) : 0;
        line[at] = static_cast<float>(current) * (1 + waver);
        // The release stays at the end pitch.
        if (time < seconds) current *= slide;
    }
    return line;
}

/// `wave` takes the partial's pitch and gives its next sample.
template <class Wave>
void AddPartial(std::vector<float>& samples, const std::vector<float>& line, Instrument::Partial partial, float rate,
                Wave wave) {
    const float fade = std::exp(-partial.Decay / rate);
    float level = partial.Level;
    // Ends early once the partial has died away. The unused places of an instrument's table have
    // level 0 and are skipped at once.
    for (std::size_t at = 0; at < samples.size() && level > Inaudible; ++at, level *= fade) {
        samples[at] += level * wave(line[at] * partial.Ratio);
    }
}

}  // namespace

const Instrument* Instrument::Find(std::string_view name) {
    // The result points into the constant table, so nobody has to free it.
    const Instrument* found = std::ranges::find(Instruments, name, &Instrument::Name);
    return found == std::end(Instruments) ? nullptr : found;
}

std::vector<float> Instrument::Play(float pitch, float endPitch, float seconds, int frequency) const {
    const auto rate = static_cast<float>(frequency);
    const std::vector<float> line = PitchLine(*this, pitch, endPitch, seconds, rate);
    std::vector<float> samples(line.size());

    for (const Partial& partial : Partials) {
        // Each partial gets a wave of its own, with a phase that starts at 0.
        AddPartial(samples, line, partial, rate, [phase = 0.0f](float step) mutable {
            if (step > HighestPartial) return 0.0f;
            // Taking off a full turn keeps the phase small, where a float is still precise.
            phase += phase > Turn ? step - Turn : step;
            return Math::Sin(phase);
        });
    }
    // Generator and filter start afresh for each note, so nothing carries over from the one
    // before.
    AddPartial(samples, line, Noise, rate, [random = RandomGenerator(1), low = 0.0f, band = 0.0f](float step) mutable {
        step = Math::Min(step, HighestNoisePitch);
        // `low` and `band` are the filter's memory. `low` has to move first, since the new `band`
        // is computed from it.
        low += step * band;
        band += step * (static_cast<float>(random.NextDouble()) * 2 - 1 - low - NoiseDamping * band);
        // A narrower band lets less through; this evens out low and high notes.
        return band * 0.5f / Math::Sqrt(step);
    });

    for (std::size_t at = 0; at < samples.size(); ++at) {
        const float time = static_cast<float>(at) / rate;
        // The tail is squared below: halfway through the release it is 0.5 and the gain 0.25. A
        // note shorter than its attack begins to fade before it has fully swelled.
        const float tail = time > seconds ? 1 - (time - seconds) / Release : 1;
        samples[at] *= (time < Attack ? time / Attack : 1) * tail * tail;
    }
    return samples;
}

}  // namespace Engine
