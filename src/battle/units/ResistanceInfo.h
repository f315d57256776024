// An enemy's resistances, as its table row gives them.
#pragma once

#include <string_view>

#include "battle/buffs/EnemyBuffType.h"
#include "battle/units/AttackAttributeType.h"

namespace App::GamePlay {

struct AttackResistanceInfo {
    AttackAttributeType Type = AttackAttributeType::Physics;
    float ResistanceRatio = 0;  ///< Negative for a weakness.

    /// "type:ratio". Blank text gives the defaults; other bad text throws.
    static AttackResistanceInfo Parse(std::string_view text);

    bool operator==(const AttackResistanceInfo&) const = default;
};

struct BuffResistanceInfo {
    Buff::EnemyBuffType Type = Buff::EnemyBuffType::None;
    float DurationRatio = 0;             ///< The share of a buff's duration that is removed at first.
    float DurationRatioAttenuation = 0;  ///< How much that share falls with each resisted buff.
    float DurationRatioMax = 1;
    float DurationRatioMin = 0;

    /// "type:ratio:attenuation[:max[:min]]". Blank text gives the defaults; other bad text throws.
    static BuffResistanceInfo Parse(std::string_view text);

    bool operator==(const BuffResistanceInfo&) const = default;
};

}  // namespace App::GamePlay
