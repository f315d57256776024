// Plays music, one-shot sounds and loops by their key in the audio table.
#pragma once

#include <optional>

#include "foundation/MonoSingleton.h"
#include "foundation/Prelude.h"

class AudioConfig;

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

/// One playable sound.
class AudioInfo : public Object {
public:
    explicit AudioInfo(Ref<AudioConfig> config);

    /// Loads the clip when it is not loaded.
    Ref<Engine::AudioClip> GetClip();
    float Volume() const;
    /// False while the sound waits out its interval.
    bool IsReady() const { return _isReady; }
    /// Starts the interval.
    void Waiting();

private:
    Ref<AudioConfig> _config;
    Ref<Engine::AudioClip> _clip;
    bool _isReady = true;
};

/// Unknown keys are ignored, and so is everything before `Initialize`.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    static constexpr int EndlessLoop = -1;

    /// Takes in the rows of the audio table that it does not know yet.
    void Initialize();

    /// Dropped while the sound is inside its interval. When all sources are busy, the oldest sound stops.
    void PlaySound(const std::string& sKey, float delay = 0);

    void PlayMusic(const std::string& sKey);
    void StopMusic();
    void PauseMusic();
    /// A paused track starts again from its beginning.
    void ResumeMusic();
    void StopMusicVolume();
    void ResumeMusicVolume();
    /// Multiplies the present volume.
    void SetMusicVolume(float percent);

    void SetMusicOn(bool bOpen);
    void SetSoundOn(bool bOpen) { IsSoundOn = bOpen; }

    /// Plays `loop` rounds on the alias's own source. An absent alias means the key; the empty one is an alias too.
    void PlaySoundLoop(const std::string& sKey, int loop, float delay = 0,
                       const std::optional<std::string>& sAlias = "");
    void PlaySoundLoop(const std::string& sKey, const std::optional<std::string>& sAlias = "");
    void StopSoundLoop(const std::string& sAlias);
    /// A counted loop still plays its next round.
    void StopSoundAll();
    Ref<Engine::AudioSource> GetLoopAudioSource(const std::string& key);

    static void Play(const Ref<Engine::AudioSource>& source, const Ref<AudioInfo>& info, bool loop = false,
                     float delay = 0);
    void PlayLoop(const Ref<Engine::AudioSource>& source, const Ref<AudioInfo>& info, int loop = EndlessLoop,
                  float delay = 0, const std::string& sAlias = "");

    bool IsMusicOn = true;
    bool IsSoundOn = true;

protected:
    void Init() override;

private:
    static constexpr int nAudioPoolCount = 5;

    Ref<Engine::AudioSource> AddSource();
    void StartMusic();

    Map<std::string, Ref<AudioInfo>> _audioInfos;
    std::string _sKeyMusic;
    int _nCurPlayingIndex = -1;
    List<Ref<Engine::AudioSource>> _asSounds;
    Map<std::string, Ref<Engine::AudioSource>> _asLoops;
    Ref<Engine::AudioSource> _asMusic;
};
