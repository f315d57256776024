/*
 * Plays all audio through sources on the manager's own game object: one for music, a fixed ring
 * for one-shot sounds and one per alias for loops. `Init` creates the first two and reads the
 * user's settings; `Initialize` fills the map from key to `AudioInfo` in which every playing
 * method looks up its sound. One-shots, loops and music all end in `Play`, which sets up a source
 * afresh. Counted loops and intervals run on delayed calls.
 */
#include "foundation/audio/AudioManager.h"

#include "config/ConfigManager.h"
#include "config/tables/AudioTables.h"
#include "data/DB.h"
#include "engine/audio/AudioSource.h"
#include "foundation/extend/TweenShortcuts.h"
#include "startup/assets/AssetRef.h"

AudioInfo::AudioInfo(Ref<AudioConfig> config) : _config(std::move(config)) {}

// The clip is kept after the first successful load. While there is none, each call tries again and
// may return null.
Ref<AudioClip> AudioInfo::GetClip() {
    // Mends a row without an asset failing its load, and with it the loading of every later row.
    if (!_clip && _config->Asset) _clip = _config->Asset->Load<AudioClip>();
    return _clip;
}

float AudioInfo::Volume() const {
    return _config->Volume;
}

void AudioInfo::Waiting() {
    // Without an interval the flag is never cleared, so the sound may overlap itself.
    if (_config->Interval == 0) return;
    _isReady = false;
    // Leaving a battle kills every tween, which must not silence the sound for good.
    const Action<> wake = BindWeak(this, [this] { _isReady = true; });
    TweenShortcuts::DelayCall(_config->Interval, wake)->OnKill(wake);
}

void AudioManager::Init() {
    GetGameObject()->AddComponent<AudioListener>();
    _asMusic = AddSource();
    for (int i = 0; i < nAudioPoolCount; ++i) _asSounds.Add(AddSource());
    IsMusicOn = DB::User->SettingMusic();
    IsSoundOn = DB::User->SettingSound();
}

void AudioManager::Initialize() {
    const Ref<AudioConfigTable> table = ConfigManager::GetConfig<AudioConfigTable>();
    for (const auto& [key, row] : table->Rows()) {
        // A known key keeps its `AudioInfo`, and so its loaded clip and running interval, when
        // this is called again.
        if (_audioInfos.ContainsKey(key)) continue;
        const auto info = New<AudioInfo>(row);
        // Other rows load their clip when first played.
        if (row->Load) info->GetClip();
        _audioInfos.Add(key, info);
    }
}

void AudioManager::PlaySound(const std::string& sKey, float delay) {
    const Ref<AudioInfo> info = _audioInfos.GetOrDefault(sKey);
    if (!IsSoundOn || !info || !info->IsReady()) return;
    // Starts at -1, so the first sound takes source 0; after source 4 comes (4 + 1) % 5 = 0 again.
    // The ring does not look for an idle source.
    _nCurPlayingIndex = (_nCurPlayingIndex + 1) % nAudioPoolCount;
    const Ref<AudioSource> source = _asSounds[_nCurPlayingIndex];
    source->Stop();
    Play(source, info, false, delay);
    // The interval counts from this call, not from the delayed start: with a delay of 2 and an
    // interval of 1 the sound is ready again before it is heard.
    info->Waiting();
}

void AudioManager::PlayMusic(const std::string& sKey) {
    if (sKey == _sKeyMusic) return;
    // Kept even while music is off, so that `SetMusicOn(true)` can start the track chosen
    // meanwhile.
    _sKeyMusic = sKey;
    StartMusic();
}

void AudioManager::StopMusic() {
    // Forgetting the key lets `PlayMusic` start the same track again, which it would otherwise
    // ignore.
    _sKeyMusic.clear();
    if (_asMusic->IsPlaying()) _asMusic->Stop();
}

void AudioManager::PauseMusic() {
    _asMusic->Pause();
    StopMusicVolume();
}

void AudioManager::ResumeMusic() {
    if (!_asMusic->IsPlaying()) {
        StartMusic();
        return;
    }
    _asMusic->UnPause();
    ResumeMusicVolume();
}

void AudioManager::StopMusicVolume() {
    _asMusic->SetVolume(0);
}

