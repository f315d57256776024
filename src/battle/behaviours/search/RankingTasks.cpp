// The tasks that sort a list of units in place, and take the best from it.
#include "battle/behaviours/search/RankingTasks.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/tower/Tower.h"
#include "config/tables/HeroTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

namespace {

// Orders shared lists of enemies or heroes by place, hit points or grade, and picks leading units
// from them. The sorting tasks go through SortUnits, which changes the bound input list itself, so
// whatever else shares that list sees the new order. Those with a separate output list then copy
// the leading entries with CopyLeading. SortKey turns the chosen operation into a number per world
// point, lower first. Tasks that need just one unit may scan instead and leave the order alone.
template <class Unit, class Less>
void SortUnits(SharedList<Ref<Unit>>& list, Less less) {
    // An empty entry never comes before anything, and a filled one always comes before an empty
    // one. Two empty entries compare false both ways, as a strict ordering needs, and less is
    // called only with two filled ones.
    if (list) list->Sort([&](const Ref<Unit>& a, const Ref<Unit>& b) -> bool { return a && (!b || less(a, b)); });
}

template <class Unit, class Key>
void SortUnitsBy(SharedList<Ref<Unit>>& list, Key key) {
    SortUnits(list, [&](const Ref<Unit>& a, const Ref<Unit>& b) { return key(*a) < key(*b); });
}

template <class Unit>
void SortByPlace(SharedList<Ref<Unit>>& list, const Callback<float(Vector3)>& key) {
    // An empty key means that there is nothing to sort by, and the list keeps its order.
    if (key) SortUnitsBy(list, [&](const Unit& unit) { return key(WorldPointOf(&unit)); });
}

template <class Unit>
void SortByMostHp(SharedList<Ref<Unit>>& list) {
    SortUnits(list, [](const Ref<Unit>& a, const Ref<Unit>& b) { return a->Hp() > b->Hp(); });
}

/// Empties `output` first, so that with one list bound to both nothing is left to copy.
template <class Unit>
void CopyLeading(SharedList<Ref<Unit>>& output, const SharedList<Ref<Unit>>& input, int count) {
    ListOf(output).Clear();
    output->AddRange(Leading(UnitsOf(input), count));
}

}  // namespace

Callback<float(Vector3)> SortUnitsTask::SortKey() const {
    // The two distance operations need no battle, so they are settled before the game is looked
    // up.
    if (OperationType == Operation::FarIncrease || OperationType == Operation::FarDecrease) {
        // The sort is always ascending, so a negative sign reverses it: distances 2 and 5 become
        // -2 and -5, and the farther unit comes first.
        const float sign = OperationType == Operation::FarIncrease ? 1.0f : -1.0f;
        return
            [sign, origin = WorldPointOf(this).XY()](Vector3 point) { return sign * Vector2::Distance(origin, point); };
    }
    const auto game = BehaviorGameUtility::GetGame(GameFlag, Game());
    if (!game || (OperationType != Operation::NearToCastle && OperationType != Operation::FarToCastle)) return {};
    // Signed, and the same on the mirrored board, where enemies come from the other side of the line.
    const float sign = OperationType == Operation::NearToCastle ? 1.0f : -1.0f;
    // The difference isn't made absolute: with the tower at y 1, units at y 0 and 4 get -1 and 3,
    // so NearToCastle puts the unit below the line first.
    return [sign, line = game->Tower()->Y()](Vector3 point) { return sign * (point.y - line); };
}

TreeStatus SortEnemyList::OnUpdate() {
    SortByPlace(EnemyList, SortKey());
    return TreeStatus::Success;
}

TreeStatus SortHeroList::OnUpdate() {
    SortByPlace(HeroList, SortKey());
    return TreeStatus::Success;
}

TreeStatus GetHeroListByHpSort::OnUpdate() {
    switch (SortType) {
        case HpSortType::More: SortByMostHp(OriginHeroList); break;
        case HpSortType::Less: SortUnitsBy(OriginHeroList, std::mem_fn(&Hero::Hp)); break;
        case HpSortType::PercentMore:
            // Negated because SortUnitsBy puts the lowest key first: shares of 0.9 and 0.4 become
            // -0.9 and -0.4, so the healthier hero leads.
            SortUnitsBy(OriginHeroList, [](const Hero& hero) { return -ShareOfMaxHp(hero); });
            break;
        case HpSortType::PercentLess: SortUnitsBy(OriginHeroList, &ShareOfMaxHp<Hero>); break;
    }
    CopyLeading(OutPut, OriginHeroList, Count);
    return TreeStatus::Success;
}

