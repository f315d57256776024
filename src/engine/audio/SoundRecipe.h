// Sounds and music written as notes for a few built-in instruments; see docs/sounds.md.
#pragma once

#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

struct Instrument;

class SoundRecipe {
public:
    static constexpr int Frequency = 44100;

    /// Throws `ContentError`.
    explicit SoundRecipe(const DataNode& recipe);

    /// In seconds.
    float Length() const { return static_cast<float>(_frames) / Frequency; }
    /// The same samples every time.
    SoundData Render() const;

private:
    struct Note {
        int Start;
        int Steps;
        /// In hertz.
        float Pitch;
        float EndPitch;
    };

    struct Track {
        const Instrument* Voice;
        float Volume;
        float StepSeconds;
        int Steps = 0;
        std::vector<Note> Notes;

        float Seconds() const { return static_cast<float>(Steps) * StepSeconds; }
    };

    static Track ReadTrack(const DataNode& node, float stepSeconds);
    static void ReadNotes(const DataNode& node, Track& track);
    static void RepeatToFill(Track& track, float seconds, const DataNode& place);
    static void Play(const Track& track, std::vector<float>& mix);
    void AddEcho(std::vector<float>& mix) const;

    std::vector<Track> _tracks;
    float _level = 0;
    float _echo = 0;
    int _frames = 0;
};

}  // namespace Engine
