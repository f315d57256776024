// The enemies of a wave, as its table row gives them.
#include "battle/units/EnemyGroupInfo.h"

#include "base/Parse.h"
#include "base/Text.h"

namespace App::GamePlay {

EnemyGroupInfo EnemyGroupInfo::Parse(std::string_view text) {
    const auto parts = Strings::Split(text, ':');
    return {.ID = ParseInt(parts[0]), .Delay = ParseFloat(parts[2]), .Count = ParseInt(parts[1])};
}

FixedEnemyInfo FixedEnemyInfo::Parse(std::string_view text) {
    const auto parts = Strings::Split(text, ':');
    return {.ID = ParseInt(parts[0]),
            .Delay = ParseFloat(parts[3]),
            .Position = {ParseFloat(parts[1]), ParseFloat(parts[2])}};
}

}  // namespace App::GamePlay
