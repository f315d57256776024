// A sound in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

/// 16-bit samples; the channels of one frame lie side by side.
struct SoundData {
    int Channels = 1;
    int Frequency = 44100;
    std::vector<std::int16_t> Samples;

    int Frames() const { return static_cast<int>(Samples.size()) / Channels; }

    /// Reads 16-bit PCM in one or two channels. Throws `FormatError`.
    static SoundData FromWav(std::string_view bytes);
    std::string ToWav() const;
};

class AudioClip : public Asset {
public:
    AudioClip() : AudioClip(SoundData()) {}
    explicit AudioClip(SoundData data) : _data(std::make_shared<const SoundData>(std::move(data))) {}

    /// In seconds.
    float Length() const { return static_cast<float>(_data->Frames()) / static_cast<float>(_data->Frequency); }
    int Channels() const { return _data->Channels; }
    int Frequency() const { return _data->Frequency; }

private:
    friend class AudioSource;

    /// Shared with the mixer's thread.
    std::shared_ptr<const SoundData> _data;
};

}  // namespace Engine
