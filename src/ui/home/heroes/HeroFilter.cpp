#include "ui/home/heroes/HeroFilter.h"

#include "data/store/PlayerPrefsOperator.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Home {
namespace {

int Compare(const Ref<IHeroItemList>& list, bool qualityFirst, const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) {
    const Map<int, int> levels = list ? list->ResourceHeroes() : Map<int, int>();
    const int byQuality = b->Quality - a->Quality;
    if (qualityFirst && byQuality != 0) return byQuality;
    const int level = levels.GetOrDefault(a->Id);
    if (const int byLevel = levels.GetOrDefault(b->Id) - level) return byLevel;
    if (level == 0) {
        const bool ready = HeroManager::Instance()->ReachComposeItemNumber(a);
        if (ready != HeroManager::Instance()->ReachComposeItemNumber(b)) return ready ? -1 : 1;
    }
    return byQuality != 0 ? byQuality : a->Id - b->Id;
}

}  // namespace

HeroFilterLuaSetter::HeroFilterLuaSetter(Ref<IHeroItemList> heroItemList)
    : _heroItemList(std::move(heroItemList)), _sortTag(PlayerPrefsOperator::GetInt(SaveTag)), _preSortTag(_sortTag) {
    for (const bool qualityFirst : {false, true}) {
        _sortFuncs.Add([list = Weak<IHeroItemList>(_heroItemList), qualityFirst](Ref<HeroConfig> a, Ref<HeroConfig> b) {
            return Compare(list, qualityFirst, a, b);
        });
    }
    if (_heroItemList) ApplySorting();
}

void HeroFilterLuaSetter::ApplySorting() {
    // Mends a crash: a stored index other than 0 or 1 (a script's own) sorts by level instead of failing every setter.
    _heroItemList->SetHeroSorting(_sortFuncs.HasIndex(_sortTag) ? _sortFuncs[_sortTag] : _sortFuncs[0]);
}

std::optional<Map<int, int>> HeroFilterLuaSetter::GetResourceHeroes() const {
    if (!_heroItemList) return std::nullopt;
    return _heroItemList->ResourceHeroes();
}

void HeroFilterLuaSetter::SetSort(int sortTag) {
    if (std::exchange(_sortTag, sortTag) != sortTag) _sortChanged = true;
}

void HeroFilterLuaSetter::AddFilter(int type, int value) {
    if (!_heroItemList) return;
    List<int>& values = _filterCache->Entries().GetOrAdd(static_cast<HeroFilterType>(type));
    if (values.Contains(value)) return;
    values.Add(value);
    _filterChanged = true;
}

void HeroFilterLuaSetter::RemoveFilter(int type, int value) {
    if (!ContainsFilter(type, value)) return;
    _filterCache->Item(static_cast<HeroFilterType>(type)).Remove(value);
    _filterChanged = true;
}

void HeroFilterLuaSetter::ClearFilter() {
    _filterCache->Entries().Clear();
    _filterChanged = true;
}

bool HeroFilterLuaSetter::ContainsFilter(int type, int value) const {
    const List<int>* values = _filterCache->Entries().Find(static_cast<HeroFilterType>(type));
    return values && (values->IsEmpty() || values->Contains(value));
}

bool HeroFilterLuaSetter::IsEmptyFilter() const {
    return _filterCache->Entries().Values().All([](const List<int>& values) { return values.IsEmpty(); });
}

bool HeroFilterLuaSetter::IsEmptyFilter(int type) const {
    return _filterCache->Entries().GetOrDefault(static_cast<HeroFilterType>(type)).IsEmpty();
}

void HeroFilterLuaSetter::ConfirmSet() {
    if (!_heroItemList) return;
    if (_sortChanged) {
        ApplySorting();
        PlayerPrefsOperator::SetInt(SaveTag, _sortTag);
    }
    // The list gets the working map itself: later choices reach it at its next layout, before they are confirmed.
    if (_filterChanged) _heroItemList->SetHeroFilter(_filterCache);
    _perFilterCache->Entries() = _filterCache->Entries();
    _preSortTag = _sortTag;
    if (_sortChanged || _filterChanged) DispatchEvent<HeroItemListFilterUpdateEvent>(_heroItemList);
}

void HeroFilterLuaSetter::CancelSet() {
    _filterCache->Entries() = _perFilterCache->Entries();
    _sortTag = _preSortTag;
}

int HeroFilterLuaSetter::LevelPrioritySorting(const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const {
    return Compare(_heroItemList, false, a, b);
}

int HeroFilterLuaSetter::QualityPrioritySorting(const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const {
    return Compare(_heroItemList, true, a, b);
}

void HeroFilterContentLua::SetHeroSorting(HeroComparison sorting) {
    _heroSorting = std::move(sorting);
    OnHeroSortingChanged.InvokeSafe();
}

void HeroFilterContentLua::SetHeroFilter(Ref<HeroFilterMap> filter) {
    _heroFilter = std::move(filter);
    OnHeroFilterChanged.InvokeSafe();
}

void LuaHeroesLayer::Awake() {
    _luaBehaviour = GetComponent<LuaBehaviour>();
}

void LuaHeroesLayer::Init(const List<int>& param) {
    Hero::Detail::CallScript(_luaBehaviour, "Init", param);
}

void LuaHeroesLayer::Show(const List<int>& param) {
    Hero::Detail::CallScript(_luaBehaviour, "Show", param);
}

}  // namespace App::UI::Home