bool GetTopHeroList::HeroGradeSort(const Ref<Hero>& a, const Ref<Hero>& b) {
    // Pairs compare their first members and look at the second only on a tie: grade 3 with quality
    // 1 goes before grade 2 with quality 5. Both heroes must exist, which SortUnits sees to.
    return std::pair(a->Grade(), a->HeroConfig()->Quality) > std::pair(b->Grade(), b->HeroConfig()->Quality);
}

TreeStatus GetTopHeroList::OnUpdate() {
    ListOf(Result).Clear();
    SortUnits(OriginalHeros, &HeroGradeSort);
    CopyLeading(Result, OriginalHeros, Count);
    // Written ahead of the early return, so an empty Result resets TopGrade to 0.
    TopGrade = Result->IsEmpty() ? 0 : Result->First()->Grade();
    if (Result->IsEmpty()) return TreeStatus::Success;
    FirstTopHero = Result->First();
    FirstTopHeroGameObject = FirstTopHero->GetGameObject();
    return TreeStatus::Success;
}

TreeStatus GetTopHpEnemy::OnUpdate() {
    Ref<GamePlay::Enemy> best;
    for (const auto& enemy : UnitsOf(OriginalList)) {
        // The strict comparison keeps the earlier enemy on a tie. Since best starts empty, an
        // enemy with 0 hit points can still be chosen.
        if (!best || enemy->Hp() > best->Hp()) best = enemy;
    }
    Enemy = best;
    TopHp = best ? best->Hp() : 0;
    return TreeStatus::Success;
}

TreeStatus GetTopHpHero::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    if (!board) return TreeStatus::Success;
    Hero = nullptr;
    TopHp = 0;
    for (int x = 0; x < board->ColumnCount(); ++x) {
        for (int y = 0; y < board->RowCount(); ++y) {
            const auto hero = GetHero(board->Item({x, y}));
            // TopHp serves as the running maximum and starts at 0, so a hero with 0 hit points is
            // never chosen. Equal values are skipped: with 50, 80 and 80 the second hero stays.
            if (!hero || hero->Hp() <= TopHp.Value()) continue;
            Hero = hero;
            TopHp = hero->Hp();
        }
    }
    return TreeStatus::Success;
}

Ref<Hero> GetTopHpHero::GetHero(const Ref<Tiles::TileSlot>& slot) const {
    return HeroInSlot(*slot);
}

TreeStatus GetHighestHpEnemy::OnUpdate() {
    SortByMostHp(EnemyList);
    // Empty entries sort to the end, so First is empty only when the list holds nothing else.
    if (EnemyList && !EnemyList->IsEmpty()) Enemy = EnemyList->First();
    return TreeStatus::Success;
}

TreeStatus GetHighestHpEnemyList::OnUpdate() {
    SortByMostHp(OriginEnemyList);
    CopyLeading(EnemyList, OriginEnemyList, Count);
    return TreeStatus::Success;
}

TreeStatus GetBestHero::OnUpdate() {
    // The steps below read every entry without a check, so they rely on UnitsOf to give no empty
    // ones.
    const List<Ref<Hero>> heroes = UnitsOf(Heros);
    if (heroes.IsEmpty()) return TreeStatus::Success;
    const auto quality = [](const Ref<Hero>& hero) { return hero->HeroConfig()->Quality; };
    int maxGrade = heroes.First()->Grade();
    for (const Ref<Hero>& hero : heroes) maxGrade = Math::Max(maxGrade, hero->Grade());
    // TargetHero keeps its earlier value here, as it does for an empty list.
    if (maxGrade <= 1) return TreeStatus::Success;
    // Grade decides before quality: for (grade, quality) of (3, 1), (3, 4) and (2, 5), the first
    // two remain, the highest quality among them is 4, and the draw can only give the second.
    const List<Ref<Hero>> best = heroes.Where([&](const Ref<Hero>& hero) { return hero->Grade() >= maxGrade; });
    int maxQuality = quality(best.First());
    for (const Ref<Hero>& hero : best) maxQuality = Math::Max(maxQuality, quality(hero));
    // In the order of the list, which the draw picks from.
    TargetHero = ListExtend::Random(best.Where([&](const Ref<Hero>& hero) { return quality(hero) >= maxQuality; }));
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
