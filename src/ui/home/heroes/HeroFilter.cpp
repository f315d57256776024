/*
 * Lets scripts put together a sort order and a filter, and hands both to a hero list when they are
 * confirmed. Choices gather in a working map and a sort index. ConfirmSet passes them on and
 * copies them to a second set, from which CancelSet restores them. The comparisons ask the list
 * for its hero levels each time, so the order follows what the list holds. HeroFilterContentLua is
 * such a list: it stores what it is given and raises an action.
 */
#include "ui/home/heroes/HeroFilter.h"

#include "data/store/PlayerPrefsOperator.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Home {

HeroFilterLuaSetter::HeroFilterLuaSetter(Ref<IHeroItemList> heroItemList)
    : _heroItemList(std::move(heroItemList)), _sortTag(PlayerPrefsOperator::GetInt(SaveTag)), _preSortTag(_sortTag) {
    // Mends a leak: a strong binding kept in the setter's own list holds the setter and its screen's panel forever.
    _sortFuncs.Add(BindWeak(this, &HeroFilterLuaSetter::LevelPrioritySorting));
    _sortFuncs.Add(BindWeak(this, &HeroFilterLuaSetter::QualityPrioritySorting));
    // Mends a crash: a stored index other than 0 or 1 (a script's own) would stop every filter dialog from opening.
    if (_heroItemList)
        _heroItemList->SetHeroSorting(_sortFuncs.HasIndex(_sortTag) ? _sortFuncs[_sortTag] : _sortFuncs[0]);
}

std::optional<Map<int, int>> HeroFilterLuaSetter::GetResourceHeroes() const {
    if (!_heroItemList) return std::nullopt;
    return _heroItemList->ResourceHeroes();
}

void HeroFilterLuaSetter::SetSort(int sortTag) {
    // The exchange yields the previous index, so choosing the present order again sets no flag.
    if (std::exchange(_sortTag, sortTag) != sortTag) _sortChanged = true;
}

void HeroFilterLuaSetter::AddFilter(int type, int value) {
    if (!_heroItemList) return;
    // The first value of a type creates its list. A value already there returns early and does not
    // count as a change.
    List<int>& values = _filterCache->GetOrAdd(static_cast<HeroFilterType>(type));
    if (values.Contains(value)) return;
    values.Add(value);
    _filterChanged = true;
}

void HeroFilterLuaSetter::RemoveFilter(int type, int value) {
    if (!ContainsFilter(type, value)) return;
    (*_filterCache)[static_cast<HeroFilterType>(type)].Remove(value);
    _filterChanged = true;
}

void HeroFilterLuaSetter::ClearFilter() {
    _filterCache->Clear();
    _filterChanged = true;
}

bool HeroFilterLuaSetter::ContainsFilter(int type, int value) const {
    if (!_heroItemList) return false;
    const List<int>* values = _filterCache->Find(static_cast<HeroFilterType>(type));
    return values && (values->IsEmpty() || values->Contains(value));
}

bool HeroFilterLuaSetter::IsEmptyFilter() const {
    // True for a map without types as well, since there is then no list that could fail the test.
    return !_heroItemList || _filterCache->Values().All([](const List<int>& values) { return values.IsEmpty(); });
}

bool HeroFilterLuaSetter::IsEmptyFilter(int type) const {
    return !_heroItemList || _filterCache->GetOrDefault(static_cast<HeroFilterType>(type)).IsEmpty();
}

void HeroFilterLuaSetter::ConfirmSet() {
    if (!_heroItemList) return;
    if (_sortChanged) {
        _heroItemList->SetHeroSorting(_sortFuncs[_sortTag]);
        PlayerPrefsOperator::SetInt(SaveTag, _sortTag);
    }
    // The list gets the working map itself: later choices reach it at its next layout, before they are confirmed.
    if (_filterChanged) _heroItemList->SetHeroFilter(_filterCache);
    *_perFilterCache = *_filterCache;
    _preSortTag = _sortTag;
    if (_sortChanged || _filterChanged) DispatchEvent<HeroItemListFilterUpdateEvent>(_heroItemList);
}

// The contents go back into the same map object, so a list that holds this map sees the restored
// values too.
void HeroFilterLuaSetter::CancelSet() {
    *_filterCache = *_perFilterCache;
    _sortTag = _preSortTag;
}

int HeroFilterLuaSetter::LevelPrioritySorting(const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const {
    return Compare(false, a, b);
}

int HeroFilterLuaSetter::QualityPrioritySorting(const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const {
    return Compare(true, a, b);
}

// A negative result puts `a` first. Higher levels and qualities lead, and the lower id settles a
// tie. With the level first, `a` at 5 and `b` at 8 give 8 - 5 = 3, so `b` leads whatever the
// qualities are.
int HeroFilterLuaSetter::Compare(bool qualityFirst, const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const {
    const Map<int, int> levels = GetResourceHeroes().value_or(Map<int, int>());
    const int byQuality = b->Quality - a->Quality;
    if (qualityFirst && byQuality != 0) return byQuality;
    const int level = levels.GetOrDefault(a->Id);
    if (const int byLevel = levels.GetOrDefault(b->Id) - level) return byLevel;
    // Reached only with equal levels, so a 0 here means that neither hero is owned; the one that
    // can be summoned then goes ahead.
    if (level == 0) {
        const bool ready = HeroManager::Instance()->ReachComposeItemNumber(a);
        if (ready != HeroManager::Instance()->ReachComposeItemNumber(b)) return ready ? -1 : 1;
    }
    return byQuality != 0 ? byQuality : a->Id - b->Id;
}

void HeroFilterContentLua::SetHeroSorting(HeroComparison sorting) {
    // Stored before the action is raised, so that a listener reading it back gets the new order.
    _heroSorting = std::move(sorting);
    OnHeroSortingChanged.InvokeSafe();
}

void HeroFilterContentLua::SetHeroFilter(HeroFilterMap filter) {
    _heroFilter = std::move(filter);
    OnHeroFilterChanged.InvokeSafe();
}

void LuaHeroesLayer::Awake() {
    _luaBehaviour = GetComponent<LuaBehaviour>();
}

void LuaHeroesLayer::Init(const List<Engine::Value>& param) {
    Hero::Detail::CallScript(_luaBehaviour, "Init", param);
}

void LuaHeroesLayer::Show(const List<Engine::Value>& param) {
    Hero::Detail::CallScript(_luaBehaviour, "Show", param);
}

}  // namespace App::UI::Home
