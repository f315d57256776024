// Plays tutorials: lists of steps in JSON, each run by the method "Func" + its "type". See docs/tutorials.md.
#pragma once

#include "base/Json.h"
#include "foundation/Events.h"
#include "foundation/Singleton.h"
#include "meta/tutorials/TutorialsNodes.h"

namespace App::UI::Home {
class HomeNavigator;
}

namespace GameModule::Tutorials {

class TutorialsView;

class TutorialsManager : public Singleton<TutorialsManager>, public GlobalEventSender {
public:
    /// Runs once, when the running tutorial has closed.
    Action<> OnComplete;

    /// The registers that are alive, by name.
    static Map<std::string, Ref<TutorialsNodeRegister>>& DataHandlers();
    /// Whether it is done.
    static bool HasTutorial(const std::string& key);
    static void ClearData();

    /// Refuses a tutorial that is done or unknown, which clears `IsPlay`. An accepted one replaces the one that runs,
    /// and the earlier `OnComplete` waits for it to close. With `save`, it counts as done once it is played.
    Ref<TutorialsManager> Load(const std::string& key, bool save = false);
    /// Plays the loaded tutorial from its first step, also again; nothing while `IsPlay` is clear.
    void Play(bool canSkip = false);
    // A view that a restart destroyed is no tutorial to play: held as playing, its steps would drive dead screens.
    bool IsPlay() const { return Running() && !_refused; }
    /// Counts as done.
    void Skip();

    void NextStep();
    void GotoStep(int step);
    /// Puts the lifted control back, then goes on.
    void ClickNextStep();
    Json GetCurrentStepConfig() const;
    /// Puts the lifted control back.
    const Action<>& GetFunctionCallBack() const { return _funcNext; }
    void SetMaskTransparency(bool shown) const;

    // Steps that end at once.
    void FuncMask();
    void FuncSave();
    void FuncTargetOpt();
    void FuncStoreSwitchTargetEvent();
    void FuncSkipTriggerGift();
    void FuncHomeLevelMainNodeEvent();
    void FuncUnlockModule() { NextStep(); }
    void FuncGuideLogEvent();
    void FuncSetCreateTileItemHandle();
    void FuncSetCreateTileItemLayoutHandle();
    void FuncSetCustomSkillSelectHandle();
    void FuncSetGuardianCustomSkillSelectHandle();
    void FuncGameFightWaiting();
    void FuncCustomEnemies();
    void FuncCustomRefillStep();

    // Steps that go on, or close the tutorial.
    void FuncCheckChapterTutorialsCondition();
    void FuncCheckHeroLevelCondition();
    void FuncCheckChapterGuardianTutorialsCondition();

    // Steps that wait for a tap on the mask. So does any step whose target is missing.
    void FuncTarget();
    void FuncRectHollowTarget();
    void FuncShowTargetTile();
    void FuncShowEffectGuardianTile();

    // Steps that wait for a button.
    void FuncButton();
    void FuncButtonOtherTarget();
    void FuncChildIndexButton();
    void FuncGetItemChildButtonByIndex();
    void FuncGetHeroItem();
    void FuncGetHeroItemByIndex();

    // Steps that wait for something else.
    void FuncDelay();
    void FuncGoHomePanel();
    void FuncCheckHomePanel();
    void FuncGameLoadedEvent();
    void FuncMoveTile();
    void FuncDestroyTile();
    void FuncUnlockMove();
    /// A tap on the mask ends these too; the dialog, when it comes, then advances once more.
    void FuncDialogOpen();
    void FuncDialogClose();

private:
    static constexpr const char* __TutorialsKey = "Tutorials.";

    // Mends a refused load stopping the tutorial that runs, whose overlay no step could then advance or close.
    bool Running() const { return _isPlay && _view; }
    void SaveDone() const;
    void EndStep();
    void Close();
    Routine CloseAtEndOfFrame();
    void CloseNow();
    void ContinueIf(bool condition) { condition ? NextStep() : Close(); }

    /// Null when the step lacks it.
    Json Setting(const std::string& key) const;
    Ref<Transform> NodeOf(const std::string& key) const;
    void SetTarget(const Ref<Transform>& node);
    void ShowHint(float y) const;
    void ShowTiles(Vector2 first, Vector2 second) const;
    Vector2 TilePoint(const Json& index) const;
    void BlockMask() const;
    void WaitForButton(const Ref<Transform>& node);
    void AwaitButton();
    /// The mask takes taps until the button shows.
    Routine AwaitButtonOnceShown(Ref<Transform> node);
    /// Only some steps take the index -1 for the last child.
    void WaitForChildButton(const std::string& pathKey, bool isLastAtMinusOne);
    void WaitForHeroItem(const Ref<Transform>& item, const Ref<Transform>& wholeItem);
    void WaitForPanel();
    /// Advances each time the step's named dialog comes, until a moment after the first time, also once the step has
    /// ended.
    template <class DialogEvent>
    void AdvanceOnDialog();
    void Subscribe();
    void SubscribeBattleLoaded();

    bool _isPlay = false;
    /// The last `Load` was refused.
    bool _refused = false;
    bool _closing = false;
    std::string _tutorialKey;
    bool _needSave = false;
    JsonArray _config;
    int _curStep = -1;
    Ref<TutorialsView> _view;
    Ref<SaveHandler> _saveHandler = New<SaveHandler>();
    Action<> _funcNext;
    // What the present step waits for. The subscriptions stay, since a step ends while its event is being delivered.
    Action<> _funcButtonClickEvent;
    Action<Ref<App::UI::Home::HomeNavigator>> _funcHomeNavigatorSelected;
    /// Outlives its step, so that a later battle load advances whichever tutorial runs then.
    Action<> _funcGameLoadedEvent;
    /// Made at the first load, for the manager's life.
    Ref<EventSubscriber> _subscriber;
};

}  // namespace GameModule::Tutorials

using GameModule::Tutorials::TutorialsManager;
