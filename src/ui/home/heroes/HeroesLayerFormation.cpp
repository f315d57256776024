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

// Serves both as the stored key that marks the tutorial as shown and as the name under which it is
// loaded.
constexpr const char* GuardianTutorial = "GuardianSystem2";
constexpr const char* GuardianPlaced = "GuardianSystem3";
constexpr float TutorialDelay = 0.5f;
constexpr int UpperGuardianSlots = 2;

/// Either cell may be empty.
void ReportChoice(const Ref<HeroItem>& entering, const Ref<HeroItem>& leaving) {
    // An absent side is sent as hero 0 at level 0: taking out hero 12 at level 5 reports 0, 0, 12,
    // 5.
    LogEvent::I()->Hero_Choose(entering ? entering->HeroId() : 0, entering ? entering->Level() : 0,
                               leaving ? leaving->HeroId() : 0, leaving ? leaving->Level() : 0);
}

void PlayGoBattle() {
    AudioManager::Instance()->PlaySound("Hero_Go_Battle");
}

}  // namespace

// The cell is taken by value, so it stays valid while the handlers empty the fields and change the
// lists that may also hold it.
void HeroesLayer::HeroItemChoose(Cell cell, HeroItemChooseType type) {
    if (_onNormalFormation) {
        UpdateNormalItemChoose(cell, type);
    } else {
        UpdateGuardianItemChoose(cell, type);
    }
}

void HeroesLayer::RememberChosen(const Cell& cell) {
    if (cell == _currentClickHeroItem) return;
    // Must come before the assignment, because it empties the field that is set next.
    ClosePanel();
    _currentClickHeroItem = cell;
}

void HeroesLayer::ShowDetailOf(const Cell& cell) {
    cell->UpdateDetailLayerContent(HeroDetailLayer::Create());
    cell->HideButtons();
}

// Cases that break go on to the filter and layout at the end; those that return have no need of
// them or rebuild everything themselves. Data is written before the cell moves, so a later
// LoadFormation finds the same placing.
void HeroesLayer::UpdateNormalItemChoose(const Cell& cell, HeroItemChooseType type) {
    switch (type) {
        case NormalChoose: return RememberChosen(cell);
        case Remove: {
            ReportChoice(nullptr, cell);
            // Zero marks an empty slot.
            DB::Hero->Appear.Set(DB::Hero->GetAppearHeroIndex(cell->HeroId()), 0);
            MoveToHaveGrid(cell);
            SetUnlockNodePosition();
            NotifyAppearChanged();
            _haveHeroItems.Add(cell);
            break;
        }
        case Use: {
            const int slot = DB::Hero->GetAppearLocationIndex();
            // Without a slot to fill nothing is reported, saved or moved.
            if (slot < 0) return;
            ReportChoice(cell, nullptr);
            DB::Hero->SetAppearHero(cell->HeroId(), slot);
            PlayGoBattle();
            PlaceInLineUp(cell, slot);
            SetUnlockNodePosition();
            NotifyAppearChanged();
            break;
        }
        case SwapUse: return BeginSwap(cell);
        case SwapRemove: {
            // Looked up before the write below, after which the slot belongs to the candidate and
            // this hero would no longer be found in it.
            const int slot = DB::Hero->GetAppearHeroIndex(cell->HeroId());
            // Mends a crash: a tapped hero outside the line-up has no slot whose position the candidate could take.
            if (slot < 0) return;
            // Mends a wrong write: without a candidate there is no hero to put into the slot.
            if (_swapHeroItemUse) {
                DB::Hero->SetAppearHero(_swapHeroItemUse->HeroId(), slot);
                PlayGoBattle();
            }
            // Runs before FinishSwap while the leaving cell is still under the line-up node, as
            // StopWaiting reaches only the cells there. It keeps the candidate, which the next
            // line needs.
            ResumeHeroItems();
            if (_swapHeroItemUse) FinishSwap(cell, _battleHeroNode, _battleHeroLocationPostion[slot]);
            break;
        }
        // An unlock can move a cell from one grid to the other, so all cells are dealt out anew.
        case Unlock: return LoadFormation();
        case ShowDetail: return ShowDetailOf(cell);
    }
    SetHaveHeroEnable();
    SetHeroLayout();
}

