// A sound in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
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
    explicit AudioClip(SoundData data);
    /// `make` runs when the samples are first needed, which without a sound device is never.
    AudioClip(float length, Callback<SoundData()> make) : _length(length), _make(std::move(make)) {}

    /// In seconds.
    float Length() const { return _length; }
    /// Shared with the mixer's thread.
    const std::shared_ptr<const SoundData>& Data();

private:
    float _length = 0;
    Callback<SoundData()> _make;
    std::shared_ptr<const SoundData> _data;
};

}  // namespace Engine
