// Heroes with their qualities, grades, levels and skins.
#pragma once

#include "config/ConfigTable.h"

class AssetRef;

class HeroConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int Quality = 0;
    int QualityPlus = 0;
    int StartLevel = 0;
    int LockInvisible = 0;
    Map<int, int> Skills;   ///< Required hero level to skill id.
    List<int> ExtraSkills;  ///< Open at every level.
    List<int> CoreSkills;
    List<int> CampSkill;
    int LevelUpItemId = 0;           ///< The hero's card.
    Map<int, int> UnlockConditions;  ///< `HeroUnlockCondition` to its parameter.
    int UnlockCount = 0;             ///< Cards needed to compose the hero.
    std::string AttackDescription;
    std::string EffectDurationDescription;
    Ref<AssetRef> EffectDurationIcon;
    std::string ExtraAttributeDescription;
    Ref<AssetRef> ExtraAttributeIcon;
    Ref<AssetRef> GlobalBehavior;  ///< Runs once per battle, whatever the number of copies.
    int AttackAttribute = 0;       ///< An `AttackAttributeType`.
    List<int> Skins;               ///< The first is the default.
    Ref<AssetRef> GuardianPrefab;
    std::string Guildwardpsradio;
    List<int> HeroCamp;  ///< The first is the default.
};

class HeroConfigTable : public ConfigTable<HeroConfig> {
public:
    static constexpr int __col_count = 24;
};

class HeroQualityConfig : public Object {
public:
    int Id = 0;
    Ref<AssetRef> Background;
    Ref<AssetRef> IconBg;
    Ref<AssetRef> LevelBg;
    Ref<AssetRef> LockBg;
    Ref<AssetRef> AttributeBg;
    Ref<AssetRef> Quality;  ///< The badge; none hides it.
    Ref<AssetRef> QualityPlus;
    Ref<AssetRef> Effect;
    int MaxGrade = 0;
    int CampPoint = 0;
};

class HeroQualityConfigTable : public ConfigTable<HeroQualityConfig> {
public:
    static constexpr int __col_count = 11;
};

/// A rank reached by merging in battle. A hero's grades run from 1 without gaps.
class HeroGradeConfig : public Object {
public:
    int Id = 0;
    int HeroId = 0;
    int Grade = 0;
    float AttackRatio = 0;
    float AttackSpeedRatio = 0;
    float HpRatio = 0;
    Ref<AssetRef> Sprite;
    Ref<AssetRef> FightPrefab;
    Ref<AssetRef> AwakeSprite;
    float GradeBattlepoint = 0;
};

class HeroGradeConfigTable : public ConfigTable<HeroGradeConfig> {
public:
    static constexpr int __col_count = 10;
};

/// A rank bought outside battle. A hero's levels run from 1 without gaps.
class HeroLevelConfig : public Object {
public:
    int Id = 0;
    int HeroId = 0;
    int Level = 0;
    int AttackDamage = 0;
    float AttackInterval = 0;
    float AttackIntervalShow = 0;
    int Hp = 0;
    float EffectDuration = 0;
    float ExtraAttributeValue = 0;
    Map<int, int> Costs;  ///< Item id to count, for the next level.
    int BattlePower = 0;
};

class HeroLevelConfigTable : public ConfigTable<HeroLevelConfig> {
public:
    static constexpr int __col_count = 11;
};

class HeroSkinConfig : public Object {
public:
    int Id = 0;
    int HeroId = 0;
    std::string SkinName;
    std::string ResourceName;                      ///< Pictures are this path, "_" and the grade less one.
    Map<std::string, Ref<AssetRef>> SkinResource;  ///< Name of a default effect to its replacement.
    int LockType = 0;
    std::string LockParam;
    int LockValue = 0;
    Ref<AssetRef> Icon;
    List<int> SkinTag;
    std::string UnlockDes;
    std::string ShowDes;
};

class HeroSkinConfigTable : public ConfigTable<HeroSkinConfig> {
public:
    static constexpr int __col_count = 12;
};

/// The enemy that a rival's barrack summons for a hero.
class BarrackHeroConfig : public Object {
public:
    int Id = 0;
    int EnemyId = 0;
    std::string Move;
    Ref<AssetRef> AttackType;
};

class BarrackHeroConfigTable : public ConfigTable<BarrackHeroConfig> {
public:
    static constexpr int __col_count = 4;
};

class HeroPoolConfig : public Object {
public:
    int Id = 0;
    Map<int, int> ItemId;
};

class HeroPoolConfigTable : public ConfigTable<HeroPoolConfig> {
public:
    static constexpr int __col_count = 2;
};