void HeroesLayer::UpdateGuardianItemChoose(const Cell& cell, HeroItemChooseType type) {
    switch (type) {
        case NormalChoose: return RememberChosen(cell);
        case Remove: {
            ReportChoice(nullptr, cell);
            DB::Hero->SetGuardianHero(0, DB::Hero->GetGuardianHeroIndex(cell->HeroId()));
            MoveToHaveGrid(cell);
            SetUnlockNodePosition();
            NotifyAppearChanged();
            _haveHeroItems.Add(cell);
            RefreshGuardianHeroItem(cell);
            break;
        }
        // Both choices act alike here, as no slot is picked automatically. The player then taps
        // either a slot, handled by OnClickGuardianSlot, or a placed hero, which arrives as
        // SwapRemove.
        case Use:
        case SwapUse:
            SetShown(_guardianEmptyNode, false);
            BeginSwap(cell);
            SetShown(_guardianSelectNode, true);
            // Opens OnClickGuardianSlot, which ignores taps while this is false. BeginSwap has set
            // the candidate by then.
            _onGuradianSet = true;
            return;
        case SwapRemove: {
            const int slot = DB::Hero->GetGuardianHeroIndex(cell->HeroId());
            // Mends a wrong write: without a candidate there is no hero to put into the slot.
            if (_swapHeroItemUse) {
                DB::Hero->SetGuardianHero(_swapHeroItemUse->HeroId(), slot);
                PlayGoBattle();
            }
            // Done while the leaving cell is still under the guardian node; after the swap this
            // call would miss it.
            StopWaiting(_guardianHeroNode);
            SetShown(_guardianSelectNode, false);
            if (!_swapHeroItemUse) return;
            // Held here because FinishSwap empties the field.
            const Cell entering = _swapHeroItemUse;
            FinishSwap(cell, _guardianHeroNode, {});
            // Replaces the zero position passed to FinishSwap, since guardian slots are given as
            // anchored positions and FinishSwap sets a local one.
            entering->GetRectTransform()->SetAnchoredPosition(GetGuardianSlotPosition(slot));
            // Mends a stale mark: a hero taken from the line-up would still read "main_lineup_title" in its slot.
            entering->FreshUI();
            _onGuradianSet = false;
            SetHaveHeroEnable();
            SetUnlockNodePosition();
            SetHeroLayout();
            return;
        }
        case Unlock: return LoadFormation();
        case ShowDetail: return ShowDetailOf(cell);
    }
    SetHaveHeroEnable();
    SetHeroLayout();
}

void HeroesLayer::OnClickGuardianSlot(int index) {
    if (!_onGuradianSet) return;
    // The placed cell stays the candidate until the next cancel or swap. A slot tap sends, plays and notifies nothing.
    // The slot takes the candidate whatever hero it held; that hero's cell stays where it is until the next rebuild.
    _onGuradianSet = false;
    // Code that raises the flag has to set the candidate first, as the cell is used here directly.
    const Cell cell = _swapHeroItemUse;
    DB::Hero->SetGuardianHero(cell->HeroId(), index);
    _haveHeroItems.Remove(cell);
    cell->GetTransform()->SetParent(_guardianHeroNode, false);
    cell->GetRectTransform()->SetAnchoredPosition(GetGuardianSlotPosition(index));
    cell->FreshUI();
    cell->SetBackground(HeroItem::Placed);
    cell->IsWaitingUse = false;
    SetUnlockNodePosition();
    SetHaveHeroEnable();
    SetHeroLayout();
    // Later siblings are drawn over earlier ones, so a cell in slot 0 or 1 comes to the front and
    // one in slot 2 or above goes behind the others.
    if (index < UpperGuardianSlots) {
        cell->GetTransform()->SetAsLastSibling();
    } else {
        cell->GetTransform()->SetAsFirstSibling();
    }
    // Comes after the new parent is set, so the placed cell is covered as well.
    StopWaiting(_guardianHeroNode);
    SetShown(_guardianSelectNode, false);
}

// Needs a valid slot, since it indexes the stored positions directly. During LoadFormation the
// grid list has just been emptied and the removal finds nothing; after a Use it takes the cell out
// of the grid.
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

// Changes only the parent and the look. The caller adds the cell to `_haveHeroItems` and lays the
// grid out.
void HeroesLayer::MoveToHaveGrid(const Cell& cell) {
    cell->GetTransform()->SetParent(_haveHeroNode, false);
    cell->SetBackground(HeroItem::InGrid);
}

// Leaves just the candidate visible in the open grid and makes the placed cells wait for a tap.
// `_showLockedHeroNode` is left alone, so that ending the swap can tell whether the locked section
// has to come back.
void HeroesLayer::BeginSwap(const Cell& candidate) {
    _swapHeroItemUse = candidate;
    for (const Cell& cell : CellsUnder(_onNormalFormation ? _battleHeroNode : _guardianHeroNode))
        cell->WaitingForRemove(_onNormalFormation);
    for (const Cell& cell : CellsUnder(_haveHeroNode)) SetShown(cell, cell == candidate);
    SetParentShown(_lockHeroNode, false);
}

