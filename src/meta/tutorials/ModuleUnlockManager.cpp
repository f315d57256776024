/*
 * Takes a module that has just opened through its tutorials and popup, one module at a time.
 * `Unlock` puts the module's row in the queue, or in a waiting list while its prerequisite is
 * still locked. `BeginModule` turns the first row into a list of actions, and `NextAction` runs
 * one action per call, called back as each tutorial or popup ends. When the list is empty, the
 * module is recorded, a waiting row may join the queue, and the next round starts; an empty queue
 * ends the sequence.
 */
#include "meta/tutorials/ModuleUnlockManager.h"

#include "base/Text.h"
#include "config/ConfigManager.h"
#include "config/tables/GuidanceTables.h"
#include "data/DB.h"
#include "engine/reflect/Enums.h"
#include "foundation/extend/ListExtend.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "meta/tutorials/TutorialsManager.h"
#include "startup/assets/AssetRef.h"

namespace App::ModuleUnlocked {

namespace {

bool IsUnlocked(const std::string& id) {
    return DB::ModuleUnlocked->Contents.GetOrDefault(id) != 0;
}

void Record(const std::string& id) {
    DB::ModuleUnlocked->Contents.Set(id, 1);
}

}  // namespace

void ModuleUnlockedLayer::Initialize(const Ref<ModuleUnlockedConfig>& config) {
    LanguageExtendRichText::SetLang(_textDesc, config->Desc);
    // The popup is reused for the whole sequence, so the previous module's object has to go first.
    Destroy(_unlockObj);
    _unlockObj = Instantiate(config->Asset->Load<GameObject>(), _content);
    // Recorded as soon as it is shown, so a sequence cut short by `CleanAll` does not present it
    // again.
    Record(config->Id);
    _animator->Play("moduleunlock");
}

void ModuleUnlockedLayer::CloseAction() {
    // Hiding after the callback works because the next module's popup appears only after
    // `BeginModule` has waited for the end of the frame.
    OnCloseAction.InvokeSafe();
    GetGameObject()->SetActive(false);
}

bool ModuleUnlockManager::Unlock(ModuleUnlockEnum key) {
    const std::string id = EnumName(key);
    if (IsUnlocked(id)) return false;
    const auto row = ConfigManager::GetConfig<ModuleUnlockedConfigTable>()->GetRowData(id);
    if (!row) return false;
    if (!row->Asset && !Strings::IsBlank(row->Tutorial2) && TutorialsManager::HasTutorial(row->Tutorial2)) return true;
    if (!row->PreKey.empty()) {
        if (!IsUnlocked(row->PreKey)) {
            ListExtend::AddUnique(_waitConfigs, row);
            return true;
        }
        // Leaving it in the list would let `NextAction` queue the same row a second time.
        _waitConfigs.Remove(row);
    }
    if (_queue.Contains(row)) return true;
    _queue.Add(row);
    if (!Pause()) Play();
    return true;
}

void ModuleUnlockManager::Play() {
    if (_playing) return;
    _passUnlock = false;
    NextUnlock();
    SetPause(false);
}

void ModuleUnlockManager::CleanAll() {
    _layerContent = nullptr;
    _playing = false;
    _queue.Clear();
    _actions.Clear();
}

Routine ModuleUnlockManager::BeginModule() {
    _playing = true;
    co_yield Wait::EndOfFrame();
    if (_queue.IsEmpty()) {
        // The field is emptied before the close, so the next sequence loads a new popup.
        if (const auto popup = std::exchange(_layerContent, nullptr)) popup->Close();
        _playing = false;
        onFinish.InvokeSafe(_passUnlock);
        co_return;
    }
    _passUnlock = true;
    const auto row = _queue.First();
    Log::Info("Enter:{0}", row->Id);
    // With a popup and `Tutorial2`, say, two actions are listed: the first `NextAction` shows the
    // popup, its close runs the tutorial, and the third call finds the list empty and records the
    // module.
    if (!Strings::IsBlank(row->Tutorial1)) _actions.Add([this, row] { Tutorial(row->Tutorial1); });
    if (row->Asset) _actions.Add([this, row] { UnlockLayer(row); });
    if (!Strings::IsBlank(row->Tutorial2)) _actions.Add([this, row] { Tutorial(row->Tutorial2); });
    NextAction();
}

void ModuleUnlockManager::NextAction() {
    Log::Info("NextAction:{0}", _actions.Count());
    if (!_actions.IsEmpty()) return _actions.TakeFirst().Invoke();
    // After `CleanAll`, a late tutorial or popup close would fail here, and the popup's close control with it.
    if (_queue.IsEmpty()) return;

    Record(_queue.TakeFirst()->Id);
    // The search follows `Record`, so rows waiting for this very module match. One row moves per
    // call: if two wait for it, the second follows when the first is done.
    if (const auto next =
            _waitConfigs.Find([](const Ref<ModuleUnlockedConfig>& row) { return IsUnlocked(row->PreKey); })) {
        _waitConfigs.Remove(next);
        _queue.Add(next);
    }
    NextUnlock();
}

void ModuleUnlockManager::Tutorial(const std::string& key) {
    const auto tutorials = TutorialsManager::Instance();
    tutorials->Load(key)->Play();
    if (!tutorials->IsPlay()) return NextAction();
    tutorials->OnComplete = BindWeak(this, &ModuleUnlockManager::NextAction);
}

void ModuleUnlockManager::UnlockLayer(const Ref<ModuleUnlockedConfig>& config) {
    if (!_layerContent) {
        _layerContent = LayerManager::Instance()->LoadContent<ModuleUnlockedLayer>(
            LayerId::Screen, "ui/moduleunlocked/ModuleUnlockedLayer");
        _layerContent->OnCloseAction = BindWeak(this, &ModuleUnlockManager::NextAction);
    }
    _layerContent->GetGameObject()->SetActive(true);
    _layerContent->Initialize(config);
}

}  // namespace App::ModuleUnlocked
