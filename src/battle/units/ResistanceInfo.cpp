// An enemy's resistances, as its table row gives them.
#include "battle/units/ResistanceInfo.h"

#include "base/Parse.h"
#include "base/Text.h"

using namespace Base;

namespace App::GamePlay {

// Blank text yields Physics with a ratio of 0, which leaves damage as it is.
AttackResistanceInfo AttackResistanceInfo::Parse(std::string_view text) {
    if (Strings::IsBlank(text)) return {};
    const auto parts = Strings::Split(text, ':');
    return {static_cast<AttackAttributeType>(ParseInt(parts[0])), ParseFloat(parts[1])};
}

BuffResistanceInfo BuffResistanceInfo::Parse(std::string_view text) {
    if (Strings::IsBlank(text)) return {};
    const auto parts = Strings::Split(text, ':');
    BuffResistanceInfo info{static_cast<Buff::EnemyBuffType>(ParseInt(parts[0])), ParseFloat(parts[1]),
                            ParseFloat(parts[2])};
    // The optional fields go by position, so a minimum can only follow a maximum: "2:0.5:0.1:0.8"
    // caps the share at 0.8 and keeps the default minimum of 0.
    if (parts.HasIndex(3)) info.DurationRatioMax = ParseFloat(parts[3]);
    if (parts.HasIndex(4)) info.DurationRatioMin = ParseFloat(parts[4]);
    return info;
}

}  // namespace App::GamePlay
