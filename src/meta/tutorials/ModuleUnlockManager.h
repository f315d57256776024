// Presents the parts of the game as they open, one at a time: a tutorial, a popup and another tutorial.
#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Events.h"
#include "foundation/MonoSingleton.h"
#include "foundation/layers/PopupLayerContent.h"
#include "ui/common/WidgetParts.h"

class ModuleUnlockedConfig;

namespace App::ModuleUnlocked {

/// A name is the id of the module's row, and the key of its record.
enum class ModuleUnlockEnum {
    SevenDays,
    GrowthFund,
    NovicePack,
    ChapterGift,
    Tutorial_Chapter1,
    Tutorial_HeroLevelUp,
    Tutorial_DrawCard,
    PatrolRevenue,
    DailyChallenge,
    ActivityLevel,
    LostTemple,
    MainLevelWipe,
    TravelingMerchant,
    ChapterFund,
    ElementTalent,
    GuardianSystem,
    LordSystem,
    PVPArena,
    TacticalOrder,
    InternalWorld,
    GlobalTalent,
    GuildSystem,
    BattlePower,
    Treasure,
};

/// Serves all modules of one sequence.
class ModuleUnlockedLayer : public PopupLayerContent {
public:
    Action<> OnCloseAction;

    /// Records the module as unlocked.
    void Initialize(const Ref<ModuleUnlockedConfig>& config);
    /// Only hides the popup.
    void CloseAction();

private:
    Ref<Text> _textDesc;
    Ref<Transform> _content;
    Ref<Animator> _animator;
    Ref<GameObject> _unlockObj;
};

class ModuleUnlockManager : public MonoSingleton<ModuleUnlockManager>, public GlobalEventSender {
public:
    /// `Unlock` then only queues, until the next `Play`.
    bool Pause() const { return _pause; }
    void SetPause(bool pause) { _pause = pause; }
    /// Asks the home screen to offer no gift after this sequence.
    bool SkipTriggerGift() const { return _skipTriggerGift; }
    void SetSkipTriggerGift(bool skip) { _skipTriggerGift = skip; }
    /// Runs when a sequence ends, with whether it presented anything.
    Action<bool> onFinish;

    /// True while the module has yet to be presented; false once it is unlocked, or when it has no row (an error).
    bool Unlock(ModuleUnlockEnum key);
    void Play();
    bool Playing() const { return _playing; }
    bool HasUnlock() const { return _playing || !_queue.IsEmpty(); }
    /// Forgets the sequence, but not the modules that wait for another. A module about to begin then finds nothing,
    /// and the sequence ends with `onFinish`.
    void CleanAll();

    void NextUnlock() { StartRoutine(BeginModule()); }
    void NextAction();
    void Tutorial(const std::string& key);
    void UnlockLayer(const Ref<ModuleUnlockedConfig>& config);

private:
    Routine BeginModule();

    bool _pause = false;
    bool _skipTriggerGift = false;

    /// The first is being presented.
    List<Ref<ModuleUnlockedConfig>> _queue;
    List<Action<>> _actions;
    List<Ref<ModuleUnlockedConfig>> _waitConfigs;
    Ref<ModuleUnlockedLayer> _layerContent;
    bool _playing = false;
    bool _passUnlock = false;
};

}  // namespace App::ModuleUnlocked

using App::ModuleUnlocked::ModuleUnlockedLayer;
using App::ModuleUnlocked::ModuleUnlockEnum;
using App::ModuleUnlocked::ModuleUnlockManager;
