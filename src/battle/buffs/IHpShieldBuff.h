// A buff that takes damage in its owner's place.
#pragma once

namespace App::GamePlay::Buff {

class IHpShieldBuff {
public:
    virtual ~IHpShieldBuff() = default;

    /// How much it can still take.
    virtual int Value() const = 0;
    /// Gives the part of `value` that passes.
    virtual int Damage(int value) = 0;
};

}  // namespace App::GamePlay::Buff
