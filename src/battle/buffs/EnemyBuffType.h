// The kinds of enemy buff, and the attributes that they change. Tables hold these numbers.
#pragma once

namespace App::GamePlay::Buff {

// Tables refer to a kind by its number, so changing a value here would make existing rows name
// another kind. `None` is the `TriggerBuffType` that a `CombineEnemyAttributeBuffData` starts
// with.
enum class EnemyBuffType {
    None = 0,
    Bleed = 1,
    Freeze = 2,
    Numb = 3,
    Scorch = 4,
    SlowDown = 5,
    Poison = 6,
    Lock = 7,
    Dread = 8,
    Stun = 9,
    Vulnerable = 10,
    Petrifaction = 11,
    Enchantment = 12,
    AssignHeroVulnerable = 13,
    DotDamageAdded = 14,
    Putrid = 15,
    HoldPerson = 16,
    ReducedEnemyAttack = 17,
    Shield = 18,
    SingleHeroVulnerable = 19,
    Trigger = 20,
    Taunt = 21,
    ResistanceDown = 22,
    CombineHeroVulnerable = 23,
    CombineEnemyDebuff = 24,
    StopMove = 25,
    Attribute = 26,
    Chaos = 27,
    Curse = 28,
    Blind = 29,
};

// No member is 0, so a record whose `Field{}` was left at its default names none of these
// attributes.
enum class EnemyAttributeField {
    SpeedSlowDown = 1,
    DamageModify = 2,
    AttackModify = 3,
    SpeedDecelerate = 4,
    ResistanceDown = 5,
    AttackHeroModify = 6,
    AttackHeroValue = 7,
    DodgeRatio = 8,
    SpeedUp = 9,
};

}  // namespace App::GamePlay::Buff
