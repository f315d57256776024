// A hero beside the board, which fights and never merges.
#pragma once

#include "battle/board/items/SpriteTile.h"

namespace App::GamePlay::Tiles::Module {

/// Stays in its slot also when its unit dies.
class TileItemGuardianHero : public FighterTile {
public:
    static constexpr int Grade = 2;

    void Init(int heroID, int level);
    Ref<GameObject> LoadView(const Ref<TileItem>& item, const Ref<Pool::GameObjectPool>& pool) override;
    void StartFight(const Ref<FightGround>& ground) override;
    bool CreateHero(const Ref<FightGround>& ground);
    /// Reach the fighting unit, so only during a fight.
    void OnGamePause() override;
    void OnGameResume() override;
};

}  // namespace App::GamePlay::Tiles::Module
