// The tasks that read one hero, a list of heroes or the line-up.
#include "battle/behaviours/getters/HeroGetterTasks.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/modes/ChapterSources.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "config/tables/SkillTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

namespace {

// Copies facts about heroes into shared variables, where later tasks of the behaviour tree read
// them. The hero comes from `Subject()`, from the tree's own `_hero` or from a shared variable,
// and the line-up comes from the battle's chapter data. A missing source is answered in one of two
// ways: some tasks fail, while others succeed and leave their outputs as they were. After such a
// success an output may therefore still hold the value of an earlier run.
int SumOfGrades(const List<Ref<Hero>>& heroes) {
    int sum = 0;
    for (const Ref<Hero>& hero : heroes) sum += hero->Grade();
    return sum;
}

// Gives one id per line-up entry, in the line-up's order. The game must have its chapter data, so
// both callers first get it through `GameInFight`.
List<int> LineupIds(const Game& game) {
    return game.ChapterDataSource()->AppearHeroes()->Select(
        [](const ChapterSource::HeroData& hero) { return hero.ID; });
}

}  // namespace

TreeStatus GetHeroID::OnUpdate() {
    if (const auto hero = Subject()) OutPut = hero->ID();
    return TreeStatus::Success;
}

TreeStatus GetHeroHashID::OnUpdate() {
    if (const auto hero = Subject()) OutPut = hero->AttackerHashID();
    return TreeStatus::Success;
}

TreeStatus GetHeroGrade::OnUpdate() {
    if (_hero) HeroGrade = _hero->Grade();
    return TreeStatus::Success;
}

// Unlike `GetHeroGrade`, reports a missing hero, so the tree can tell it from a grade that was
// read.
TreeStatus GetTargetHeroGrade::OnUpdate() {
    if (!Hero) return TreeStatus::Failure;
    HeroGrade = Hero->Grade();
    return TreeStatus::Success;
}

TreeStatus GetHeroAttackAttributeType::OnUpdate() {
    // Stored as the enum's number, the same form that `GetAttackAttributeHeroCount` compares with
    // its `TypeList`.
    if (const auto hero = Subject()) AttackAttributeType = static_cast<int>(hero->AttackAttributeType());
    return TreeStatus::Success;
}

TreeStatus GetHeroHp::OnUpdate() {
    if (const auto hero = Subject()) {
        HeroCurrentHp = hero->Hp();
        HeroMaxHp = hero->MaxHp();
        // A maximum of 0 is answered here with 0, so `ShareOfMaxHp` is not asked to divide by it.
        HeroHpPercent = hero->MaxHp() == 0 ? 0.0f : ShareOfMaxHp(*hero);
    }
    return TreeStatus::Success;
}

TreeStatus GetHeroGameObject::OnUpdate() {
    if (!_hero) return TreeStatus::Success;
    HeroGameObject = _hero->GetGameObject();
    HeroPosition = WorldPointOf(_hero).XY();
    return TreeStatus::Success;
}

TreeStatus GetTargetHeroGameObject::OnUpdate() {
    if (!TargetHero) return TreeStatus::Failure;
    OutputGameObject = TargetHero->GetGameObject();
    OutputPosition = WorldPointOf(TargetHero);
    return TreeStatus::Success;
}

TreeStatus GetHeroPosition::OnUpdate() {
    // Only a variable is told: a parameter of its own would keep the hero into the next life of a pooled projectile.
    const auto hero = Subject();
    // Comes before the null check, so a bound variable is also set to null when no hero is found.
    if (Hero.IsBound()) Hero = hero;
    if (!hero) return TreeStatus::Failure;
    Position3 = WorldPointOf(hero);
    // Taken from the value just written, so both outputs describe the same reading.
    Position2 = Position3->XY();
    return TreeStatus::Success;
}

TreeStatus GetHeroTileIndex::OnUpdate() {
    // Checked before any write, so the six outputs change together or not at all. Index (2, 3)
    // then appears as 2 and 3 in the float outputs and the int outputs alike.
    if (!_hero || !_hero->TileItem()) return TreeStatus::Failure;
    const Vector2Int index = _hero->TileIndex();
    const Vector2 real = index;
    OutputVector2 = real;
    OutputX = real.x;
    OutputY = real.y;
    OutputTileIndex = index;
    OutputXInt = index.x;
    OutputYInt = index.y;
    return TreeStatus::Success;
}

TreeStatus GetHeroBoardIndex::OnUpdate() {
    const auto hero = Subject();
    if (!hero) return TreeStatus::Failure;
    // Asks for no tile, unlike `GetHeroTileIndex`, so a hero without one still succeeds with
    // whatever `TileIndex` gives.
    TargetIndex = hero->TileIndex();
    return TreeStatus::Success;
}

