// The arcade game's tables, which it loads itself.
#pragma once

#include "config/ConfigTable.h"
#include "config/Pairs.h"
#include "config/RewardItem.h"

class AssetRef;

/// The lists hold one entry per grade.
class NumberGateHeroConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int Quality = 0;
    int Group = 0;
    Ref<AssetRef> Icon;
    Ref<AssetRef> SkeletonAnim;
    List<std::string> Skin;
    List<std::string> Bullet;
    int BulletType = 0;  ///< 1 takes the bullet-count boost.
    Ref<AssetRef> Headicon;
    List<int> Damage;
    List<float> Space;  ///< Attacks per second.
    int Maxlevel = 0;
};

class NumberGateHeroConfigTable : public ConfigTable<NumberGateHeroConfig> {
public:
    static constexpr int __col_count = 13;
};

class NumberGateEnemyConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Prefab;
    int HP = 0;
    int Damage = 0;
    int HpControl = 0;  ///< Not 0: the mission scales its hit points.
};

class NumberGateEnemyConfigTable : public ConfigTable<NumberGateEnemyConfig> {
public:
    static constexpr int __col_count = 6;
};

/// A bottle that gives a boost when broken.
class NumberGateBoxConfig : public Object {
public:
    int Id = 0;
    Ref<AssetRef> BuffIcon;
    int BuffType = 0;  ///< 1 promotes a hero, 2 shooting speed, 3 bullet count, 4 raises grades.
    int BuffNum = 0;   ///< A hero id, or for type 4 a count.
    int Hp = 0;
    Ref<AssetRef> BoxImg;
    int HPControl = 0;
};

class NumberGateBoxConfigTable : public ConfigTable<NumberGateBoxConfig> {
public:
    static constexpr int __col_count = 7;
};

class NumberGateMissionConfig : public Object {
public:
    int Id = 0;
    List<int> Hero;
    List<std::string> Monster;
    FloatPair MonsterHP;  ///< Range of a random factor.
    List<int> Box;
    FloatPair BoxHP;               ///< Range of a random factor.
    Map<int, float> BoxHpControl;  ///< Highest bottle index to factor.
    Map<int, int> EnemyControl;
    Map<int, float> EnemyHpControl;  ///< Highest enemy index to factor.
    int HP = 0;
    List<Ref<RewardItem>> Rewards;
};

class NumberGateMissionConfigTable : public ConfigTable<NumberGateMissionConfig> {
public:
    static constexpr int __col_count = 11;
};
