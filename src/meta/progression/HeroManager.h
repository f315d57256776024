// Which heroes the player has, and which can be had.
#pragma once

#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

class HeroConfig;

namespace UserData {
class Hero;
}

namespace App::Hero {

enum class HeroUnlockCondition { PassChapter = 1, Event = 2, InComing = 3 };

class HeroManager : public Singleton<HeroManager> {
public:
    Ref<UserData::Hero> HeroData() const;

    /// The hero that this item levels up; empty for any other item.
    static Ref<HeroConfig> FindHeroOfCard(int itemId);

    /// 0 when not owned.
    int GetHeroLevel(int heroId) const;
    /// A hero is open once it is owned, one of its cards is, or its chapter has been passed.
    bool IsHeroLocked(const Ref<HeroConfig>& hero) const;
    bool IsHeroLocked(int heroId) const;
    /// Whether the bag holds the cards that compose the hero.
    bool ReachComposeItemNumber(const Ref<HeroConfig>& hero) const;
};

}  // namespace App::Hero

using App::Hero::HeroManager;
