/*
 * Runs a lottery that keeps one skill: the candidates are fitted to the enabled train, the train
 * draws an index, and that candidate gets a random value, is stored for the user and appears on a
 * card. SetRetainSkills has to come before Start, which hands the list to the train. DrawEnd gets
 * back an index into the same list, so its order must not change in between.
 */
#include "ui/battle/skills/RetainSkillsLayer.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "data/DB.h"
#include "engine/tween/Tweens.h"
#include "foundation/extend/ListExtend.h"
#include "foundation/layers/LayerManager.h"
#include "ui/battle/skills/SkillRows.h"

namespace App::GamePlay::UI {

using App::UI::SetShown;

namespace {

constexpr float TitleRise = 100;
constexpr float ResultSeconds = 2;

// The int range leaves out its upper bound, hence the + 1: limits of 2 and 4 can give 2, 3 or 4.
float DrawValue(const SkillValueConfig& row) {
    if (!SkillOf(row)->IsIntValue) return Random::Range(row.ValueMin, row.ValueMax);
    return Random::Range(static_cast<int>(row.ValueMin), static_cast<int>(row.ValueMax) + 1);
}

}  // namespace

Ref<RetainSkillsLayer> RetainSkillsLayer::Create() {
    return LayerManager::Instance()->LoadContent<RetainSkillsLayer>(LayerId::Popup, "ui/gameplay/RetainSkillsLayer");
}

void RetainSkillsLayer::SetRetainSkills(List<Ref<SkillValueConfig>>& retainSkills, Action<> callback) {
    // A script's nil arrives as an empty list, which stands for no list at all.
    if (retainSkills.IsEmpty()) return;
    _closeCallback = std::move(callback);
    // The count is taken before the list grows, so repeats are picked from the original entries
    // alone. Three candidates on the loop train get four repeats to make seven.
    const int handedOver = retainSkills.Count();
    const int least = UsesLoopTrain() ? DriveLoopTrain::LoopCount : UsesGridTrain() ? TotalCount : 0;
    while (retainSkills.Count() < least) retainSkills.Add(retainSkills[Oxbow::Detail::RandomIndex(handedOver)]);
    while (UsesGridTrain() && retainSkills.Count() > TotalCount) ListExtend::PopRandom(retainSkills);
    _retainSkills = retainSkills;
}

void RetainSkillsLayer::Start() {
    _buttonClose->SetInteractable(false);
    _buttonClose->AddClick(BindWeak(this, &RetainSkillsLayer::Close));
    if (UsesLoopTrain())
        return _driveLoopTrain->CreateItems(_retainSkills, BindWeak(this, &RetainSkillsLayer::DrawEnd));
    if (!UsesGridTrain()) return;

    _driveTrain->CreateItems();
    _driveTrain->DrawEndCallback = BindWeak(this, &RetainSkillsLayer::DrawEnd);
    for (int i = 0; i < _driveTrain->Items().Count(); ++i)
        _driveTrain->Items()[i]->GetComponent<SkillItem>()->FreshUI(_retainSkills[i], false);
}

void RetainSkillsLayer::DrawEnd(int index, Ref<DriveTrainItem> driveTrainItem) {
    _buttonClose->SetInteractable(true);
    if (index >= _retainSkills.Count()) return;

    // The loop train hands over the item that shows the result, while a ring cell is found by its
    // index.
    const auto cell = UsesLoopTrain() ? driveTrainItem->GetTransform() : _driveTrain->Items()[index]->GetTransform();
    _skillSelectCard->GetTransform()->SetPosition(cell->Position());
    SetShown(_skillSelectCard, true);

    const auto row = _retainSkills[index];
    const float value = DrawValue(*row);
    DB::User->RetainSkills.Set({});
    DB::User->RetainSkills.Set({{row->Id, value}});
    _skillSelectCard->SetContent(row, value, GameManager::Instance()->SelfGame());

    SetShown(_objMask, true);
    Tweens::LocalMoveY(_transformTitle, _transformTitle->LocalPosition().y + TitleRise, 0.3f);
    _imageRootNodeBg->SetEnabled(false);
    SetShown(_imageHighlight, false);
    SetShown(_imageArrow, false);
    SetShown(_driveLoopTrain, false);
    // With the layer as its target, the delay is killed by OnDisable, so it can't fire once the
    // layer is disabled.
    Tweens::Delay(ResultSeconds, BindWeak(this, &RetainSkillsLayer::Close))->SetTarget(this);
}

void RetainSkillsLayer::OnClose() {
    LayerContent::OnClose();
    _closeCallback.InvokeSafe();
}

void RetainSkillsLayer::OnDisable() {
    Tweens::Kill(this);
}

}  // namespace App::GamePlay::UI
