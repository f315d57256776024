/*
 * Runs the hero screen's life cycle and deals each hero's cell out to a slot or a grid.
 * LoadFormation is the centre: it empties the grid lists and walks all cells, sending each to the
 * line-up or the guardian rules according to `_onNormalFormation`, so code that changes the view
 * sets that flag first. Init builds the cells and subscribes to events once. Later events touch
 * only the cells or counters concerned, and disabling the screen puts it back to the unfiltered
 * line-up.
 */
#include "ui/home/heroes/HeroesLayer.h"

#include "config/indexes/HeroUpgradeRefs.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/ServiceConsts.h"
#include "meta/progression/HeroSkinUpdate.h"
#include "meta/progression/events/DailyBlessingManager.h"
#include "ui/common/StringUtils.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Hero {

using namespace Detail;

namespace {

constexpr int LineUpTab = 1;

struct Placement {
    float LineY;
    float ButtonsY;
    float ScrollInset;
};
constexpr Placement WithoutBlessing{-652, -686, -865};
constexpr Placement WithBlessing{-866, -900, -1078};

void ShowCounter(const Ref<Image>& icon, const Ref<Text>& count, int itemId) {
    ShowItemIcon(icon, itemId);
    SetText(count, StringUtils::FormatCurrency(BagManager::Instance()->GetItemCount(itemId)));
}

}  // namespace

Ref<HeroesLayer> HeroesLayer::Create() {
    return LayerManager::Instance()->LoadContent<HeroesLayer>(LayerId::Screen, "ui/hero/HeroesLayer");
}

void HeroesLayer::Init(const List<Engine::Value>&) {
    // A second run would add the click handlers and event subscriptions again, so one tap or event
    // would be handled twice.
    if (std::exchange(_hasInit, true)) return;
    _haveHeroNode->SetSizeAlong(RectTransform::Axis::Horizontal, _heroNodeWidth);
    _lockHeroNode->SetSizeAlong(RectTransform::Axis::Horizontal, _heroNodeWidth);
    InitHereItems();
    SetHaveHeroPositions();
    SetLockedHeroPositions();
    SetHeroLayout();
    RefreshCounters();
    _eventSubscriber.Subscribe<HeroUpgradeEvent>(Bind(this, &HeroesLayer::OnHeroUpgrade))
        .Subscribe<App::Hero::HeroSkinUpdate>(
            Bind(this, [this](const App::Hero::HeroSkinUpdate& evt) { OnSkinUpdate(evt.HeroId()); }))
        .Subscribe<App::Bag::ItemUpdatedEvent>(
            Bind(this, [this](const App::Bag::ItemUpdatedEvent& evt) { OnItemUpdated(evt.Id()); }));
    _tabFormationButton->AddClick(BindWeak(this, &HeroesLayer::SwitchFormation));
    _guardianTipsButton->AddClick(
        [] { LayerManager::Instance()->LoadContent(LayerId::Screen, "ui/hero/GuardianRulePop"); });
}

void HeroesLayer::Show(const List<Engine::Value>& param) {
    if (param.IsEmpty()) return;
    if (const int tab = param.First().To<int>(); tab >= 1) {
        // Leaves before the menu script and LoadFormation run, so the requested tab is not opened
        // while the tutorial is still due.
        if (GuardianTutorialIsDue()) return;
        CallScript(_selectLuaBehaviour, "SelectTab", tab);
    }
    LoadFormation();
}

void HeroesLayer::OnEnable() {
    AdaptLayout();
    // Hidden before the tutorial check, which may put the mask up again.
    SetShown(_guardianTutorialMask, false);
    if (_onNormalFormation) ShowGuardianTutorial();
    RefreshCounters();
}

void HeroesLayer::OnDisable() {
    // Mends a crash at shutdown: the screen's object or the player data are gone by then.
    if (!GetGameObject() || !DB::Hero) return;
    SetHeroFilter({});
    // Set before LoadFormation, which reads it, so the next opening starts with the line-up.
    _onNormalFormation = true;
    LoadFormation();
}

void HeroesLayer::OnDestroy() {
    // Stops a tutorial that is still waiting for its delay.
    if (_sequence) _sequence->Kill();
    _eventSubscriber.Dispose();
}

void HeroesLayer::LoadFormation() {
    SetShown(_battleHeroNode, _onNormalFormation);
    SetShown(_guardianNode, !_onNormalFormation);
    SetTextKey(_lockTitle, _onNormalFormation ? "Locked_1" : "support_hero_unlock");
    _haveHeroItems.Clear();
    _lockHeroItems.Clear();
    if (_onNormalFormation) {
        _showLockedHeroNode = false;
    } else {
        _guardianHeroItems.Clear();
    }
    // Walking from the end keeps the indices still to come valid if the current cell leaves the
    // list, and the copied reference keeps that cell alive meanwhile.
    for (int i = _allHeroItems.Count() - 1; i >= 0; --i) {
        const Cell cell = _allHeroItems[i];
        if (_onNormalFormation) {
            LoadLineUpCell(cell);
        } else {
            SetShown(cell, true);
            LoadGuardianCell(cell);
        }
    }
    RefreshGrids();
}

