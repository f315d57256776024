// Sounds, music and loops by key.
#include "foundation/audio/AudioManager.h"

#include "config/tables/AudioTables.h"
#include "data/DB.h"
#include "data/models/User.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "foundation/widgets/PressFeedback.h"
#include "tests/support/Content.h"
#include "tests/support/Tables.h"

namespace {

// Checks which sounds play after requests by key, with a small table of clips and volumes in place
// of the game's. The fixture installs clips and table, initializes the player data and then wakes
// the manager, which takes its switches from that data. Most checks compare the names of the clips
// that are playing, listed in the order of the manager's audio sources. Steps of simulated time
// drive loops, intervals and music.
class AudioManagerTest : public ContentTest {
protected:
    AudioManagerTest() {
        const std::string recipe = "{step: 0.1, tracks: [{voice: blip, notes: C5 - -}]}";
        UseContent({{"audio/one.sound.yaml", recipe}, {"audio/two.sound.yaml", recipe}});
        // `UI_Open` uses the first clip, so it appears as "one" in the list of what plays. It is
        // the one entry with an interval.
        InstallTable<AudioConfigTable>({"Id=one Asset=audio/one Volume=0.5", "Id=two Asset=audio/two Volume=1",
                                        "Id=UI_Open Asset=audio/one Volume=1 Interval=1"});
        DB::Init();
        audio = AudioManager::Instance();
        audio->Initialize();
    }

    std::string Playing() const {
        std::string names;
        for (const auto& source : audio->GetComponents<AudioSource>()) {
            if (source->IsPlaying()) names += source->Clip()->Name() + " ";
        }
        return names;
    }
    // Silences earlier sounds first, so that a name in the list can come only from this request.
    // It therefore changes what is playing.
    bool Plays(const std::string& key) const {
        audio->StopSoundAll();
        audio->PlaySound(key);
        return !Playing().empty();
    }

    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, TheSixthSoundStopsTheFirst) {
    audio->PlaySound("one");
    for (int i = 0; i < 4; ++i) audio->PlaySound("two");
    EXPECT_EQ(Playing(), "one two two two two ");
    audio->PlaySound("two");
    // Five sounds may play at once. The sixth takes the place of the oldest, so "one" is gone.
    EXPECT_EQ(Playing(), "two two two two two ");
    EXPECT_FALSE(Plays("unknown"));
    audio->SetSoundOn(false);
    EXPECT_FALSE(Plays("one"));
}

TEST_F(AudioManagerTest, TheSwitchesComeFromThePlayersSettingsAndNoSoundWakesTheManagerEarly) {
    // The click and the popup below ask for sounds while no manager lives, and neither may create
    // one.
    audio->Dispose();
    Step();
    const auto button = GameObject::CreateUi("Button");
    button->AddComponent<Oxbow::UI::Button>();
    button->AddComponent<ButtonClickPlayAudio>();
    button->GetComponent<Oxbow::UI::Button>()->ClickSelf();
    GameObject::CreateUi("Popup")->AddComponent<PopupLayerContent>()->OnShown();
    EXPECT_FALSE(IsServiceLive<AudioManager>());

    // The setting is changed before the manager wakes, so its switch must come from the player's
    // data.
    DB::User->SetSettingMusic(false);
    const auto woken = AudioManager::Instance();
    EXPECT_FALSE(woken->IsMusicOn);
    EXPECT_TRUE(woken->IsSoundOn);
}

TEST_F(AudioManagerTest, AnIntervalEndsOnTimeOrWhenTweensAreKilled) {
    GameObject::CreateUi("Popup")->AddComponent<PopupLayerContent>()->OnShown();
    EXPECT_EQ(Playing(), "one ");
    StepSeconds(0.9f);
    // The sound itself was stopped, so it is the interval of one second that refuses the request
    // at 0.9. At 1.1 it plays and a new interval begins.
    EXPECT_FALSE(Plays("UI_Open"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Plays("UI_Open"));
    // The interval runs as a tween, so killing the tweens ends it at once and the next request is
    // heard.
    Tweens::KillAll();
    EXPECT_TRUE(Plays("UI_Open"));
}

TEST_F(AudioManagerTest, MusicRemembersItsKeyWhileOffAndStartsOver) {
    // The first audio source on the manager is the one that plays music.
    const auto music = audio->GetComponent<AudioSource>();
    audio->SetMusicOn(false);
    audio->PlayMusic("one");
    // Nothing sounds while music is off, but the key is kept and starts when the switch goes on.
    EXPECT_EQ(Playing(), "");
    audio->SetMusicOn(true);
    Step(5);
    // Asking for the music that already plays must not restart it, so the position stays above 0.
    // Switching off and on does restart it.
    audio->PlayMusic("one");
    EXPECT_GT(music->Position(), 0);
    audio->SetMusicOn(false);
    audio->SetMusicOn(true);
    EXPECT_EQ(music->Position(), 0);
    EXPECT_EQ(music->Volume(), 0.5f);
    StepSeconds(2);
    EXPECT_EQ(Playing(), "one ");
}

TEST_F(AudioManagerTest, ACountedLoopPlaysItsRoundsAndRemovesItsSource) {
    audio->PlaySoundLoop("one", 3, 0, "drum");
    const auto source = audio->GetLoopAudioSource("drum");
    int rounds = 0;
    // The reference turns false once the source is destroyed, which ends the loop. The frame limit
    // keeps the test finite if that never happens.
    for (int frame = 0; source && frame < 600; ++frame) {
        if (source->IsPlaying()) ++rounds;
        // Cuts each round short as soon as it is counted, so a round is seen in one frame and the
        // next can begin.
        audio->StopSoundAll();
        Step();
    }
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(source);
}

TEST_F(AudioManagerTest, ALoopReplacesTheOneOfItsAlias) {
    audio->PlaySoundLoop("one", 2);
    // Neither call names an alias, so both loops share one and the second replaces the first,
    // though that had rounds left.
    audio->PlaySoundLoop("two");
    StepSeconds(3);
    EXPECT_EQ(Playing(), "two ");
    audio->StopSoundLoop("");
    EXPECT_EQ(Playing(), "");
}

TEST_F(AudioManagerTest, APopupSoundsAgainWhenTheOneAboveCloses) {
    const auto layers = LayerManager::Instance();
    const auto stack = layers->CreateLayer(LayerId::Screen, New<Oxbow::UI::Layer::StackLayerController>())->Controller;
    for (const char* name : {"Below", "Top"}) {
        layers->LoadContent(LayerId::Screen, GameObject::CreateUi(name)->AddComponent<PopupLayerContent>());
    }
    // Waits out the interval of 1 that the opening popups started; otherwise the sound of the
    // lower one would be swallowed.
    StepSeconds(1.1f);
    audio->StopSoundAll();
    stack->CloseCurrent();
    EXPECT_EQ(Playing(), "one ");
}

}  // namespace
