// The elements that attacks and resistances belong to.
#pragma once

namespace App::GamePlay {

enum class AttackAttributeType {
    Physics = 0,
    Fire = 1,
    Water = 2,
    Earth = 3,
    Poison = 4,
    Light = 20,
    Dark = 21,
    All = 999
};

}  // namespace App::GamePlay
