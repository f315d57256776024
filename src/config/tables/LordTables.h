// Lords with their growth, skills and talents.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

class AssetRef;

class LordConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Skin;
    Ref<AssetRef> InGameSkin;  ///< Used when there is no `InGamePrefab`.
    Ref<AssetRef> InGamePrefab;
    int HidePlatformInGame = 0;
    Ref<AssetRef> InGamePlatform;
    int AttackAttribute = 0;
    int Quality = 0;
    int Energy = 0;
    std::string Desc;
    std::string SourceDesc;
    List<int> Skills;
    Map<int, int> UnlockCost;
    int FragmentId = 0;
    Ref<AssetRef> FightBehavior;  ///< Template of the fighting unit; may be empty.
    List<std::string> AiQueue;    ///< "phase bits:delay:skill id", for rival boards.
    List<int> LordCamp;           ///< The first is the default.
};

class LordConfigTable : public ConfigTable<LordConfig> {
public:
    static constexpr int __col_count = 18;
};

/// A lord's levels run from 1 without gaps.
class LordLevelConfig : public Object {
public:
    int Id = 0;
    int CommanderId = 0;  ///< The lord.
    int Level = 0;
    int AttackValue = 0;
    int HpValue = 0;
    Map<int, int> LevelUpCost;
    int BattlePower = 0;
};

class LordLevelConfigTable : public ConfigTable<LordLevelConfig> {
public:
    static constexpr int __col_count = 7;
};

/// The stars of a quality run from 1 without gaps.
class LordStarLevelConfig : public Object {
public:
    int Id = 0;
    int Level = 0;
    int Quality = 0;
    float AttributeUp = 0;  ///< Share added to attack and hit points.
    int Cost = 0;
    List<Ref<RewardItem>> ExtraCost;
    float BattlePowerUp = 0;
};

class LordStarLevelConfigTable : public ConfigTable<LordStarLevelConfig> {
public:
    static constexpr int __col_count = 7;
};

class LordQualityConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int Quality = 0;
    Ref<AssetRef> QualityBg;
    std::string Color;
    Ref<AssetRef> StarBg;
    Ref<AssetRef> SkillBg;
    std::string AttributeBgColor;
    int CampPoint = 0;
};

class LordQualityConfigTable : public ConfigTable<LordQualityConfig> {
public:
    static constexpr int __col_count = 9;
};

class LordAttributeConfig : public Object {
public:
    int Id = 0;
    std::string Des;
    std::string AttributeName;
    Ref<AssetRef> AttributeIcon;
    int IsBase = 0;
    int IsPercentage = 0;
    int IsShow = 0;
    int Sort = 0;
    std::string Note;
    int BattlePower = 0;
};

class LordAttributeConfigTable : public ConfigTable<LordAttributeConfig> {
public:
    static constexpr int __col_count = 10;
};

class LordSkillConfig : public Object {
public:
    int Id = 0;
    int LordId = 0;
    Ref<AssetRef> Icon;
    int ActiveSkillSlot = 0;
    std::string Name;
    std::string Desc;
    List<int> ForbiddenMode;
    std::string ForbiddenTip;
};

class LordSkillConfigTable : public ConfigTable<LordSkillConfig> {
public:
    static constexpr int __col_count = 8;
};

/// One level of a lord skill.
class LordSkillValueConfig : public Object {
public:
    int Id = 0;
    int SkillId = 0;
    int SkillLevel = 0;
    int NextId = 0;
    int SkillField = 0;  ///< 101 to 109 are active skills.
    float Param = 0;
    int UnlockType = 0;  ///< 1 by lord level, 2 by star.
    int UnlockParam = 0;
    Map<int, float> Attribute;
    Ref<AssetRef> EnergyIcon;
    int EnergyConsumption = 0;
    int UseSkillValue = 0;
    std::string ExtraValue;
    int CoolDown = 0;  ///< In battle days.
    std::string Desc;
    int BattlePower = 0;
};

class LordSkillValueConfigTable : public ConfigTable<LordSkillValueConfig> {
public:
    static constexpr int __col_count = 16;
};

class LordTalentConfig : public Object {
public:
    int Id = 0;
    int UserLevelLimit = 0;
    int Type = 0;  ///< 1 gives `LordTalent`, any other `Rule`.
    int Rule = 0;
    Map<int, float> LordTalent;  ///< Attribute id to value.
    Map<int, int> TalentCost;
    Ref<AssetRef> Icon;
    std::string Name;
    std::string Desc;
    int BattlePower = 0;
};

class LordTalentConfigTable : public ConfigTable<LordTalentConfig> {
public:
    static constexpr int __col_count = 10;
};
