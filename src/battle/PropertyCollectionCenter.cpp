// Sums the bonuses that a chapter gives to heroes.
#include "battle/PropertyCollectionCenter.h"

namespace App::GamePlay {

namespace {

// Walks the stored entries and adds up the values of those that match a field and pass a filter
// test. The three getters differ only in the test they hand to Sum. No total is kept between
// calls, so entries set by Init count from the next call on, and a search without a match gives 0.
template <class Applies>
float Sum(const List<Ref<PropertyData>>& entries, PropertyField field, Applies applies) {
    float sum = 0;
    for (const Ref<PropertyData>& entry : entries) {
        if (entry->Field == field && applies(entry->Filter, entry->FilterValue)) sum += entry->FieldValue;
    }
    return sum;
}

}  // namespace

float PropertyCollectionCenter::GetFieldValueWithAnyFilter(PropertyField field,
                                                           const Map<PropertyFilterType, int>& filters) const {
    // The filters are alternatives, not joint conditions: asked for hero 7 and attribute 2, it
    // adds the entries aimed at hero 7 and also those aimed at attribute 2. An entry whose filter
    // type is not among the keys is left out.
    return Sum(_fieldValues, field, [&](PropertyFilterType filter, int aim) {
        const int* asked = filters.Find(filter);
        return asked && *asked == aim;
    });
}

float PropertyCollectionCenter::GetFieldValueWithFilter(PropertyField field, PropertyFilterType type, int value) const {
    return Sum(_fieldValues, field, [&](PropertyFilterType filter, int aim) { return filter == type && aim == value; });
}

float PropertyCollectionCenter::GetFieldValueForHero(PropertyField field, int heroId, int attackAttribute) const {
    // An entry has a single filter type, so it can match only one side of the test and is counted
    // once.
    return Sum(_fieldValues, field, [&](PropertyFilterType filter, int aim) {
        return (filter == PropertyFilterType::HeroId && aim == heroId) ||
               (filter == PropertyFilterType::AttackAttribute && aim == attackAttribute);
    });
}

}  // namespace App::GamePlay
