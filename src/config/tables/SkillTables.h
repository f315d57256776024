// The skills picked during a battle, and the tactical orders they fill.
#pragma once

#include "config/ConfigTable.h"

class AssetRef;

class SkillConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    std::string Sketch;  ///< Shown on the card in place of `Name`.
    Ref<AssetRef> Icon;
    List<int> RelationHeroes;
    int IsGlobalSkill = 0;
    List<int> Tags;
    int FieldId = 0;     ///< The `SkillField` it raises.
    float MaxValue = 0;  ///< 0 for no cap.
    int IsIntValue = 0;
    int RequiredField = 0;  ///< Offered only while this field is above 0.
    int BlockField = 0;     ///< Not offered while this field is above 0.
    int Hide = 0;
    int SkillRetainExclude = 0;
    int ToastShowType = 0;
    int ShowAttribute = 0;
    std::string AttributeFormat;
    int SkillType = 0;  ///< Its tactical order; 0 for none.
    int BattlePower = 0;
};

class SkillConfigTable : public ConfigTable<SkillConfig> {
public:
    static constexpr int __col_count = 19;
};

/// One grade of a skill.
class SkillValueConfig : public Object {
public:
    int Id = 0;
    int SkillId = 0;
    int Grade = 0;          ///< Rows of grade 0 are never offered.
    int UnlockChapter = 0;  ///< Offered once this chapter is passed.
    int VisibleDay = 0;
    int BasicRandomFactor = 0;
    int DailyFactorModify = 0;
    int RepeatFactorModify = 0;
    int MaxFactor = 0;  ///< Cap of the draw weight; 0 for none.
    float ValueMin = 0;
    float ValueMax = 0;
    std::string Desc;
    int SequenceId = 0;  ///< The highest of an offer is recommended.
};

class SkillValueConfigTable : public ConfigTable<SkillValueConfig> {
public:
    static constexpr int __col_count = 13;
};

class SkillBoxConfig : public Object {
public:
    int Id = 0;
    List<int> Grades;          ///< One per card.
    int IncludeDownGrade = 0;  ///< Not 0: lower grades are drawn too.
    int RequireTag = 0;
};

class SkillBoxConfigTable : public PostProcessedConfigTable<SkillBoxConfig> {
public:
    static constexpr int __col_count = 4;
};

class SkillCampConfig : public Object {
public:
    int Id = 0;
    int HeroId = 0;
    int UnlockLevel = 0;
    int Quality = 0;
    Ref<AssetRef> Icon;
    std::string Name;
    std::string Des;
    std::string Sketch;
    int Camp = 0;
};

class SkillCampConfigTable : public ConfigTable<SkillCampConfig> {
public:
    static constexpr int __col_count = 9;
};

class SkillCoreConfig : public Object {
public:
    int Id = 0;
    int HeroId = 0;
    int UnlockLevel = 0;
    int Quality = 0;
    Ref<AssetRef> Icon;
    std::string Name;
    std::string Des;
    std::string Sketch;
    List<int> RelationHeroes;  ///< The rest of the formation, after `HeroId`.
};

class SkillCoreConfigTable : public ConfigTable<SkillCoreConfig> {
public:
    static constexpr int __col_count = 9;
};

class TacticalOrderConfig : public Object {
public:
    int Id = 0;
    std::string Des;
    std::string Name;
    Ref<AssetRef> Icon;
    List<int> TacticalOrderCumulTime;  ///< Learned skills needed for each step.
    List<std::string> Skills;
    Ref<AssetRef> IconBg;
    Ref<AssetRef> DescBg;
};

class TacticalOrderConfigTable : public ConfigTable<TacticalOrderConfig> {
public:
    static constexpr int __col_count = 8;
};

/// What a step of an order teaches.
class TacticalOrderSkillConfig : public Object {
public:
    int Id = 0;
    int SkillType = 0;
    std::string Name;
    Ref<AssetRef> Icon;
    int SkillValueId = 0;
    float SkillValueParam = 0;
    int GlobalTalentId = 0;  ///< The player must own it.
    int GlobalIntensifyTalentId = 0;
    std::string Des;
};

class TacticalOrderSkillConfigTable : public ConfigTable<TacticalOrderSkillConfig> {
public:
    static constexpr int __col_count = 9;
};
