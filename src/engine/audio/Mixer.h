// Adds the playing sounds together for the sound device.
#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Keeps no voices until it is opened.
class Mixer {
public:
    static constexpr int Frequency = 44100;

    /// Without a usable device it logs a warning and gives false, and the game stays silent.
    static bool OpenDevice();
    /// For a caller that takes the sound itself, through `Mix`.
    static void OpenWithoutDevice();
    static void Close();
    static bool IsOpen();
    /// Holds the device while the application is paused.
    static void SetPaused(bool paused);
    static void SetMasterVolume(float volume);

    /// A negative position is a delay. Gives the voice's number, which the others ignore once it has ended.
    static int Start(std::shared_ptr<const SoundData> data, double position, float volume, bool loop);
    static void Adjust(int voice, float volume, bool loop);
    static void Stop(int voice);

    /// Fills `output` with the next pairs of left and right samples. Runs on the device's thread.
    static void Mix(std::span<float> output);
};

}  // namespace Engine