// The output that doesn't fit keeps its earlier value; it is not cleared.
TreeStatus GetSelfElement::OnUpdate() {
    if (_hero) OutputHero = _hero;
    if (_enemy) OutputEnemy = _enemy;
    return TreeStatus::Success;
}

TreeStatus GetBoardHero::OnUpdate() {
    const auto board = BoardInFight(GameFlag, Game());
    // A battle that isn't fighting gives no board and is treated like an empty cell. In both cases
    // `Hero` keeps its old value, so with `NullReturnFalse` unset a success does not prove that a
    // hero was found.
    const auto found = board ? HeroAtIndex(*board, TargetIndex) : nullptr;
    if (found) Hero = found;
    return SuccessIf(found || !NullReturnFalse);
}

TreeStatus GetHeroListPositions::OnUpdate() {
    if (!Heroes) return TreeStatus::Failure;
    Positions2 = NewList(UnitsOf(Heroes).Select([](const Ref<Hero>& hero) { return WorldPointOf(hero).XY(); }));
    return TreeStatus::Success;
}

TreeStatus GetHeroListTotalGrade::OnUpdate() {
    if (!HeroList) return TreeStatus::Failure;
    // Only a missing list fails; an empty one succeeds with a sum of 0.
    HeroGrade = SumOfGrades(UnitsOf(HeroList));
    return TreeStatus::Success;
}

TreeStatus GetHeroMaxAndSumGrade::OnUpdate() {
    const List<Ref<Hero>> heroes = UnitsOf(Heros);
    // The result of `MaxObject` is dereferenced below, so there must be at least one hero.
    if (heroes.IsEmpty()) return TreeStatus::Failure;
    const int highest =
        EnumerableExtend::MaxObject(heroes, [](const Ref<Hero>& hero) { return hero->Grade(); })->Grade();
    // The filter can't come out empty, because `highest` was taken from the same list. Grades 2, 3
    // and 3 give a maximum of 3, a sum of 8 and a random choice between the last two heroes.
    MaxGradeHero =
        ListExtend::Random(heroes.Where([highest](const Ref<Hero>& hero) { return hero->Grade() == highest; }));
    OutPutHeroMaxGrade = highest;
    OutPutHeroSumGrade = SumOfGrades(heroes);
    return TreeStatus::Success;
}

TreeStatus GetAttackAttributeHeroCount::OnUpdate() {
    const List<int> types = ItemsOf(TypeList);
    // Both conditions must hold: with `MinGrade` 2, a hero of grade 2 is left out and one of grade
    // 3 is kept. An empty `TypeList` matches nobody and gives a count of 0.
    ListOf(Targets) = UnitsOf(HeroList).Where([&](const Ref<Hero>& hero) {
        return types.Contains(static_cast<int>(hero->AttackAttributeType())) && hero->Grade() > MinGrade.Value();
    });
    HeroCount = Targets->Count();
    return TreeStatus::Success;
}

TreeStatus GetAppearHeroAttackAttribute::OnUpdate() {
    const auto game = Game();
    // A tree outside any battle has no appeared heroes to read; reading them would crash.
    if (!game) return TreeStatus::Success;
    int count = 0;
    for (const auto& [id, level] : game->AppearHeroes()) {
        // Without an exclusion list nobody is skipped.
        if (NotIncludedHeroes && NotIncludedHeroes->Contains(id)) continue;
        const auto row = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(id);
        // An id without a config row has no known element and is not counted.
        if (row && row->AttackAttribute == static_cast<int>(Type)) ++count;
    }
    OutPutNumber = count;
    OutPutNumberFloat = static_cast<float>(count);
    return TreeStatus::Success;
}

TreeStatus GetFormationList::OnUpdate() {
    if (const auto game = GameInFight(TargetGame, Game())) ListOf(Formation) = LineupIds(*game);
    return TreeStatus::Success;
}

TreeStatus GetFormationExistCount::OnUpdate() {
    if (const auto game = GameInFight(TargetGame, Game())) {
        const List<int> formation = ItemsOf(Formation);
        // Adds to what `Count` already holds, so the tree must set its starting value. With
        // `Count` 1, a line-up of 4, 7, 9 and a formation of 7, 9, the result is 3. A second run
        // would make it 5.
        Count += LineupIds(*game).CountIf([&](int id) { return formation.Contains(id); });
    }
    return TreeStatus::Success;
}

TreeStatus GetSkillCoreFormationList::OnUpdate() {
    if (SkillCoreID.Value() <= 0) return TreeStatus::Success;
    // Cleared before the lookup, so a positive id without a row leaves an empty list, while an id
    // of 0 or less leaves the old list untouched.
    ListOf(Formation).Clear();
    if (const auto row = ConfigManager::GetConfig<SkillCoreConfigTable>()->GetRowData(SkillCoreID)) {
        Formation->Add(row->HeroId);
        Formation->AddRange(row->RelationHeroes);
    }
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
