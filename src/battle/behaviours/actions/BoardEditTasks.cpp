// The tasks that change a board in the middle of a fight.
#include "battle/behaviours/actions/BoardEditTasks.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/Grid.h"
#include "battle/board/TileSlot.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

namespace {

constexpr float SwapInterval = 0.1f;

Ref<Hero> HeroAt(const Ref<Game>& game, Vector2Int index) {
    // An index off the board would throw in the board's indexer; such a cell reads as empty.
    return game ? HeroAtIndex(*game->Board(), index) : nullptr;
}

bool Recreate(Game& game, Vector2Int index, int heroId, int grade) {
    return game.RemoveHero(index, true) && game.CreateHero(index, heroId, grade);
}

/// False unless both stand on the board.
bool SwapHeroes(Game& game, const Ref<Hero>& first, const Ref<Hero>& second) {
    const auto from = SlotUnder(first, *game.Board());
    const auto to = SlotUnder(second, *game.Board());
    if (!from || !to) return false;
    game.SwapTilesInstantly(from->Index(), to->Index());
    return true;
}

/// Does nothing once the battle is gone, for a placeholder, or when either hero has left or been handed out again.
Action<> DelayedSwap(const Ref<Game>& game, const Ref<Hero>& first, const Ref<Hero>& second) {
    const auto lifeOf = [](const Ref<Hero>& hero) { return hero ? hero->Life() : 0; };
    return [battle = Weak<Game>(game), first, second, lives = std::pair(lifeOf(first), lifeOf(second)), lifeOf] {
        const Ref<Game> held = battle.Lock();
        // A hero off the board has no cell, and one in a new life stands in another's: swapping would move other tiles.
        if (held && held->Root() && first && second && lives == std::pair(lifeOf(first), lifeOf(second)))
            SwapHeroes(*held, first, second);
    };
}

}  // namespace

TreeStatus AddHeroGrade::OnUpdate() {
    const auto game = ProvidedGame();
    // A tree whose object provides no battle has no board to edit; reading it would crash.
    if (!game) return SuccessIf(UseList);
    const List<Ref<Hero>> heroes = UseList ? ItemsOf(TargetHeros) : List<Ref<Hero>>{TargetHero.Value()};
    const List<int> lives = heroes.Select([](const Ref<Hero>& hero) { return hero.Get() ? hero->Life() : 0; });
    bool served = false;
    for (int i = 0; i < heroes.Count(); ++i) {
        // A hero made anew may come back in the pooled object of one still listed: that object then holds another
        // hero, and the listed one has left the board.
        if (!heroes[i].Get() || heroes[i]->Life() != lives[i]) continue;
        // A hero off the board keeps the index (0, 0), which would raise whoever stands there instead.
        const auto slot = SlotUnder(heroes[i], *game->Board());
        const Ref<Hero> hero = slot ? HeroAt(game, slot->Index()) : nullptr;
        if (!hero) continue;
        const Vector2Int cell = slot->Index();
        served = (EffectShield && hero->BuffSet()->DoShield()) ||
                 Recreate(*game, cell, hero->ID(), hero->Grade() + AddValue);
    }
    return SuccessIf(UseList || served);
}

TreeStatus ChangeHero::OnUpdate() {
    const auto game = Game();
    const Ref<Hero> hero = HeroAt(game, TargetIndex);
    // A cell that holds a coin, or a tile whose hero has left the board, has no hero whose shield could be asked.
    if (!hero || hero->BuffSet()->DoShield()) return TreeStatus::Success;
    List<int> others;
    for (const auto& [id, level] : game->AppearHeroes()) {
        if (id != hero->ID()) others.Add(id);
    }
    if (others.IsEmpty()) return TreeStatus::Success;
    const int id = others[ClockSeededRandom().Next(others.Count())];
    Recreate(*game, TargetIndex, id, Math::Clamp(hero->Grade(), 1, BoardSupport::MaxGradeOf(id)));
    return TreeStatus::Success;
}

TreeStatus ChangeHeroGrade::OnUpdate() {
    const auto game = Game();
    const Ref<Hero> hero = HeroAt(game, TargetIndex);
    if (!hero) return TreeStatus::Failure;
    const bool lowers = HeroGrade.Value() < hero->Grade() || (UseOffSetGrade && OffSetGrade.Value() < 0);
    if (EffectShield && lowers && hero->BuffSet()->DoShield()) return TreeStatus::Success;
    HeroGrade = hero->Grade() + OffSetGrade;
    return SuccessIf(Recreate(*game, TargetIndex, hero->ID(), HeroGrade));
}

