// Conditions on scene objects: their contacts, their tags and where they stand.
#include "battle/behaviours/conditions/ObjectConditions.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/Board.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/projectiles/FireOutPathMovers.h"
#include "battle/view/VisualHelpers.h"

namespace App::GamePlay::Behaviors {

// Ignores a unit that belongs to a battle other than the one `TargetGame` selects, even if it
// touches the collider.
void ElementEnteredTrigger2D::OnTriggerEnter2D(Ref<Collider2D> other) {
    Ref<GamePlay::Game> game;
    if (!other || !BehaviorGameUtility::TryGetGame(TargetGame, Game(), game)) return;
    const auto element = other->GetComponent<FightElement>();
    if (!element || element->Game() != game) return;
    // `HandleElementAssignment` has to come last, because it writes outputs when it accepts. In
    // this order a rejected contact changes neither the outputs nor the flag.
    if (!IsElementTypeMatch(other->GetGameObject()->Layer(), game) || !HandleElementAssignment(element)) return;

    OtherElement = element;
    enteredTrigger = true;
}

// The type gives a mask that may cover several layers, so one bit in common with the layer of the
// collider is enough. Types outside the range from `Enemy` to `All` match nothing.
bool ElementEnteredTrigger2D::IsElementTypeMatch(int layer, const Ref<GamePlay::Game>& game) const {
    if (TargetType < FightElementType::Enemy || TargetType > FightElementType::All) return false;
    return (FightElement::ElementTypeConvertToLayer(TargetType, game) & Layers::MaskOf(layer)) != 0;
}

// Rejects before it writes. When `Hero` is wanted, `OtherEnemy` keeps its old value, and the
// reverse holds for `Enemy`. For other types both are written, so a touching hero fills
// `OtherHero` and empties `OtherEnemy`.
bool ElementEnteredTrigger2D::HandleElementAssignment(const Ref<FightElement>& element) {
    const auto hero = As<Hero>(element);
    const auto enemy = As<Enemy>(element);
    if ((TargetType == FightElementType::Hero && !hero) || (TargetType == FightElementType::Enemy && !enemy)) {
        return false;
    }
    if (TargetType != FightElementType::Enemy) OtherHero = hero;
    if (TargetType != FightElementType::Hero) OtherEnemy = enemy;
    return true;
}

// The enemy layer of the own battle decides which contacts count; the enemy's own game is not
// compared.
void EnemyEnteredTrigger2D::OnTriggerEnter2D(Ref<Collider2D> other) {
    const auto game = Game();
    if (!game || !other || other->GetGameObject()->Layer() != game->EnemyLayer()) return;
    if (const auto enemy = other->GetComponent<Enemy>()) {
        otherEnemy = enemy;
        enteredTrigger = true;
    }
}

// With `Contains`, a `Tag` of "boss" matches an object tagged "boss_2"; without it the two must be
// equal. Case matters in both. An object without a `GameObjectTag` fails.
TreeStatus HasTag::OnUpdate() {
    const auto holder = GetDefaultGameObject(Target)->GetComponent<GameObjectTag>();
    return SuccessIf(holder && (Contains ? holder->Tag().find(Tag) != std::string::npos : holder->Tag() == Tag));
}

// Fails for an arc still in flight and also for an object that has no such mover, so failure alone
// does not tell that a flight is going on.
TreeStatus IsProjecticalMoveEnd::OnUpdate() {
    const auto arc = (FireOut ? FireOut->GetGameObject() : GetGameObject())->GetComponent<AI::FireOutProjecticalMove>();
    return SuccessIf(arc && arc->End());
}

// `OnReset` restores just `Type`, so an object filled in here stays after a reset.
void CheckTargetDistance::OnStart() {
    if (!Target1) Target1.Replace(GetGameObject());
}

// The other axis is ignored: with a `MaxDistance` of 3, objects 3 apart in x and 40 apart in y
// succeed under `xAxis`. A negative limit fails for each pair.
TreeStatus CheckTargetDistance::OnUpdate() {
    if (!Target1 || !Target2) return TreeStatus::Failure;
    const Vector3 gap = Target1->GetTransform()->Position() - Target2->GetTransform()->Position();
    return SuccessIf((Type == CheckType::xAxis && Math::Abs(gap.x) <= MaxDistance) ||
                     (Type == CheckType::yAxis && Math::Abs(gap.y) <= MaxDistance));
}

TreeStatus CheckHeroInBorder::OnUpdate() {
    if (!Game()) return TreeStatus::Failure;

    const Board& board = *Game()->Board();
    const Vector2Int cell = board.Position2Index(GetDefaultGameObject(targetGameObject)->GetTransform()->Position());
    // Cleared first, so a cell away from the border does not keep the side of an earlier run.
    // Without a game the method has returned by now and the old value remains.
    reslut = 0.0f;
    // With 6 columns, index 0 gives -1, index 5 gives 1 and index 2 gives 0. On a board with a
    // single column the first test wins and gives -1. An index beyond the board gives 0, which
    // fails the condition.
    const auto side = [](int index, int count) { return index == 0 ? -1.0f : index == count - 1 ? 1.0f : 0.0f; };
    if (type == CheckType::XAxis) reslut = side(cell.x, board.ColumnCount());
    if (type == CheckType::YAxis) reslut = side(cell.y, board.RowCount());
    return SuccessIf(reslut != 0.0f);
}

void CheckHeroInBorder::OnReset() {
    targetGameObject.Replace(nullptr);
    type = CheckType::XAxis;
}

// Uses the board of the battle that `GameFlag` selects to turn cells into positions.
TreeStatus IsEnemyInBoardRect::OnUpdate() {
    const auto game = BehaviorGameUtility::GetGame(GameFlag, Game());
    if (!game || !Enemy || Enemy->Dead()) return TreeStatus::Failure;

    const Vector2 at = Enemy->GetTransform()->Position();
    const Vector2 half = RectangleSize.Value() * 0.5f;
    // `RectangleSize` is the full size, so half of it goes to each side of the centre of the cell.
    // A size of (2, 1) around (3, 4) covers x from 2 to 4 and y from 3.5 to 4.5.
    const auto isAround = [&](Vector2Int cell) {
        const Vector2 center = game->Board()->Index2Position(cell);
        const Vector2 low = center - half;
        const Vector2 high = center + half;
        return low.x <= at.x && at.x <= high.x && low.y <= at.y && at.y <= high.y;
    };
    // With several centres, lying in one of the rectangles is enough.
    return SuccessIf(Centers && !Centers->IsEmpty() ? Centers->Any(isAround) : isAround(Center));
}

// The index is checked against the board of the selected battle. Without a game it fails before
// the board is touched.
TreeStatus IsIndexInBoard::OnUpdate() {
    const auto game = BehaviorGameUtility::GetGame(GameFlag, Game());
    return SuccessIf(game && game->Board()->CheckIndexValid(Index));
}

}  // namespace App::GamePlay::Behaviors
