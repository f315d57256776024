// The components that play sounds and that hear them.
#include "engine/audio/AudioSource.h"

#include "base/Math.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Time.h"

namespace Engine {

// Keeps the playback state and position of a source by the frame clock, and has the mixer play a
// voice alongside. Starting or seeking replaces the voice, while volume, mute and loop are passed
// on to the running one. The listeners share one count, which decides whether the mixer gets the
// master volume or zero.
void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    AdjustVoice();
}

void AudioSource::SetVolume(float volume) {
    _volume = Math::Clamp01(volume);
    AdjustVoice();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    AdjustVoice();
}

void AudioSource::SetPosition(float seconds) {
    // A NaN fails the comparison and gives 0, as a missing clip does.
    _position = _clip && seconds > 0 ? Math::Min(seconds, _clip->Length()) : 0;
    if (IsPlaying()) StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!_clip || !IsActiveAndEnabled()) return;
    if (IsPlaying()) _position = 0;
    _delay = seconds > 0 ? seconds : 0;
    _playback = Playback::Playing;
    StartVoice();
}

void AudioSource::Stop() {
    StopVoice();
    _playback = Playback::Stopped;
    _position = 0;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Position and remaining delay are kept, for `UnPause` to go on from.
    StopVoice();
    _playback = Playback::Paused;
}

void AudioSource::UnPause() {
    if (_playback == Playback::Paused) PlayDelayed(static_cast<float>(_delay));
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::Update() {
    if (!IsPlaying()) return;
    if (!_clip) return Stop();
    // With 0.02 s of delay left, a frame of 0.05 s moves the position by 0.03 s.
    const double waited = Math::Min(_delay, Time::UnscaledDeltaTime());
    _delay -= waited;
    _position += Time::UnscaledDeltaTime() - waited;

    const double length = _clip->Length();
    if (_position < length) return;
    if (_loop && length > 0) {
        // The voice wraps its own cursor, so it needs no restart.
        _position = std::fmod(_position, length);
        return;
    }
    // The device runs a little behind the frames, so the voice is left to end by itself.
    _playback = Playback::Stopped;
    _position = 0;
}

void AudioSource::StartVoice() {
    StopVoice();
    if (Mixer::IsOpen()) _voice = Mixer::Start(_clip->Data(), _position - _delay, _mute ? 0 : _volume, _loop);
}

void AudioSource::AdjustVoice() {
    if (IsPlaying()) Mixer::Adjust(_voice, _mute ? 0 : _volume, _loop);
}

void AudioSource::StopVoice() {
    // Voice numbers start at 1, so stopping 0 touches nothing.
    Mixer::Stop(std::exchange(_voice, 0));
}

void AudioListener::SetVolume(float volume) {
    _masterVolume = Math::Clamp01(volume);
    // With two listeners enabled, disabling one leaves the sound on.
    Mixer::SetMasterVolume(_enabledCount > 0 ? _masterVolume : 0);
}

void AudioListener::OnEnable() {
    ++_enabledCount;
    SetVolume(_masterVolume);
}

void AudioListener::OnDisable() {
    --_enabledCount;
    SetVolume(_masterVolume);
}

}  // namespace Engine
