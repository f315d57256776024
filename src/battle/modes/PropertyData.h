// A bonus that a chapter gives to some or all heroes.
#pragma once

#include <string>

#include "base/Ref.h"

namespace App::GamePlay::ChapterSource {

enum class PropertyFilterType { None, HeroId, AttackAttribute };

enum class PropertyField {
    BaseStart,
    AttackDamageAddRatio,
    AttackSpeedAddRatio,
    HpAddRatio,
    CriticalAddRatio,
    CriticalDamageAddRatio,
    BaseEnd,
};

class PropertyData : public Base::Object {
public:
    PropertyData() = default;
    PropertyData(PropertyFilterType filter, int filterValue, PropertyField field, float fieldValue)
        : Filter(filter), FilterValue(filterValue), Field(field), FieldValue(fieldValue) {}

    /// "filter:filterValue:field:fieldValue", all as numbers; throws on other text.
    static Base::Ref<PropertyData> Parse(const std::string& text);
    std::string ToString() const;

    PropertyFilterType Filter = PropertyFilterType::None;
    /// The hero id or the attack attribute that `Filter` asks for.
    int FilterValue = 0;
    PropertyField Field = PropertyField::BaseStart;
    float FieldValue = 0;
};

}  // namespace App::GamePlay::ChapterSource