// The caller saves the data; this moves the cells. With slot children A, B, C and grid list X, Y,
// swapping B for Y gives A, Y, C and X, B. The entering cell must be listed in `_haveHeroItems`,
// because its index is used as found.
void HeroesLayer::FinishSwap(const Cell& leaving, const Ref<Transform>& slots, Vector3 position) {
    const Cell entering = std::exchange(_swapHeroItemUse, nullptr);
    ReportChoice(entering, leaving);
    _haveHeroItems[_haveHeroItems.IndexOf(entering)] = leaving;
    // Both places are read before any parent changes, since reparenting would alter them.
    const int sibling = leaving->GetTransform()->SiblingIndex();
    const Vector3 gridPosition = entering->GetTransform()->LocalPosition();
    entering->GetTransform()->SetParent(slots, false);
    // The leaving cell is still a child here: A, B, C, Y becomes A, Y, B, C, and once B leaves, Y
    // has its place.
    entering->GetTransform()->SetSiblingIndex(sibling);
    entering->GetTransform()->SetLocalPosition(position);
    leaving->GetTransform()->SetParent(_haveHeroNode, false);
    leaving->GetTransform()->SetLocalPosition(gridPosition);
    entering->SetBackground(HeroItem::Placed);
    leaving->SetBackground(HeroItem::InGrid);
    entering->IsWaitingUse = false;
    NotifyAppearChanged();
}

void HeroesLayer::ClosePanel() {
    // The field is emptied before the buttons are hidden, so a call that comes back here meanwhile
    // finds nothing to close.
    if (const Cell cell = std::exchange(_currentClickHeroItem, nullptr)) cell->HideButtons();
}

void HeroesLayer::StopWaiting(const Ref<Transform>& slots) {
    for (const Cell& cell : CellsUnder(slots)) cell->StopWaitingForRemove();
}

// Undoes the hiding done by BeginSwap, but only where the section was meant to be visible.
// LoadFormation clears the flag for the line-up.
void HeroesLayer::ShowLockedSectionIfFlagged() {
    if (_showLockedHeroNode) SetParentShown(_lockHeroNode, true);
}

// Ends a swap in either view, so it covers both slot nodes. It does not show the grid cells that
// BeginSwap hid; that is left to the caller.
void HeroesLayer::ResetSwap() {
    ClosePanel();
    if (const Cell candidate = std::exchange(_swapHeroItemUse, nullptr)) candidate->IsWaitingUse = false;
    StopWaiting(_battleHeroNode);
    StopWaiting(_guardianHeroNode);
    _onGuradianSet = false;
    SetShown(_guardianSelectNode, false);
    ShowLockedSectionIfFlagged();
}

// Brings the line-up view back after a swap but leaves `_swapHeroItemUse` set. SwapRemove relies
// on this, while ClickLayerBackground has emptied the field beforehand.
void HeroesLayer::ResumeHeroItems() {
    StopWaiting(_battleHeroNode);
    SetShown(_guardianSelectNode, false);
    SetHaveHeroEnable();
    ShowLockedSectionIfFlagged();
    SetHeroLayout();
}

void HeroesLayer::ClickLayerBackground() {
    ClosePanel();
    const Cell candidate = std::exchange(_swapHeroItemUse, nullptr);
    // Without a candidate the tap has only closed the open buttons, and the grids need no work.
    if (!candidate) return;
    candidate->IsWaitingUse = false;
    if (_onNormalFormation) return ResumeHeroItems();
    _onGuradianSet = false;
    StopWaiting(_guardianHeroNode);
    SetShown(_guardianSelectNode, false);
    RefreshGrids();
}

void HeroesLayer::NotifyAppearChanged() {
    // Does nothing when the home view is not present.
    if (const auto view = HomeHeroes::Present()) view->ShowHeroes(false);
}

// Renews the look and then the mark. At level 3 a hero not unlocked as a guardian reads
// "get_source_support", and an unlocked one in the line-up reads "main_lineup_title". At level 0
// no mark is set here, and heroes that are no guardians are left untouched.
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

// The markers in the layout define the places, so the index must be that of an existing child.
Vector2 HeroesLayer::GetGuardianSlotPosition(int index) const {
    return _guardianSlotNode->GetChild(index)->GetRectTransform()->AnchoredPosition();
}

void HeroesLayer::OnTalentUpdate() {
    // The line-up needs no rebuild here, as switching to the guardians runs LoadFormation anyway.
    if (!_onNormalFormation) LoadFormation();
}

void HeroesLayer::LoadGuardianHeroItemList() {
    // Each run creates new cells, so a second one would show every placed guardian twice.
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
    // A player who has already placed a guardian needs no introduction, so the tutorial is marked
    // as done without being played.
    if (DB::Hero->GetGuardianHeroCount() > 0) return ClearGuardianTutorial();
    if (!GuardianTutorialIsDue()) return;
    // Stored before the delay, so the tutorial is not due again even if the screen closes before
    // it starts.
    PlayerPrefsOperator::SetInt(GuardianTutorial, 1);
    // Only one sequence may be pending; an older one could otherwise hide the mask too early and
    // start the tutorial a second time.
    if (_sequence) _sequence->Kill();
    SetShown(_guardianTutorialMask, true);
    // The mask stays up for half a second and goes down just before the tutorial plays. The weak
    // binding keeps the pending callback from holding the layer alive.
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
