// Enemies, the buffs put on them and their gallery.
#pragma once

#include "battle/units/ResistanceInfo.h"
#include "config/ColorConfig.h"
#include "config/ConfigTable.h"
#include "config/Pairs.h"
#include "config/RewardItem.h"

class AssetRef;

class EnemyConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Prefab;
    int Type = 0;         ///< 1 ordinary, 2 boss, 3 unaffected by the wave's hero attack ratio.
    List<int> ExtraType;  ///< With 1, the last stage never counts as final.
    List<int> Hp;         ///< Per stage; never empty.
    int Attack = 0;       ///< Against the tower.
    int HeroAttack = 0;
    FloatPair Speed;  ///< A range.
    FloatPair Scale;  ///< A range.
    int ExpProportion = 0;
    List<App::GamePlay::AttackResistanceInfo> AttributeResitance;
    List<App::GamePlay::BuffResistanceInfo> BuffResistance;
    std::string Desc;  ///< Empty for no new-enemy tip.
    std::string Comment;
    std::string AppearBubble;
    std::string DamageBubble;
    List<int> BuffResistanceIconList;
};

class EnemyConfigTable : public ConfigTable<EnemyConfig> {
public:
    static constexpr int __col_count = 18;
};

class EnemyBuffConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    List<int> Label;
    int Type = 0;              ///< An `EnemyBuffType`.
    bool UseHashId = false;    ///< One copy per caster object instead of per kind of caster.
    int AttributeField = 0;    ///< An `EnemyAttributeField`.
    bool RefreshTime = false;  ///< Applying it again restarts it.
    float BuffCooldown = 0;    ///< Seconds after its end before it applies again.
    ColorHexConfig DamageColor;
    Ref<AssetRef> EffectPath;
    ColorHexConfig EffectColor;
};

class EnemyBuffConfigTable : public ConfigTable<EnemyBuffConfig> {
public:
    static constexpr int __col_count = 11;
};

/// An icon for a resistance of a boss.
class EnemyBuffResistanceConfig : public Object {
public:
    int Id = 0;
    Ref<AssetRef> Icon;
    std::string Des;
};

class EnemyBuffResistanceConfigTable : public ConfigTable<EnemyBuffResistanceConfig> {
public:
    static constexpr int __col_count = 3;
};

class EnemyGalleryConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    List<int> EnemyId;  ///< The first is the entry's face.
    std::string Des;
    std::string Power;
    Ref<AssetRef> Picture;
    std::string ChapterInfo;
    int MinChapter = 0;
    List<Ref<RewardItem>> Reward;
    Ref<AssetRef> Icon;
};

class EnemyGalleryConfigTable : public ConfigTable<EnemyGalleryConfig> {
public:
    static constexpr int __col_count = 10;
};