TreeStatus RemoveHero::OnUpdate() {
    const auto game = Game();
    // A tree whose object provides no battle has no board to edit; reading it would crash.
    if (!game) return TreeStatus::Failure;
    if (TargetHero) {
        const auto slot = SlotUnder(TargetHero, *game->Board());
        if (!slot || (EffectShield && TargetHero->BuffSet()->DoShield())) return TreeStatus::Failure;
        return SuccessIf(game->RemoveHero(slot->Index(), true));
    }
    // An index off the board would throw in the board's indexer; it removes nothing, so it fails as an empty slot does.
    if (!game->Board()->CheckIndexValid(TargetIndex)) return TreeStatus::Failure;
    if (EffectShield) {
        const Ref<Hero> hero = HeroAt(game, TargetIndex);
        if (!hero) return TreeStatus::Failure;
        if (hero->BuffSet()->DoShield()) return TreeStatus::Success;
    }
    return SuccessIf(game->RemoveHero(TargetIndex, true));
}

void NetTask::OnAwake() {
    ElementAction::OnAwake();
    if (!_heroRenderer) _heroRenderer = GetGameObject()->GetComponentInChildren<SpriteRenderer>();
}

TreeStatus InitNet::OnUpdate() {
    // A net object without a sprite renderer has nothing to clear; using it would crash.
    if (_heroRenderer) _heroRenderer->SetSprite(nullptr);
    return TreeStatus::Success;
}

TreeStatus CloseNet::OnUpdate() {
    const auto game = Game();
    const Ref<Hero> hero = HeroAt(game, TargetIndex);
    if (!hero || hero->BuffSet()->HasBuffType(Buff::HeroBuffType::Invincible)) return TreeStatus::Success;
    if (hero->BuffSet()->HasBuffType(Buff::HeroBuffType::ShieldHp)) {
        hero->BuffSet()->RemoveBuff(Buff::HeroBuffType::ShieldHp);
        return TreeStatus::Success;
    }
    const Ref<Sprite> picture = hero->TileSprite()->GetSprite();
    // A net object without a sprite renderer still catches the hero, and shows nothing rather than crashing.
    if (game->RemoveHero(TargetIndex, true) && _heroRenderer) {
        _heroRenderer->SetColor(Color::White);
        _heroRenderer->SetSprite(picture);
    }
    return TreeStatus::Success;
}

TreeStatus SwapBoardItemLocation::OnUpdate() {
    if (const auto game = BehaviorGameUtility::GetGame(GameFlag, Game())) game->SwapTilesInstantly(First, Second);
    return TreeStatus::Success;
}

TreeStatus SwapHeroLocation::OnUpdate() {
    const auto game = Game();
    // An object outside any battle would throw here; it swaps nothing.
    return SuccessIf(game && HeroStart.Value() != HeroEnd.Value() && SwapHeroes(*game, HeroStart, HeroEnd));
}

TreeStatus SwapHerosLocation::OnUpdate() {
    List<Ref<Hero>>& listed = ListOf(Heros);
    if (listed.Count() < 2) return TreeStatus::Failure;
    if (listed.Count() % 2 != 0) listed.RemoveAt(listed.Count() - 1);
    const List<Ref<Hero>> heroes = listed;
    const auto game = Game();
    const SequenceRef swaps = Tweens::Sequence();
    // Bound to the battle's object, not to its root, whose tweens a pause holds: the swaps go on through a pause and
    // end only with the battle. Outside a battle there is none to bind to, and the swaps find no board.
    if (game) swaps->SetTarget(game->Root()->GetGameObject());
    for (int i = 0; i + 1 < heroes.Count(); i += 2) {
        if (i > 0) swaps->AppendInterval(SwapInterval);
        swaps->AppendCallback(DelayedSwap(game, heroes[i], heroes[i + 1]));
    }
    return TreeStatus::Success;
}

TreeStatus Board1X2GridSelector::OnUpdate() {
    const auto board = BoardInFight(GameFlag, Game());
    if (!board || (Dir != Direction::Horizontal && Dir != Direction::Vertical)) return TreeStatus::Failure;
    const List<Vector2Int> pairs =
        SelectPairs(*board, Dir == Direction::Horizontal ? Vector2Int(1, 0) : Vector2Int(0, 1));
    if (pairs.IsEmpty()) return TreeStatus::Failure;
    ListOf(SelectedPairs) = pairs;
    ListOf(SelectedPosList) = pairs.Select([&](Vector2Int cell) { return board->Index2Position(cell); });
    return TreeStatus::Success;
}

List<Vector2Int> Board1X2GridSelector::SelectPairs(const Board& board, Vector2Int toNeighbour) const {
    List<Vector2Int> candidates;
    for (const Ref<Tiles::TileSlot>& slot : board) {
        if (board.CheckIndexValid(slot->Index() + toNeighbour)) candidates.Add(slot->Index());
    }
    Grid<bool> usedGrid = MakeGrid<bool>(board.Size());
    List<Vector2Int> pairs;
    while (pairs.Count() < Count.Value() && !candidates.IsEmpty()) {
        const Vector2Int cell = ListExtend::PopRandom(candidates);
        if (CellOf(usedGrid, cell) || CellOf(usedGrid, cell + toNeighbour)) continue;
        CellOf(usedGrid, cell) = CellOf(usedGrid, cell + toNeighbour) = true;
        pairs.Add(cell);
    }
    return pairs;
}

}  // namespace App::GamePlay::Behaviors
