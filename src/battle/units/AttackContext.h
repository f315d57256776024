// The record that travels with every hit, and the two ends of a hit.
#pragma once

#include "battle/units/AttackAttributeType.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {

class FightElement;
class Game;

/// Flags that decide the look of a damage number.
enum class DamageShowType {
    Normal = 0,
    Critic = 2,
    ExtraDamage = 4,
    Kill = 8,
    Swallow = 16,
    Resistance = 32,
    Vulnerability = 64,
    Miss = 128,
    Shield = 256,
    Resurrection = 512,
};

constexpr DamageShowType operator|(DamageShowType a, DamageShowType b) {
    return static_cast<DamageShowType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr DamageShowType& operator|=(DamageShowType& flags, DamageShowType flag) {
    return flags = flags | flag;
}

constexpr bool HasFlag(DamageShowType flags, DamageShowType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

enum class DamageBaseType { Normal = 0, Dot = 1 };

class IAttacker {
public:
    virtual ~IAttacker() = default;

    virtual Ref<GamePlay::Game> Game() const = 0;
    virtual Ref<GameObject> Owner() const = 0;
    virtual GamePlay::AttackAttributeType AttackAttributeType() const = 0;
    virtual float AttackDamageBoostRate() const = 0;
    virtual float AttackPenetrateRatio() const = 0;
    virtual float HitRate() const = 0;
    virtual int AttackerID() const = 0;
    virtual int AttackerHashID() const = 0;
    virtual void OnCausedDamage(int damage) = 0;
    virtual void OnCausedDeath(const Ref<FightElement>& target) = 0;
};

struct AttackContext {
    /// Before the target's own modifiers.
    int Damage = 0;
    float Coefficient = 0;
    float CriticalChance = 0;
    float CriticalExtraRate = 0;
    Ref<IAttacker> Attacker;
    AttackAttributeType AttributeType = AttackAttributeType::Physics;
    Color DamageColor;
    /// `Kill` asks for all the hit points that the target has left.
    DamageShowType DamageType = DamageShowType::Normal;
    float HitRate = 0;
    GamePlay::DamageBaseType DamageBaseType = GamePlay::DamageBaseType::Normal;
};

class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// Applies the hit by the target's own rules, and gives its display flags.
    virtual DamageShowType Damage(AttackContext context) = 0;
};

/// A component that its unit tells of each hit that took hit points.
class IDamageListener {
public:
    virtual ~IDamageListener() = default;

    virtual void OnCausedDamage(const AttackContext& context, int finalDamage) = 0;
};

}  // namespace App::GamePlay
