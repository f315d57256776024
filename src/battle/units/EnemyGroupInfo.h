// The enemies of a wave, as its table row gives them.
#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace App::GamePlay {

struct EnemyGroupInfo {
    int ID = 0;
    float Delay = 0;
    int Count = 0;

    /// "id:count:delay"; throws on other text.
    static EnemyGroupInfo Parse(std::string_view text);

    bool operator==(const EnemyGroupInfo&) const = default;
};

struct FixedEnemyInfo {
    int ID = 0;
    float Delay = 0;
    Vector2 Position;  ///< Board column and row.

    /// "id:x:y:delay"; throws on other text.
    static FixedEnemyInfo Parse(std::string_view text);

    bool operator==(const FixedEnemyInfo&) const = default;
};

}  // namespace App::GamePlay
