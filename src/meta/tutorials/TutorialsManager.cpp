// Loading, stepping and closing, and what the steps share.
#include "meta/tutorials/TutorialsManager.h"

#include "config/ConfigManager.h"
#include "config/tables/GuidanceTables.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/TypeOf.h"
#include "engine/tween/Tweens.h"
#include "foundation/Static.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "meta/tutorials/TutorialsView.h"
#include "startup/assets/AssetRef.h"

namespace GameModule::Tutorials {

using namespace App;

using UI::SetShown;

namespace {

constexpr float MaskFadeSeconds = 0.2f;

// A missing key reads as 0, so a step can leave out its offsets.
float Number(const Json& object, const std::string& key) {
    return object.ContainsKey(key) ? object[key].AsFloat() : 0;
}

// Only a JSON boolean counts: 1 or "true" reads as false.
bool IsTrue(const Json& object, const std::string& key) {
    return object.ContainsKey(key) && object[key].IsBool() && object[key].AsBool();
}

}  // namespace

Map<std::string, Ref<TutorialsNodeRegister>>& TutorialsManager::DataHandlers() {
    static Oxbow::Static<Map<std::string, Ref<TutorialsNodeRegister>>> registers;
    return *registers;
}

bool TutorialsManager::HasTutorial(const std::string& key) {
    return PlayerPrefsOperator::GetBool(__TutorialsKey + key);
}

void TutorialsManager::ClearData() {
    for (const auto& key : ConfigManager::GetConfig<TutorialsConfigTable>()->Rows().Keys())
        PlayerPrefsOperator::DelKey(__TutorialsKey + key);
}

void TutorialsManager::SaveDone() const {
    PlayerPrefsOperator::SetBool(__TutorialsKey + _tutorialKey, true);
}

Ref<TutorialsManager> TutorialsManager::Load(const std::string& key, bool save) {
    const auto row = ConfigManager::GetConfig<TutorialsConfigTable>()->Rows().GetOrDefault(key);
    // Set before the early return, so a `Play` chained to a refused load does nothing, while the
    // tutorial that runs keeps its own state.
    _refused = HasTutorial(key) || !row;
    if (_refused) return this;

    // The one that runs is replaced; its completion callback stays, for when this one closes.
    _isPlay = _closing = false;
    _config = Json::Parse(row->Asset->Load<TextAsset>()->Text()).AsArray();
    _view = LayerManager::Instance()->LoadContent<TutorialsView>(LayerId::Tutorial, "ui/tutorials/TutorialsView");
    _view->maskButton->AddClick(BindWeak(this, &TutorialsManager::ClickNextStep));
    _isPlay = true;
    _tutorialKey = key;
    _needSave = save;
    if (!_subscriber) Subscribe();
    return this;
}

void TutorialsManager::Play(bool canSkip) {
    if (!IsPlay()) return;
    // Marked before the first step, so a tutorial broken off midway still counts as done.
    if (_needSave) SaveDone();
    _curStep = -1;
    _view->Initialize(canSkip);
    NextStep();
}

void TutorialsManager::Skip() {
    if (!Running()) return;
    // One past the last step leads straight to `Close`, which waits for the end of the frame.
    // `SaveDone` therefore runs before `OnComplete` can load another tutorial and change
    // `_tutorialKey`.
    GotoStep(_config.Count());
    SaveDone();
}

void TutorialsManager::NextStep() {
    // Ignored while closing: it would start a second close, which would shut the tutorial that `OnComplete` began.
    if (Running() && !_closing) GotoStep(_curStep + 1);
}

void TutorialsManager::GotoStep(int step) {
    // Set first, since the step's method reads its settings through `_curStep`. With three steps,
    // going on from step 2 gives 3, which closes.
    _curStep = step;
    if (step >= _config.Count()) return Close();
    // Has to come before the step's method, whose new callbacks it would otherwise wipe.
    EndStep();
    _view->maskImage->SetShowRect(0, 0, 0, 0);
    _view->maskButton->SetInteractable(true);
    _view->ShowBoardInput(false);
    _view->UpdateStep(step);
    // A "type" of "Target" runs `FuncTarget`. A type without a method does nothing, and since the
    // mask takes taps by now, a tap still leads on.
    if (const auto* handler = TypeOf<TutorialsManager>().FindMethod("Func" + Setting("type").ToString(), 0))
        handler->Invoke(ValueRef::Of(*this));
}

void TutorialsManager::ClickNextStep() {
    // Has to run before `NextStep`: `EndStep` drops `_funcNext` without calling it, and the lifted
    // control would stay in the tutorial's view.
    _funcNext.InvokeSafe();
    NextStep();
}

void TutorialsManager::EndStep() {
    _funcNext = nullptr;
    _funcButtonClickEvent = nullptr;
    _funcHomeNavigatorSelected = nullptr;
    if (!_view) return;
    SetShown(_view->hintBg, false);
    _view->StopFinger();
}

void TutorialsManager::Close() {
    EndStep();
    // One close at a time: a second one, at the end of this frame, would shut the tutorial that `OnComplete` began.
    if (!std::exchange(_closing, true)) _view->StartRoutine(CloseAtEndOfFrame());
}

Routine TutorialsManager::CloseAtEndOfFrame() {
    const auto view = _view;
    co_yield Wait::EndOfFrame();
    // A tutorial loaded during the closing frame has a view of its own: closing it would end it as it began.
    if (view == _view) CloseNow();
}

void TutorialsManager::CloseNow() {
    EndStep();
    // The state is reset before `OnComplete` runs, since that callback may load the next tutorial,
    // which a later reset would stop.
    _isPlay = _closing = false;
    if (const auto view = std::exchange(_view, nullptr)) view->Close();
    // Emptied before the call, so that a callback set from inside it, for the next tutorial, is
    // kept.
    std::exchange(OnComplete, nullptr).InvokeSafe();
}

Json TutorialsManager::GetCurrentStepConfig() const {
    return _config[_curStep];
}

Json TutorialsManager::Setting(const std::string& key) const {
    const Json* value = _config[_curStep].Find(key);
    return value ? *value : Json();
}

// Reads a pair, screen first: ["Home", "play"] asks the register "Home" for its node "play". Null
// if the setting is no array or no such register is alive.
Ref<Transform> TutorialsManager::NodeOf(const std::string& key) const {
    const Json name = Setting(key);
    const auto screen = name.IsArray() ? DataHandlers().GetOrDefault(name[0].AsString()) : nullptr;
    return screen ? screen->GetNode(name[1].AsString()) : nullptr;
}

void TutorialsManager::SetMaskTransparency(bool shown) const {
    const float alpha = shown ? _view->maskAlpha : 0;
    if (_view->maskImage->Alpha() != alpha) Tweens::Fade(_view->maskImage, alpha, MaskFadeSeconds);
}

void TutorialsManager::BlockMask() const {
    _view->maskButton->SetInteractable(false);
}

void TutorialsManager::SetTarget(const Ref<Transform>& node) {
    // Lifts the node into `content` at once, so the `LocalPosition` read further down is already
    // in the space that the finger is placed in.
    _saveHandler->Add(New<SaveTransform>(node, _view->content));
    _funcNext = BindWeak(this, [this] {
        _saveHandler->Dispose();
        if (_view) SetShown(_view->hintBg, false);
    });
    ShowHint(_view->GetTransform()->InverseTransformPoint(node->Position()).y);

    const Json finger = Setting("finger");
    if (finger.IsNull() || !finger.ContainsKey("play")) return;
    const Vector2 point = Vector2(node->LocalPosition()) + Vector2{Number(finger, "offx"), Number(finger, "offy")};
    const auto show = [view = _view, key = finger["play"].AsString(), point] { view->PlayLoop(key, point); };
    if (!finger.ContainsKey("delay")) return show();
    // Tied to the view, so that `StopFinger` cancels a finger that is still waiting when its step
    // ends.
    Tweens::Delay(Number(finger, "delay"), show)->SetTarget(_view);
}

void TutorialsManager::ShowHint(float y) const {
    const Json hint = Setting("hint");
    if (hint.IsNull()) return;
    SetShown(_view->hintBg, true);
    LanguageExtendRichText::SetLang(_view->hintText, hint["text"].AsString());
    // The hint and the tap text are each offset from the target's height, not from one another:
    // with `y` 120 and "offy" -80 the hint sits at 40.
    _view->hintBg->GetTransform()->SetLocalPosition({0, y + Number(hint, "offy"), 0});
    _view->hintBg->SetColor({1, 1, 1, IsTrue(hint, "showBg") ? 1.0f : 0.0f});
    SetShown(_view->anyRegionText, IsTrue(hint, "anyClick"));
    _view->anyRegionText->GetTransform()->SetLocalPosition({0, y + Number(hint, "anyClickOffy"), 0});
}

}  // namespace GameModule::Tutorials
