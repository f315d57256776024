// How the scripts of the filter dialog sort and filter a list of heroes.
#pragma once

#include "base/Marks.h"
#include "foundation/Events.h"
#include "foundation/layers/LayerContent.h"
#include "ui/common/INavigatorController.h"

class HeroConfig;

namespace LuaScript {
class LuaBehaviour;
}

namespace App::UI::Home {

enum class HeroFilterType { Attribute = 1, Quality = 2, Camp = 3 };

/// A type without values lets every hero through. Shared: a list holds the very map that the setter changes.
using HeroFilterMap = MapRef<HeroFilterType, List<int>>;
/// Negative puts the first hero first.
using HeroComparison = Callback<int(Ref<HeroConfig>, Ref<HeroConfig>)>;

class IHeroItemList {
public:
    virtual ~IHeroItemList() = default;

    /// Hero id to level, which is 0 for a hero that is not owned.
    virtual Map<int, int> ResourceHeroes() const = 0;
    virtual void SetHeroSorting(HeroComparison sorting) = 0;
    /// `filter` may be empty: no filter.
    virtual void SetHeroFilter(HeroFilterMap filter) = 0;
};

class HeroItemListFilterUpdateEvent : public EventBase<Ref<IHeroItemList>> {
public:
    const Ref<IHeroItemList>& HeroItemList() const { return Field1(); }
};

/// The hero collection has dropped its filter.
class HeroItemListFilterResetEvent : public EventBase<> {};

/// Collects choices until they are confirmed or cancelled. The order is remembered across runs; the filter is not.
class HeroFilterLuaSetter : public Object, public GlobalEventSender {
public:
    static constexpr const char* SaveTag = "HeroItemListSorting";

    /// Gives the list, which may be empty, the remembered order at once.
    explicit HeroFilterLuaSetter(Ref<IHeroItemList> heroItemList);

    std::optional<Map<int, int>> GetResourceHeroes() const;

    /// 0 is by level, 1 by quality.
    int SortTag() const { return _sortTag; }
    void SetSort(int sortTag);

    void AddFilter(int type, int value);
    void RemoveFilter(int type, int value);
    void ClearFilter();
    /// Also true for a type whose values have all been removed.
    bool ContainsFilter(int type, int value) const;
    bool IsEmptyFilter() const;
    bool IsEmptyFilter(int type) const;

    void ConfirmSet();
    /// Back to the last confirmed choices, without telling the list.
    void CancelSet();

    int LevelPrioritySorting(const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const;
    int QualityPrioritySorting(const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const;

private:
    int Compare(bool qualityFirst, const Ref<HeroConfig>& a, const Ref<HeroConfig>& b) const;

    Ref<IHeroItemList> _heroItemList;
    /// By sort index: the level first, then the quality first. The list keeps them, and with them this setter.
    List<HeroComparison> _sortFuncs;
    HeroFilterMap _filterCache = NewMap<HeroFilterType, List<int>>();
    HeroFilterMap _perFilterCache = NewMap<HeroFilterType, List<int>>();
    bool _sortChanged = false;
    bool _filterChanged = false;
    int _sortTag = 0;
    int _preSortTag = 0;
};

/// Stands in for a list that a script draws.
class HeroFilterContentLua : public Component, public IHeroItemList {
public:
    Action<> OnHeroSortingChanged;
    Action<> OnHeroFilterChanged;

    void AddResourceHero(int id, int level) { _resourceHeroes.Set(id, level); }
    void RemoveResourceHero(int id) { _resourceHeroes.Remove(id); }
    void ClearResourceHeroes() { _resourceHeroes.Clear(); }
    Map<int, int> ResourceHeroes() const override { return _resourceHeroes; }

    const HeroComparison& HeroSorting() const { return _heroSorting; }
    void SetHeroSorting(HeroComparison sorting) override;
    /// Empty until a filter is confirmed.
    const HeroFilterMap& HeroFilter() const { return _heroFilter; }
    void SetHeroFilter(HeroFilterMap filter) override;

private:
    Map<int, int> _resourceHeroes;
    HeroComparison _heroSorting;
    HeroFilterMap _heroFilter;
};

/// The panel of a tab whose behaviour is the script on its object.
class LuaHeroesLayer : public LayerContent, public Common::INavigatorController {
public:
    void Init(const List<Engine::Value>& param) override;
    void Show(const List<Engine::Value>& param) override;

protected:
    void Awake() override;

private:
    Ref<LuaScript::LuaBehaviour> _luaBehaviour;
};

}  // namespace App::UI::Home
