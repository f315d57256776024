// Putting heroes into the line-up and the guardian slots, taking them out and swapping them.
#include "config/indexes/HeroUpgradeRefs.h"
#include "data/store/PlayerPrefsOperator.h"
#include "meta/tutorials/TutorialsManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/home/heroes/HeroDetailLayer.h"
#include "ui/home/heroes/HeroScreenSupport.h"
#include "ui/home/heroes/HeroesLayer.h"
#include "ui/home/heroes/HomeHeroes.h"

namespace App::UI::Hero {

using namespace Detail;
using enum HeroItemChooseType;

namespace {

constexpr const char* GuardianTutorial = "GuardianSystem2";
constexpr const char* GuardianPlaced = "GuardianSystem3";
constexpr float TutorialDelay = 0.5f;
constexpr int UpperGuardianSlots = 2;

/// Either cell may be empty.
void ReportChoice(const Ref<HeroItem>& entering, const Ref<HeroItem>& leaving) {
    LogEvent::I()->Hero_Choose(entering ? entering->HeroId() : 0, entering ? entering->Level() : 0,
                               leaving ? leaving->HeroId() : 0, leaving ? leaving->Level() : 0);
    if (entering) AudioManager::Instance()->PlaySound("Hero_Go_Battle");
}

}  // namespace

void HeroesLayer::HeroItemChoose(Cell cell, HeroItemChooseType type) {
    if (type == NormalChoose) {
        if (cell != _currentClickHeroItem) ClosePanel();
        _currentClickHeroItem = cell;
    } else if (type == Unlock) {
        LoadFormation();
    } else if (type == ShowDetail) {
        cell->UpdateDetailLayerContent(HeroDetailLayer::Create());
        cell->HideButtons();
    } else if (_onNormalFormation) {
        UpdateNormalItemChoose(cell, type);
    } else {
        UpdateGuardianItemChoose(cell, type);
    }
}

void HeroesLayer::UpdateNormalItemChoose(const Cell& cell, HeroItemChooseType type) {
    const int slot = type == Use ? DB::Hero->GetAppearLocationIndex() : DB::Hero->GetAppearHeroIndex(cell->HeroId());
    if (type == SwapUse) return BeginSwap(cell);
    if (slot < 0) return;
    if (type == Remove) {
        ReportChoice(nullptr, cell);
        DB::Hero->Appear.Set(slot, 0);
        ReturnToGrid(cell);
    } else if (type == Use) {
        ReportChoice(cell, nullptr);
        DB::Hero->SetAppearHero(cell->HeroId(), slot);
        PlaceInLineUp(cell, slot);
    } else if (_swapHeroItemUse) {
        const int place = _haveHeroItems.IndexOf(_swapHeroItemUse);
        DB::Hero->SetAppearHero(_swapHeroItemUse->HeroId(), slot);
        PlaceInLineUp(_swapHeroItemUse, slot);
        FinishSwap(cell, place);
    }
    NotifyAppearChanged();
    ResumeHeroItems();
}

void HeroesLayer::UpdateGuardianItemChoose(const Cell& cell, HeroItemChooseType type) {
    if (type == Use || type == SwapUse) {
        SetShown(_guardianEmptyNode, false);
        SetShown(_guardianSelectNode, true);
        _onGuradianSet = true;
        return BeginSwap(cell);
    }
    const int slot = DB::Hero->GetGuardianHeroIndex(cell->HeroId());
    if (type == Remove) {
        ReportChoice(nullptr, cell);
        DB::Hero->SetGuardianHero(0, slot);
        ReturnToGrid(cell);
        RefreshGuardianHeroItem(cell);
    } else if (_swapHeroItemUse) {
        const int place = _haveHeroItems.IndexOf(_swapHeroItemUse);
        DB::Hero->SetGuardianHero(_swapHeroItemUse->HeroId(), slot);
        PlaceInGuardianSlot(_swapHeroItemUse, slot);
        // Mends a stale mark: a hero taken from the line-up would still read "main_lineup_title" in its slot.
        _swapHeroItemUse->FreshUI();
        FinishSwap(cell, place);
    }
    NotifyAppearChanged();
    ResumeHeroItems();
}

void HeroesLayer::OnClickGuardianSlot(int index) {
    if (!_onGuradianSet) return;
    // The placed cell stays the candidate until the next cancel or swap. A slot tap sends, plays and notifies nothing.
    // The slot takes the candidate whatever hero it held; that hero's cell stays where it is until the next rebuild.
    const Cell cell = _swapHeroItemUse;
    DB::Hero->SetGuardianHero(cell->HeroId(), index);
    PlaceInGuardianSlot(cell, index);
    cell->FreshUI();
    cell->IsWaitingUse = false;
    if (index >= UpperGuardianSlots) cell->GetTransform()->SetAsFirstSibling();
    ResumeHeroItems();
}

void HeroesLayer::PlaceInLineUp(const Cell& cell, int slot) {
    _haveHeroItems.Remove(cell);
    cell->GetTransform()->SetParent(_battleHeroNode, false);
    cell->GetTransform()->SetLocalPosition(_battleHeroLocationPostion[slot]);
    cell->SetBackground(HeroItem::Placed);
}

void HeroesLayer::PlaceInGuardianSlot(const Cell& cell, int slot) {
    _haveHeroItems.Remove(cell);
    _guardianHeroItems.Add(cell);
    cell->GetTransform()->SetParent(_guardianHeroNode, false);
    cell->GetRectTransform()->SetAnchoredPosition(GetGuardianSlotPosition(slot));
    cell->SetBackground(HeroItem::Placed);
}

void HeroesLayer::ReturnToGrid(const Cell& cell) {
    _guardianHeroItems.Remove(cell);
    cell->StopWaitingForRemove();
    cell->SetBackground(HeroItem::InGrid);
    AddToHaveGrid(cell);
}

void HeroesLayer::BeginSwap(const Cell& candidate) {
    _swapHeroItemUse = candidate;
    for (const Cell& cell : CellsUnder(_onNormalFormation ? _battleHeroNode : _guardianHeroNode))
        cell->WaitingForRemove(_onNormalFormation);
    for (const Cell& cell : CellsUnder(_haveHeroNode)) SetShown(cell, cell == candidate);
    SetParentShown(_lockHeroNode, false);
}

void HeroesLayer::FinishSwap(const Cell& leaving, int place) {
    const Cell entering = std::exchange(_swapHeroItemUse, nullptr);
    ReportChoice(entering, leaving);
    entering->GetTransform()->SetSiblingIndex(leaving->GetTransform()->SiblingIndex());
    entering->IsWaitingUse = false;
    ReturnToGrid(leaving);
    // The cell going out takes the place in the grid's list that the one coming in had.
    if (place < 0) return;
    _haveHeroItems.Remove(leaving);
    _haveHeroItems.Insert(place, leaving);
}

void HeroesLayer::ClosePanel() {
    if (const Cell cell = std::exchange(_currentClickHeroItem, nullptr)) cell->HideButtons();
}

void HeroesLayer::EndWaiting() {
    for (const auto& node : {_battleHeroNode, _guardianHeroNode}) {
        for (const Cell& cell : CellsUnder(node)) cell->StopWaitingForRemove();
    }
    _onGuradianSet = false;
    SetShown(_guardianSelectNode, false);
}

void HeroesLayer::ResetSwap() {
    ClosePanel();
    if (const Cell candidate = std::exchange(_swapHeroItemUse, nullptr)) candidate->IsWaitingUse = false;
    EndWaiting();
    if (_showLockedHeroNode) SetParentShown(_lockHeroNode, true);
}

void HeroesLayer::ResumeHeroItems() {
    EndWaiting();
    RefreshGrids();
}

void HeroesLayer::ClickLayerBackground() {
    ClosePanel();
    if (!_swapHeroItemUse) return;
    ResetSwap();
    RefreshGrids();
}

void HeroesLayer::NotifyAppearChanged() {
    if (const auto view = HomeHeroes::Present()) view->ShowHeroes(false);
}

void HeroesLayer::RefreshGuardianHeroItem(const Cell& cell) {
    const auto& guardians = ConfigManager::Instance()->GuardianRef();
    const int heroId = cell->HeroId();
    if (!guardians->IsGuardianHero(heroId)) return;
    cell->FreshForGuardians(cell->HeroConfig(), LevelOf(heroId));
    if (cell->Level() < 1) return;
    if (!guardians->IsUnlockGuardian(heroId)) {
        cell->SetItemDesc("get_source_support");
    } else if (DB::Hero->IsHeroAppeared(heroId)) {
        cell->SetItemDesc("main_lineup_title");
    }
}

void HeroesLayer::UpdateGuardianFormationState() {
    for (int slot = 0; slot < _guardianStateImageList.Count(); ++slot)
        SetShown(_guardianStateImageList[slot], DB::Hero->GetGuardianHero(slot) > 0);
}

Vector2 HeroesLayer::GetGuardianSlotPosition(int index) const {
    return _guardianSlotNode->GetChild(index)->GetRectTransform()->AnchoredPosition();
}

void HeroesLayer::OnTalentUpdate() {
    if (!_onNormalFormation) LoadFormation();
}

void HeroesLayer::LoadGuardianHeroItemList() {
    if (std::exchange(_guardianInit, true)) return;
    for (int slot = 0; slot < UserData::Hero::SlotCount; ++slot) {
        const int heroId = DB::Hero->GetGuardianHero(slot);
        if (heroId <= 0) continue;
        const Cell cell = CreateHeroItem(_guardianHeroNode, HeroRow(heroId), LevelOf(heroId));
        cell->GetTransform()->SetLocalPosition(_battleHeroLocationPostion[slot]);
    }
}

bool HeroesLayer::GuardianTutorialIsDue() {
    return GuardiansAreOpen() && PlayerPrefsOperator::GetInt(GuardianTutorial) < 1;
}

void HeroesLayer::ShowGuardianTutorial() {
    if (!GuardiansAreOpen()) return;
    if (DB::Hero->GetGuardianHeroCount() > 0) return ClearGuardianTutorial();
    if (!GuardianTutorialIsDue()) return;
    PlayerPrefsOperator::SetInt(GuardianTutorial, 1);
    if (_sequence) _sequence->Kill();
    SetShown(_guardianTutorialMask, true);
    _sequence = Tweens::Sequence()->AppendInterval(TutorialDelay)->AppendCallback(BindWeak(this, [this] {
        SetShown(_guardianTutorialMask, false);
        TutorialsManager::Instance()->Load(GuardianTutorial, false)->Play(false);
    }));
}

void HeroesLayer::ClearGuardianTutorial() {
    PlayerPrefsOperator::SetInt(GuardianTutorial, 1);
    PlayerPrefsOperator::SetInt(GuardianPlaced, 1);
}

}  // namespace App::UI::Hero
