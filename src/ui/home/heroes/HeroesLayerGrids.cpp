// Which heroes have a cell, and the order, the filter and the geometry of the two grids.
#include "engine/tasks/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "ui/home/heroes/HeroScreenSupport.h"
#include "ui/home/heroes/HeroesLayer.h"

namespace App::UI::Hero {

using namespace Detail;
using Home::HeroFilterType;

namespace {

constexpr float GridMargin = 30;

int DefaultOrder(Ref<HeroConfig> a, Ref<HeroConfig> b) {
    if (const int byLevel = LevelOf(b->Id) - LevelOf(a->Id)) return byLevel;
    return a->Quality != b->Quality ? b->Quality - a->Quality : a->Id - b->Id;
}

int UnlockChapter(const HeroConfig& hero) {
    const int* chapter = ConditionOf(hero, App::Hero::HeroUnlockCondition::PassChapter);
    return chapter ? *chapter : 0;
}

bool IsOn(const Ref<HeroItem>& cell) {
    return cell->GetGameObject()->ActiveSelf();
}

/// The grids have their new heights by the next frame, and the scroll range follows them then.
Routine RebuildNextFrame(Ref<RectTransform> content) {
    co_yield nullptr;
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

}  // namespace

bool HeroesLayer::IsListed(const Ref<HeroConfig>& hero) {
    const auto& kings = ConfigManager::Instance()->HeroDemonKingRef();
    if (hero->LockInvisible == 1 && HeroManager::Instance()->IsHeroLocked(hero)) return false;
    if (kings->IsDemonKingHero(hero->Id))
        return kings->HeroIsTransfered(kings->GetOriginHeroIDByDemonKingHeroID(hero->Id));
    return !kings->HeroIsTransfered(hero->Id);
}

/// Once, when the screen is set up: a hero who shows up later, by unlocking or by a transfer, has no cell until the
/// screen is made again.
void HeroesLayer::InitHereItems() {
    for (const auto& hero : ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values()) {
        if (IsListed(hero)) _allHeroItems.Add(CreateHeroItem(_haveHeroNode, hero, LevelOf(hero->Id)));
    }
}

HeroesLayer::Cell HeroesLayer::CreateHeroItem(const Ref<Transform>& parent, const Ref<HeroConfig>& hero, int level) {
    const Cell cell = _heroItemPool.IsEmpty() ? Instantiate(_heroItem, parent) : _heroItemPool.TakeFirst();
    cell->GetTransform()->SetParent(parent, false);
    cell->GetGameObject()->SetName(Format("Hero{0}", hero->Id));
    SetShown(cell, true);
    cell->FreshForLineUp(hero, level);
    cell->SetButtonAction(HeroItem::TapShowsButtons);
    cell->ActionChoose = BindWeak(this, &HeroesLayer::HeroItemChoose);
    return cell;
}

void HeroesLayer::ClearHeroItem(const Cell& cell) {
    SetShown(cell, false);
    cell->GetTransform()->SetParent(nullptr, false);
    // Mends a cell shared by two heroes: one still listed for its hero is not handed out again as a spare.
    if (!_allHeroItems.Contains(cell)) _heroItemPool.Add(cell);
}

void HeroesLayer::AddToHaveGrid(const Cell& cell) {
    cell->GetTransform()->SetParent(_haveHeroNode, false);
    _haveHeroItems.Add(cell);
}

void HeroesLayer::AddToLockedGrid(const Cell& cell) {
    cell->GetTransform()->SetParent(_lockHeroNode, false);
    _lockHeroItems.Add(cell);
    _showLockedHeroNode = true;
}

Map<int, int> HeroesLayer::ResourceHeroes() const {
    Map<int, int> levels;
    for (const int id : ConfigManager::GetConfig<HeroConfigTable>()->Rows().Keys()) levels.Add(id, LevelOf(id));
    return levels;
}

void HeroesLayer::SetHeroSorting(Home::HeroComparison sorting) {
    if (!sorting) return;
    const bool swapping = static_cast<bool>(_swapHeroItemUse);
    ResetSwap();
    // Mends a stall: the cells that a pending swap hid would stay hidden, with no candidate left to cancel.
    if (swapping) ApplyFilter(_haveHeroItems);
    _heroSorting = std::move(sorting);
    SetHaveHeroPositions();
    SetLockedHeroPositions();
}

void HeroesLayer::SetHeroFilter(Home::HeroFilterMap filter) {
    ResetSwap();
    _heroFilter = std::move(filter);
    SetHaveHeroEnable();
    SetLockHeroEnable();
    SetLockedHeroPositions();
    SetHeroLayout();
}

void HeroesLayer::ResetFilter() {
    ResetSwap();
    _heroFilter = nullptr;
    SetHaveHeroEnable();
    SetLockHeroEnable();
    SetHeroLayout();
    DispatchEvent<Home::HeroItemListFilterResetEvent>();
}

int HeroesLayer::SortHeroes(const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const {
    if (HeroManager::Instance()->IsHeroLocked(a) && HeroManager::Instance()->IsHeroLocked(b)) {
        const int first = UnlockChapter(*a);
        const int second = UnlockChapter(*b);
        if (first != 0 && second != 0) return first - second;
        if (first != 0 || second != 0) return first != 0 ? -1 : 1;
    }
    return _heroSorting ? _heroSorting(a, b) : DefaultOrder(a, b);
}

void HeroesLayer::LayOut(const Cells& cells, const Ref<RectTransform>& grid, const Home::HeroComparison& order) const {
    constexpr float PitchX = HeroItemWidth + HeroItemWidthSpace;
    constexpr float PitchY = HeroItemHeight + HeroItemHeightSpace;
    Cells shown = cells.Where(IsOn);
    shown.Sort([&](const Cell& a, const Cell& b) { return order(a->HeroConfig(), b->HeroConfig()) < 0; });
    const int rows = std::max(shown.Count() - 1, 0) / RowCount + 1;
    SetHeight(grid, static_cast<float>(rows) * PitchY + GridMargin);
    // Earlier cells are drawn later, so that their buttons cover the row below.
    for (int i = 0; i < shown.Count(); ++i) {
        const int column = i % RowCount;
        const int row = i / RowCount;
        shown[i]->GetTransform()->SetAsFirstSibling();
        shown[i]->GetTransform()->SetLocalPosition(
            {static_cast<float>(column) * PitchX + (HeroItemWidth - _heroNodeWidth) / 2,
             -(static_cast<float>(row) * PitchY + HeroItemHeight / 2), 0});
    }
}

void HeroesLayer::SetHaveHeroPositions() {
    LayOut(_haveHeroItems, _haveHeroNode, [this](Ref<HeroConfig> a, Ref<HeroConfig> b) { return SortHeroes(a, b); });
}

void HeroesLayer::SetLockedHeroPositions() {
    LayOut(_lockHeroItems, _lockHeroNode, &DefaultOrder);
}

void HeroesLayer::ApplyFilter(const Cells& cells) const {
    const auto passes = [this](HeroFilterType type, int value) {
        const List<int>* values = _heroFilter ? _heroFilter->Find(type) : nullptr;
        return !values || values->IsEmpty() || values->Contains(value);
    };
    for (const Cell& cell : cells) {
        const auto& hero = cell->HeroConfig();
        SetShown(cell, passes(HeroFilterType::Quality, hero->Quality) &&
                           passes(HeroFilterType::Attribute, hero->AttackAttribute));
    }
}

void HeroesLayer::SetHaveHeroEnable() {
    ApplyFilter(_haveHeroItems);
    SetHaveHeroPositions();
}

void HeroesLayer::SetLockHeroEnable() {
    ApplyFilter(_lockHeroItems);
}

void HeroesLayer::SetUnlockNodePosition() {
    SetParentShown(_lockHeroNode, _showLockedHeroNode);
}

void HeroesLayer::SetHeroLayout() {
    const bool any = _haveHeroItems.Any(IsOn);
    SetShown(_haveHeroNode, any);
    SetShown(_nodeHaveTitle, any);
    if (any) SetHaveHeroPositions();
    if (!_onNormalFormation) UpdateGuardianFormationState();
    // Runs on the layer manager, so that it still comes when this screen has been switched off meanwhile. While the
    // layers are taken down there is nothing to rebuild, and asking for the manager would make a new one.
    if (IsServiceLive<LayerManager>()) LayerManager::Instance()->StartRoutine(RebuildNextFrame(_scrollRect->Content()));
}

void HeroesLayer::RefreshGrids() {
    SetHaveHeroEnable();
    SetUnlockNodePosition();
    SetLockedHeroPositions();
    SetHeroLayout();
}

}  // namespace App::UI::Hero