void AudioManager::ResumeMusicVolume() {
    const Ref<AudioInfo> info = _audioInfos.GetOrDefault(_sKeyMusic);
    // Without a row for the current key the volume is full.
    _asMusic->SetVolume(info ? info->Volume() : 1);
}

void AudioManager::SetMusicVolume(float percent) {
    // Calls compound: 0.5 twice leaves a quarter of the volume. `ResumeMusicVolume` returns to the
    // configured one.
    _asMusic->SetVolume(_asMusic->Volume() * percent);
}

void AudioManager::SetMusicOn(bool bOpen) {
    if (bOpen == IsMusicOn) return;
    // Must be set before `ResumeMusic`, since `StartMusic` plays only while it is true.
    IsMusicOn = bOpen;
    if (bOpen) {
        ResumeMusic();
    } else {
        PauseMusic();
    }
}

void AudioManager::PlaySoundLoop(const std::string& sKey, int loop, float delay,
                                 const std::optional<std::string>& sAlias) {
    const Ref<AudioInfo> info = _audioInfos.GetOrDefault(sKey);
    // Unlike `PlaySound`, loops neither heed nor start the sound's interval.
    if (!IsSoundOn || !info) return;
    const std::string alias = sAlias.value_or(sKey);
    const Ref<AudioSource> source = GetLoopAudioSource(alias);
    // Mends a replaced loop coming back with its pending next round, which would cut the new loop short.
    Tweens::Kill(source);
    PlayLoop(source, info, loop, delay, alias);
}

void AudioManager::PlaySoundLoop(const std::string& sKey, const std::optional<std::string>& sAlias) {
    PlaySoundLoop(sKey, EndlessLoop, 0, sAlias);
}

void AudioManager::StopSoundLoop(const std::string& sAlias) {
    const Ref<AudioSource> source = _asLoops.GetOrDefault(sAlias);
    if (!source) return;
    _asLoops.Remove(sAlias);
    source->Stop();
    // A counted loop may have its next round pending, which would play on the destroyed source.
    Tweens::Kill(source);
    Destroy(source);
}

void AudioManager::StopSoundAll() {
    for (const Ref<AudioSource>& source : _asSounds) source->Stop();
    // The loops keep their sources and aliases; only `StopSoundLoop` gives those up.
    for (const auto& loop : _asLoops) loop.Value->Stop();
}

Ref<AudioSource> AudioManager::GetLoopAudioSource(const std::string& key) {
    if (!_asLoops.GetOrDefault(key)) _asLoops.Set(key, AddSource());
    return _asLoops[key];
}

void AudioManager::Play(const Ref<AudioSource>& source, const Ref<AudioInfo>& info, bool loop, float delay) {
    source->SetClip(info->GetClip());
    source->SetLoop(loop);
    source->SetPosition(0);
    // Also undoes the mute that `PauseMusic` left on the music source.
    source->SetVolume(info->Volume());
    if (delay > 0) {
        source->PlayDelayed(delay);
    } else {
        source->Play();
    }
}

// Each counted round is a `Play` of its own that schedules the next with one round less. Three
// rounds of a 2-second clip with delay 1 start at 1, 3 and 5 seconds; the call at 7 seconds has
// `loop` 0 and removes the source. Later rounds do not check `IsSoundOn` again.
void AudioManager::PlayLoop(const Ref<AudioSource>& source, const Ref<AudioInfo>& info, int loop, float delay,
                            const std::string& sAlias) {
    if (loop == 0) {
        StopSoundLoop(sAlias);
        return;
    }
    Play(source, info, loop == EndlessLoop, delay);
    const Ref<AudioClip> clip = info->GetClip();
    // Mends an error for a sound whose clip is missing, which has no length to wait for.
    if (loop == EndlessLoop || !clip) return;
    const auto nextRound = [this, source, info, loop, sAlias] { PlayLoop(source, info, loop - 1, 0, sAlias); };
    TweenShortcuts::DelayCall(source, clip->Length() + delay, BindWeak(this, nextRound));
}

Ref<AudioSource> AudioManager::AddSource() {
    return GetGameObject()->AddComponent<AudioSource>();
}

void AudioManager::StartMusic() {
    const Ref<AudioInfo> info = _audioInfos.GetOrDefault(_sKeyMusic);
    // Music repeats until stopped or replaced.
    if (info && IsMusicOn) Play(_asMusic, info, true);
}
