// Changes the grade of chosen heroes on the board, outside any merge.
#pragma once

#include "battle/board/TileSlot.h"

namespace App::GamePlay {

namespace Tiles::Module {
class TileItemHero;
}

/// Serves one change: choose with the `Add` calls, call a `DoUpgrade`, and when that says so, `ExecuteAsync`.
class UpgradeHeroesAsync : public Object {
public:
    /// Which heroes qualify: those that can rise, those that can fall, or all.
    enum class UpgradeType { Upgrade, Downgrade, NoChange };
    static constexpr int AnyAttribute = 999;

    explicit UpgradeHeroesAsync(const Ref<Game>& game) : _game(game) {}

    void AddAll(int heroID, int targetGrade);
    void AddRandom(int count, UpgradeType type);
    void AddTargetAttributeHeroes(int count, int heroAttribute, UpgradeType type);
    void AddLowestHeroes(int count);

    /// Both tell whether there is anything to animate.
    bool DoUpgrade(int gradeIncrease);
    bool DoUpgradeToOtherHero(int gradeIncrease);
    Task<> ExecuteAsync(CancellationToken cancellationToken);

private:
    using HeroTile = Tiles::Module::TileItemHero;

    List<Ref<HeroTile>> HeroesOnBoard() const;
    void Choose(const Ref<HeroTile>& hero);
    void ChooseAtRandom(List<Ref<HeroTile>> candidates, int count);
    bool Replace(void (HeroTile::*create)(Vector2Int, int), int gradeIncrease);

    List<Ref<Tiles::TileSlot>> _slotsToUpgrade;
    Weak<Game> _game;
};

}  // namespace App::GamePlay
