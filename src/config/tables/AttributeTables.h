// Attack attributes, property bonuses, camps and damage colours.
#pragma once

#include "config/ColorConfig.h"
#include "config/ConfigTable.h"

// Pairs each kind of row with the table class that holds it. A row class is plain data, and its
// table adds nothing but a column count to what the table template provides. In every pair that
// count equals the number of fields in the row, so the two have to change together.
class AssetRef;

/// Keyed by `AttackAttributeType`.
class AttackAttributeConfig : public Object {
public:
    int Id = 0;
    ColorHexConfig DamageColor;
    Ref<AssetRef> Res;  ///< The icon.
    std::string Name;
    Ref<AssetRef> ResNew;
};

class AttackAttributeConfigTable : public ConfigTable<AttackAttributeConfig> {
public:
    static constexpr int __col_count = 5;
};

/// A property bonus that treasures give.
class ExtraAttributeConfig : public Object {
public:
    int Id = 0;
    int FilterType = 0;  ///< A `PropertyFilterType`.
    // Read it together with FilterType, which says what kind of filter the bonus uses.
    int FilterParam = 0;
    int AttributeField = 0;  ///< A `PropertyField`.
    std::string Name;
    std::string Description;
};

class ExtraAttributeConfigTable : public ConfigTable<ExtraAttributeConfig> {
public:
    static constexpr int __col_count = 6;
};

class CampConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Icon;
    std::string Des;
    Ref<AssetRef> Picture;
    Map<int, int> Skills;
    std::string Remark;
};

class CampConfigTable : public ConfigTable<CampConfig> {
public:
    // Seven, for the fields from Id to Remark. Remark counts too, so dropping it would make this
    // six.
    static constexpr int __col_count = 7;
};

class DamageColorConfig : public Object {
public:
    // This row has no Id, and the table's second template argument is float, the type of this
    // field. Computed floats may differ slightly from a stored ratio, so do not count on an exact
    // match.
    float Ratio = 0;
    ColorConfig Color;
};

class DamageColorConfigTable : public PostProcessedConfigTable<DamageColorConfig, float> {
public:
    static constexpr int __col_count = 2;
};

class AttributeConfig : public Object {
public:
    int Id = 0;
    std::string Des;
    std::string AttributeName;
    Ref<AssetRef> AttributeIcon;
    int IsPercentage = 0;
};

class AttributeConfigTable : public ConfigTable<AttributeConfig> {
public:
    static constexpr int __col_count = 5;
};
