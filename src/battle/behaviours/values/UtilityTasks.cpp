// Small tools of the battle's trees: other trees' variables, mirroring, random points and unit lists.
#include "battle/behaviours/values/UtilityTasks.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/projectiles/FireOut.h"
#include "engine/behaviour/BehaviorTree.h"

namespace GameCore::Behaviors {

namespace {

/// How far beyond its width and height `GetRandomPosition` reaches.
constexpr int RandomPositionMargin = 3;

// The fixed point that positions on a board are measured from when they are carried over to
// another one.
Vector2 FirstCellOf(const Ref<Game>& game) {
    return game->Board()->Item(0, 0)->Position();
}

template <class Unit>
void AddObjectsOf(const SharedList<Ref<Unit>>& units, List<Ref<GameObject>>& objects) {
    for (const Ref<Unit>& unit : ItemsOf(units)) objects.Add(unit->GetGameObject());
}

}  // namespace

// Searches all trees on the object and takes the first that knows the name. If none does, the task
// fails and `VariableValue` is untouched.
TreeStatus GetBehaviorVariable::OnUpdate() {
    for (const auto& tree : GetDefaultGameObject(TargetGameObject)->GetComponents<BehaviorTree>()) {
        if (const Ref<Variable> variable = tree->GetVariable(VariableName)) {
            VariableValue.SetValue(variable->Value());
            return TreeStatus::Success;
        }
    }
    return TreeStatus::Failure;
}

// Writes to every tree on the object, unlike the getter, which stops at the first match. It
// succeeds even when there is no tree.
TreeStatus SetBehaviorVariable::OnUpdate() {
    for (const auto& tree : GetDefaultGameObject(TargetGameObject)->GetComponents<BehaviorTree>()) {
        tree->SetVariableValue(VariableName, VariableValue.Value());
    }
    return TreeStatus::Success;
}

TreeStatus AdjustPVPPosition::OnUpdate() {
    const auto game = Game();
    if (!game) return TreeStatus::Failure;

    // Only y is ever mirrored. Plain values are just multiplied by this sign, since they are
    // offsets with no origin of their own.
    const float sign = game->ReverseY ? -1.0f : 1.0f;
    OutputFloat = InputFloat * sign;
    if (InputVector2.IsPresent()) OutputVector2 = InputVector2.Value() * Vector2(1, sign);
    if (OutputVector3.IsPresent()) OutputVector3 = Vector3::Scale(InputVector3, {1, sign, 1});

    Vector2 point = AbsoluteInputPoint2;
    if (game->ReverseY) {
        // An absolute point must be mirrored about a board's first cell, not about the world's
        // origin. With the own first cell at (0, 0) and this game's at (0, 10), the point (2, 3)
        // becomes (2, -3) and then (2, 7).
        point = (point - FirstCellOf(GameManager::Instance()->SelfGame())) * Vector2(1, sign) + FirstCellOf(game);
    }
    AbsoluteOutputPoint2 = point;
    return TreeStatus::Success;
}

TreeStatus GetRandomPosition::OnUpdate() {
    // Without `Top` no point is drawn and `OutPutPos` keeps its value.
    if (!Top) return TreeStatus::Success;
    // With `Width` 5 and `Height` 8, x lies between -8 and 8 and y between 8 and 11, both whole
    // numbers.
    const int x = Random::Range(-Width - RandomPositionMargin, Width + RandomPositionMargin);
    const int y = Random::Range(Height, Height + RandomPositionMargin);
    OutPutPos = Vector2(Vector2Int(x, y));
    return TreeStatus::Success;
}

TreeStatus GetRandomPositionInCircle::OnUpdate() {
    const float angle = Random::Range(0.0f, 360.0f) * Math::Deg2Rad;
    // The radius is drawn evenly, not the area, so points lie denser towards the inner edge.
    const float radius = Random::Range(InnerRadius.Value(), OuterRadius.Value());
    // Without `UseCenter` the ring lies around the acting hero, who must then exist.
    const Vector2 center = UseCenter ? Center.Value() : _hero->GetTransform()->Position().XY();
    Output = center + radius * Vector2(Math::Cos(angle), Math::Sin(angle));
    return TreeStatus::Success;
}

// Succeeds without a board too, and then leaves `OutPutRowCount` as it was.
TreeStatus GetRowCount::OnUpdate() {
    Ref<Board> board;
    if (BehaviorGameUtility::TryGetBoard(TargetGame, Game(), board)) OutPutRowCount = board->RowCount();
    return TreeStatus::Success;
}

TreeStatus AddPercent::OnUpdate() {
    // `Ratio` is a fraction: an `Input` of 200 with 0.25 gives 250 for an increase and 150
    // otherwise.
    Output = Input * (Type == AddPercentType::Increase ? 1 + Ratio : 1 - Ratio);
    return TreeStatus::Success;
}

// A filled `HeroList` takes precedence and `Hero` is then ignored. An empty list falls back to
// `Hero`, then to the acting hero, and the task fails only without any of them.
TreeStatus ChangeHeroMaxHp::OnUpdate() {
    if (HeroList && !HeroList->IsEmpty()) {
        for (const auto& hero : ItemsOf(HeroList)) Change(*hero);
        return TreeStatus::Success;
    }
    const auto hero = Hero ? Hero.Value() : _hero;
    if (!hero) return TreeStatus::Failure;
    Change(*hero);
    return TreeStatus::Success;
}

void ChangeHeroMaxHp::Change(App::GamePlay::Hero& hero) const {
    // The share is taken of the present maximum, so repeated runs compound. It rounds down: 0.15
    // of 250 adds 37, and -0.15 takes away 38. The two flat offsets are summed before rounding.
    hero.AddMaxHp(Math::FloorToInt(IsPercentage ? Percentage * hero.MaxHp() : OffsetHp + OffsetHpInt));
}

// Keeps a fixed order of heroes, enemies and projectiles, and repeats stay in. `OutPut` receives a
// new list at each run.
TreeStatus ElementList2GameObjectList::OnUpdate() {
    List<Ref<GameObject>> objects;
    AddObjectsOf(HeroList, objects);
    AddObjectsOf(EnemyList, objects);
    AddObjectsOf(FireOutList, objects);
    OutPut = NewList(std::move(objects));
    return TreeStatus::Success;
}

TreeStatus ElementComparition::OnUpdate() {
    // `CompareEnemy` takes precedence: `CompareHero` counts only when it is off. With both off the
    // task fails.
    return SuccessIf(CompareEnemy ? Enemy1 == Enemy2 : CompareHero && Hero1 == Hero2);
}

TreeStatus GetGlobalGameObject::OnUpdate() {
    // `Actor` is asked only when there is a unit to act; otherwise the lookup uses the key 0.
    const int heroId = _hero || _heroGlobal ? Actor()->ID() : 0;
    const auto global = Game()->FightGround()->GlobalBehaviours().GetOrDefault(heroId);
    if (!global) return TreeStatus::Failure;
    OutPutGlobalGameObject = global->GetGameObject();
    return TreeStatus::Success;
}

}  // namespace GameCore::Behaviors
