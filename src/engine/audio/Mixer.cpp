// Adds the playing sounds together for the sound device.
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>

#include "base/Math.h"
#include "engine/host/Log.h"

namespace Engine {

namespace {

// Holds the list of playing voices and sums them into stereo float samples. The game's calls add
// voices or change their targets under a lock, and `Mix` takes the same lock to advance them, on
// the device's thread when there is a device. A stopped voice is first faded out and then removed
// by `Mix`. The sum is scaled by the master volume and limited at the end.
constexpr int OutputChannels = 2;
constexpr int BufferFrames = 1024;
constexpr float FullScale = 32768;
/// A change of volume takes about 5 ms, since a sudden one clicks.
constexpr float GainStep = 200.0f / Mixer::Frequency;
/// Above this level the sum is bent towards 1 instead of being clipped.
constexpr float Knee = 0.8f;

struct Voice {
    int Number;
    std::shared_ptr<const SoundData> Data;
    /// In frames of the data.
    double Cursor;
    float Volume;
    // Follows `Volume` by `GainStep` for each output frame, so going from 0 to 1 takes about 221
    // frames.
    float Gain;
    bool Loop;
    bool Stopping = false;

    // A stopped voice lives on until its gain has reached 0.
    bool HasEnded() const { return (Stopping && Gain == 0) || (!Loop && Cursor >= Data->Frames()); }

    float SampleAt(int frame, int channel) const {
        // Interpolation asks for one frame past the last. A loop blends into its first frame
        // there, any other sound into silence.
        if (frame >= Data->Frames()) {
            if (!Loop) return 0;
            frame = 0;
        }
        // The remainder sends the one channel of mono data to both sides.
        return Data->Samples[frame * Data->Channels + channel % Data->Channels] / FullScale;
    }

    void AddTo(std::span<float> output) {
        // Data at 22050 Hz moves half a frame for each output frame.
        const double step = static_cast<double>(Data->Frequency) / Mixer::Frequency;
        for (std::size_t at = 0; at + 1 < output.size() && !HasEnded(); at += OutputChannels, Cursor += step) {
            // Comes before the check for a delay, so a voice stopped while still waiting fades and
            // ends without sitting out the delay.
            Gain = Math::MoveTowards(Gain, Stopping ? 0 : Volume, GainStep);
            if (Cursor < 0) continue;
            // Reached by looping voices alone, since `HasEnded` stops the others. `Start` refuses
            // empty data, so the divisor is not 0.
            if (Cursor >= Data->Frames()) Cursor = std::fmod(Cursor, Data->Frames());
            const int frame = static_cast<int>(Cursor);
            const auto between = static_cast<float>(Cursor - frame);
            for (int channel = 0; channel < OutputChannels; ++channel) {
                output[at + channel] +=
                    Gain * Math::LerpUnclamped(SampleAt(frame, channel), SampleAt(frame + 1, channel), between);
            }
        }
    }
};

struct MixerState {
    std::mutex Lock;
    std::vector<Voice> Voices;
    float MasterVolume = 0;
    int LastNumber = 0;
    bool IsOpen = false;
    SDL_AudioDeviceID Device = 0;
};

/// Never freed: the device's thread may outlive the statics.
MixerState& State() {
    static auto* state = new MixerState;
    return *state;
}

// The curve leaves the knee without a corner and stays within 1: a sample of 1.0 has an excess of
// 0.2 and becomes 0.8 + 0.2 * tanh(1), about 0.95.
float Limit(float sample) {
    const float excess = Math::Abs(sample) - Knee;
    return excess <= 0 ? sample : Math::Sign(sample) * (Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)));
}

void FillDeviceBuffer(void*, Uint8* bytes, int count) {
    // `count` is in bytes: 8192 of them are 2048 floats, or 1024 stereo frames.
    Mixer::Mix({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

void IgnoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, the Linux sound library writes each device that it fails to find to the console. Why no
/// device opened reaches our own log all the same, in one line.
void QuietSoundLibrary() {
    // Kept loaded, so that the audio driver finds this same library, with the quiet handler in place.
    static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!library) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(&IgnoreSoundLibraryError);
    }
}

}  // namespace

bool Mixer::OpenDevice() {
    Close();
    SDL_AudioSpec wanted{.freq = Frequency,
                         .format = AUDIO_F32SYS,
                         .channels = OutputChannels,
                         .samples = BufferFrames,
                         .callback = FillDeviceBuffer};
    // Has to come before the audio subsystem starts, which is when devices are first looked for.
    QuietSoundLibrary();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No deviation from `wanted` is allowed, so SDL converts for the hardware and the callback can
    // rely on stereo floats.
    if (started) State().Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (State().Device == 0) {
        Log::Warning("No sound device opened, so the game plays silently: {0}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    State().IsOpen = true;
    // SDL opens a device paused.
    SetPaused(false);
    return true;
}

void Mixer::OpenWithoutDevice() {
    Close();
    State().IsOpen = true;
}

void Mixer::Close() {
    if (State().Device != 0) {
        // The device goes first, so its callback no longer runs when the voices are cleared.
        SDL_CloseAudioDevice(std::exchange(State().Device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    State().IsOpen = false;
    State().Voices.clear();
}

bool Mixer::IsOpen() {
    return State().IsOpen;
}

void Mixer::SetPaused(bool paused) {
    if (State().Device != 0) SDL_PauseAudioDevice(State().Device, paused);
}

void Mixer::SetMasterVolume(float volume) {
    const std::lock_guard lock(State().Lock);
    State().MasterVolume = volume;
}

int Mixer::Start(std::shared_ptr<const SoundData> data, double position, float volume, bool loop) {
    if (!State().IsOpen || data->Frames() == 0) return 0;
    const std::lock_guard lock(State().Lock);
    // A position of -0.5 s in data at 44100 Hz gives -22050, which `AddTo` counts up to 0 in
    // silence.
    const double cursor = position * data->Frequency;
    // A sound that starts in its middle swells from 0 to avoid a click; one that starts at its
    // beginning or after a delay has its full volume at once.
    State().Voices.push_back({++State().LastNumber, std::move(data), cursor, volume, cursor > 0 ? 0 : volume, loop});
    return State().LastNumber;
}

void Mixer::Adjust(int number, float volume, bool loop) {
    const std::lock_guard lock(State().Lock);
    for (Voice& voice : State().Voices) {
        if (voice.Number != number) continue;
        voice.Volume = volume;
        voice.Loop = loop;
    }
}

void Mixer::Stop(int number) {
    const std::lock_guard lock(State().Lock);
    // This just marks the voice, and a later `Adjust` cannot revive it, because its gain now heads
    // for 0.
    for (Voice& voice : State().Voices) voice.Stopping |= voice.Number == number;
}

void Mixer::Mix(std::span<float> output) {
    // Voices add to what is there, so the buffer must start out silent.
    std::fill(output.begin(), output.end(), 0.0f);
    MixerState& state = State();
    const std::lock_guard lock(state.Lock);
    for (Voice& voice : state.Voices) voice.AddTo(output);
    std::erase_if(state.Voices, [](const Voice& voice) { return voice.HasEnded(); });
    for (float& sample : output) sample = Limit(sample * state.MasterVolume);
}

}  // namespace Engine
