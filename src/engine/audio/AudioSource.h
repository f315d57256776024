// The components that play sounds and that hear them.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time, in unscaled time, and behaves the same with or without a sound device.
/// Disabling it stops the sound.
class AudioSource : public Component {
public:
    const Ref<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    float Volume() const { return _volume; }
    /// Kept between 0 and 1.
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    /// Seconds into the clip.
    float Position() const { return static_cast<float>(_position); }
    void SetPosition(float seconds);

    /// Goes on after a pause, starts over when playing, and otherwise starts at `Position`.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    /// True also during a delay; false while paused.
    bool IsPlaying() const { return _playback == Playback::Playing; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    enum class Playback { Stopped, Playing, Paused };

    void StartVoice();
    void AdjustVoice();
    void StopVoice();

    Ref<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    Playback _playback = Playback::Stopped;
    double _position = 0;
    double _delay = 0;
    /// The mixer's number for what this source started last.
    int _voice = 0;
};

/// Sounds are heard only while one of these is enabled.
class AudioListener : public Component {
public:
    /// Scales every sound.
    static float Volume() { return _masterVolume; }
    static void SetVolume(float volume);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline float _masterVolume = 1;
    static inline int _enabledCount = 0;
};

}  // namespace Engine
