// Sources, the mixer, WAV data and recipes.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundRecipe.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

// Follows sound from two sides: the source's own clock, moved on by stepping frames, and the
// mixer's output, read as numbers. The fixture gives one source a clip of constant level, so the
// last sample heard shows directly whether it plays and how loud. Mixer tests open the mixer
// without a device first, and the destructor closes it. The free-standing tests cover WAV data and
// written recipes.
class Audio : public EngineTest {
protected:
    // One channel of 100 samples at 100 per second lasts one second. 16384 is half of 32768, so
    // the clip is heard as 0.5 at full volume.
    Audio() { Source->SetClip(New<AudioClip>(SoundData{1, 100, std::vector<std::int16_t>(100, 16384)})); }
    ~Audio() override { Mixer::Close(); }

    /// The last sample of the next stretch of output.
    static float Hear(float seconds) {
        // Two floats per frame, for left and right. The stretch must hold at least one frame, or
        // there is no last sample to return.
        std::vector<float> output(static_cast<std::size_t>(seconds * Mixer::Frequency) * 2);
        Mixer::Mix(output);
        return output.back();
    }

    // Declared before Source, whose initializer uses it; members are built in this order.
    const Ref<GameObject> Owner = GameObject::Create("Audio");
    const Ref<AudioSource> Source = Owner->AddComponent<AudioSource>();
};

DataNode Recipe(const std::string& voice, const std::string& notes) {
    const DataNode place;
    DataNode track = DataNode::Empty(DataNode::Form::Map, place);
    track.Set("voice", DataNode::Scalar(voice, place));
    track.Set("notes", DataNode::Scalar(notes, place));
    DataNode recipe = DataNode::Empty(DataNode::Form::Map, place);
    // Set hands back the stored list, so the track is added inside the recipe and not to a copy.
    recipe.Set("tracks", DataNode::Empty(DataNode::Form::List, place)).Items.push_back(track);
    return recipe;
}

TEST_F(Audio, ASourceKeepsTimeWithoutADevice) {
    Source->PlayDelayed(0.5f);
    StepSeconds(1);
    EXPECT_TRUE(Source->IsPlaying());
    Source->Pause();
    EXPECT_FALSE(Source->IsPlaying());
    StepSeconds(2);
    // Half of the stepped second went to the delay, and the two paused seconds count for nothing.
    // The 0.6 seconds that follow carry the clip past its end at 1.
    EXPECT_NEAR(Source->Position(), 0.5f, 0.02f);
    Source->UnPause();
    StepSeconds(0.6f);
    EXPECT_FALSE(Source->IsPlaying());

    Source->SetLoop(true);
    Source->Play();
    StepSeconds(2.5f);
    EXPECT_TRUE(Source->IsPlaying());
    Owner->SetActive(false);
    EXPECT_FALSE(Source->IsPlaying());
}

TEST_F(Audio, TheMixerFollowsTheSourceAndTheListener) {
    Mixer::OpenWithoutDevice();
    Source->SetLoop(true);
    Source->Play();
    // Without a listener the output is silent, even while the source plays.
    EXPECT_EQ(Hear(0.1f), 0);
    Owner->AddComponent<AudioListener>();
    // Longer than the clip, so a sound here also proves the loop.
    EXPECT_FLOAT_EQ(Hear(1.5f), 0.5f);
    Source->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Hear(0.1f), 0.25f);
    Source->PlayDelayed(0.2f);
    // 0.1 seconds lie within the delay of 0.2; the next stretch ends at 0.3, past it, and volume
    // 0.5 gives 0.25 again.
    EXPECT_EQ(Hear(0.1f), 0);
    EXPECT_FLOAT_EQ(Hear(0.2f), 0.25f);
    Destroy(Source);
    // The destruction is given a step to take effect before the mixer is heard again.
    Step();
    EXPECT_EQ(Hear(0.1f), 0);
}

TEST(SoundData, ReadsItsOwnWavAndRefusesEveryCut) {
    const SoundData sound{2, 8000, {1, -2, 3, -4}};
    const std::string wav = sound.ToWav();
    EXPECT_EQ(SoundData::FromWav(wav).Samples, sound.Samples);
    // Four samples in two channels make two frames.
    EXPECT_EQ(SoundData::FromWav(wav).Frames(), 2);
    // Tries each beginning of the data, from nothing to one byte short of the whole.
    for (std::size_t size = 0; size < wav.size(); ++size)
        EXPECT_THROW(SoundData::FromWav(wav.substr(0, size)), FormatError) << size;
}

TEST(SoundRecipe, PlaysTheWrittenPitchAndEndsInSilence) {
    const SoundRecipe recipe(Recipe("bass", ". A4 - - | - - - -"));
    const std::vector<std::int16_t> samples = recipe.Render().Samples;
    EXPECT_NEAR(samples.size(), recipe.Length() * SoundRecipe::Frequency, 1);
    int waves = 0;
    // Counts rises from below zero to zero or above over 0.6 seconds. At 440 Hz, the usual A4, 220
    // waves fill half a second; the rest before the note takes up the remainder.
    for (int at = 1; at < SoundRecipe::Frequency * 6 / 10; ++at) waves += samples[at - 1] < 0 && samples[at] >= 0;
    EXPECT_NEAR(waves, 220, 1);
    EXPECT_NEAR(samples.back(), 0, 2);

    EXPECT_THROW(SoundRecipe(Recipe("kazoo", "A4")), ContentError);
    for (const char* bad : {"H4", "A", "A4+", "Ax4", ". -"})
        EXPECT_THROW(SoundRecipe(Recipe("bass", bad)), ContentError) << bad;
}

}  // namespace