// Level 1 or more means the hero is owned, and it goes to its slot or, without one, to the open
// grid. At level 0 a hero that is not locked still joins the open grid, but a tap shows its detail
// instead of the buttons.
void HeroesLayer::LoadLineUpCell(const Cell& cell) {
    const int level = LevelOf(cell->HeroId());
    cell->FreshForLineUp(cell->HeroConfig(), cell->Level());
    SetShown(cell, true);
    cell->SetButtonAction(level >= 1 ? HeroItem::TapShowsButtons : HeroItem::TapShowsDetail);
    if (level >= 1) {
        const int slot = DB::Hero->GetAppearHeroIndex(cell->HeroId());
        slot >= 0 ? PlaceInLineUp(cell, slot) : AddToHaveGrid(cell);
    } else if (!HeroManager::Instance()->IsHeroLocked(cell->HeroConfig())) {
        AddToHaveGrid(cell);
    } else if (cell->HeroConfig()->LockInvisible != 1) {
        AddToLockedGrid(cell);
    }
    // A locked hero hidden while locked stays where it is: in neither grid.
}

void HeroesLayer::LoadGuardianCell(const Cell& cell) {
    const auto& guardians = ConfigManager::Instance()->GuardianRef();
    const int heroId = cell->HeroId();
    cell->GetTransform()->SetLocalRotation(Quaternion::Identity);
    cell->FreshForGuardians(cell->HeroConfig(), LevelOf(heroId));
    cell->SetButtonAction(HeroItem::TapShowsButtons);
    // The slot is checked first, so a placed hero is shown in its slot whatever the guardian
    // tables say of it.
    if (const int slot = DB::Hero->GetGuardianHeroIndex(heroId); slot >= 0) {
        PlaceInGuardianSlot(cell, slot);
    } else if (!guardians->IsGuardianHero(heroId)) {
        ClearHeroItem(cell);
    } else if (guardians->IsUnlockGuardian(heroId)) {
        AddToHaveGrid(cell);
        // A hero may be in the line-up and still be offered as a guardian; the mark tells the
        // player so.
        if (DB::Hero->IsHeroAppeared(heroId)) cell->SetItemDesc("main_lineup_title");
    } else {
        AddToLockedGrid(cell);
        // Replaces the tap action set above for all cells, since a locked guardian cannot be
        // placed.
        cell->SetButtonAction(HeroItem::TapShowsDetail);
        // The hero is owned but not yet unlocked as a guardian, for example at level 3; at level 0
        // the mark is left out.
        if (cell->Level() > 0) cell->SetItemDesc("get_source_support");
    }
}

void HeroesLayer::OnClickSelectTabMenu(int index) {
    // Switches only when the tab and the view disagree. With the line-up shown, tab 1 gives true
    // against true and does nothing, while tab 2 gives false against true and switches.
    if ((index == LineUpTab) != _onNormalFormation) SwitchFormation();
}

void HeroesLayer::SwitchFormation() {
    _onNormalFormation = !_onNormalFormation;
    ResetFilter();
    LoadFormation();
}

void HeroesLayer::AdaptLayout() {
    // Read at each enabling, so an unlock that happened while the screen was off takes effect.
    // With the blessing the line and the buttons sit 214 lower, and the scroll area loses 213 more
    // of its height.
    const Placement placement = DailyBlessingManager::IsUnlock() ? WithBlessing : WithoutBlessing;
    _lineNodeRect->SetAnchoredPosition({_lineNodeRect->AnchoredPosition().x, placement.LineY});
    _buttonNodeRect->SetAnchoredPosition({_buttonNodeRect->AnchoredPosition().x, placement.ButtonsY});
    _scrollNodeRect->SetSizeDelta({0, placement.ScrollInset});
}

List<int> HeroesLayer::CountedItems() {
    if (!_fragmentConst) _fragmentConst = ConfigManager::GetConfig<FragmentExchangeConst>();
    if (!_constConfig) _constConfig = ConfigManager::GetConfig<ConstConfig>();
    // RefreshCounters reads this list by position, so the order must match its icons.
    return {_fragmentConst->UniversalCVRPurpleItem->Id, _fragmentConst->UniversalCVROrangeItem->Id,
            _constConfig->DemonKingTransferItemID};
}

void HeroesLayer::RefreshCounters() {
    const List<int> items = CountedItems();
    ShowCounter(_fragmentIcon, _fragmentCount, items[0]);
    ShowCounter(_fragmentIconSS, _fragmentCountSS, items[1]);
    ShowCounter(_demonKingItemIcon, _demonKingItemCount, items[2]);
}

void HeroesLayer::OnItemUpdated(int itemId) {
    // One match redraws all three counters; updates of other items cost only this lookup.
    if (CountedItems().Contains(itemId)) RefreshCounters();
}

void HeroesLayer::OnHeroUpgrade(const HeroUpgradeEvent& evt) {
    if (_onNormalFormation) {
        SetHaveHeroPositions();
        // The cell stays in the locked grid and only its look is renewed; moving it to another
        // grid takes a LoadFormation.
        SetLockedHeroPositions();
    } else if (const auto cell =
                   _lockHeroItems.Find([&](const Cell& each) { return each->HeroId() == evt.HeroId(); })) {
        RefreshGuardianHeroItem(cell);
        cell->SetButtonAction(HeroItem::TapShowsDetail);
    }
}

void HeroesLayer::OnSkinUpdate(int heroId) {
    Cells cells = CellsUnder(_battleHeroNode);
    cells.AddRange(_haveHeroItems);
    if (!_onNormalFormation) cells.AddRange(CellsUnder(_lockHeroNode));
    // Only the first match is refreshed.
    if (const auto cell = cells.Find([heroId](const Cell& each) { return each->HeroId() == heroId; })) cell->FreshUI();
}

HeroesLayer::Cells HeroesLayer::CellsUnder(const Ref<Transform>& parent) {
    // The argument includes inactive objects, so cells hidden by a filter or by BeginSwap are
    // found too.
    return parent->GetComponentsInChildren<HeroItem>(true);
}

}  // namespace App::UI::Hero
