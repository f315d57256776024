// Tasks that convert and combine numbers and vectors.
#include "battle/behaviours/values/NumberTasks.h"

#include "foundation/extend/ValueExtend.h"

namespace App::GamePlay::Behaviors {

// The integer is widened before the choice, so all four operations run in float: 5 divided by 2
// gives 2.5.
TreeStatus FloatAndIntOperator::OnUpdate() {
    const float operand = static_cast<float>(param2.Value());
    switch (operation) {
        case Operation::Add: storeResult = param1 + operand; break;
        case Operation::Subtract: storeResult = param1 - operand; break;
        case Operation::Multiply: storeResult = param1 * operand; break;
        // A `param2` of 0 does not fail the task; float division then stores an infinity, or NaN
        // for 0 by 0.
        case Operation::Divide: storeResult = param1 / operand; break;
    }
    return TreeStatus::Success;
}

void FloatAndIntOperator::OnReset() {
    operation = Operation::Add;
    ResetParameters(param1, param2, storeResult);
}

// The modes differ most below zero: -2.5 becomes -3 with `Floor`, -2 with `Ceil` and -2 with
// `Round`, while `Round` takes 3.5 to 4.
TreeStatus FloatToInt::OnUpdate() {
    switch (operation) {
        case Operation::Floor: result = Math::FloorToInt(param1); break;
        case Operation::Ceil: result = Math::CeilToInt(param1); break;
        case Operation::Round: result = Math::RoundToInt(param1); break;
        // Catches a stored value that matches no member of the enum, so `result` is always
        // written.
        default: result = 0;
    }
    return TreeStatus::Success;
}

void FloatToInt::OnReset() {
    operation = Operation::Floor;
    ResetParameters(param1, result);
}

// Exact up to 16777216; beyond that a float can no longer hold every integer, and the result is
// rounded.
TreeStatus IntToFloat::OnUpdate() {
    result = static_cast<float>(param.Value());
    return TreeStatus::Success;
}

// One rotation serves both directions by flipping the sign of the angle. (1, 0) with an `Angle` of
// 90 becomes (0, 1) for `Right` and (0, -1) for `Left`; a negative `Angle` swaps the two.
TreeStatus RotateVector2::OnUpdate() {
    OutputDirection = Vector2Extend::Rotate(InputDirection, Type == RotateType::Right ? Angle.Value() : -Angle.Value());
    return TreeStatus::Success;
}

// The order of the inputs sets the sign: from (1, 0) to (0, 1) is 90, the other way round -90.
TreeStatus GetSignedAngle::OnUpdate() {
    storeResult = Vector2::SignedAngle(firstVector2, secondVector2);
    return TreeStatus::Success;
}

void GetSignedAngle::OnReset() {
    ResetParameters(firstVector2, secondVector2, storeResult);
}

TreeStatus Vector2IntGetXY::OnUpdate() {
    // Written before y, which matters when both outputs share one variable: (3, 7) then leaves 7
    // in it.
    storeX = vector2Variable->x;
    storeY = vector2Variable->y;
    return TreeStatus::Success;
}

void Vector2IntGetXY::OnReset() {
    ResetParameters(vector2Variable);
    storeX.ReplaceTogetherWith(storeY, 0);
}

TreeStatus Vector2IntSetXY::OnUpdate() {
    vector2 = Vector2Int(storeXVariable, storeYVariable);
    return TreeStatus::Success;
}

void Vector2IntSetXY::OnReset() {
    // Once joined, a 4 written to either integer makes the vector (4, 4).
    storeXVariable.ReplaceTogetherWith(storeYVariable, 0);
    ResetParameters(vector2);
}

TreeStatus Vector2IntOperator::OnUpdate() {
    const Vector2Int first = firstVector2;
    const Vector2Int second = secondVector2;
    switch (operation) {
        case Operation::Add: storeResult = first + second; break;
        case Operation::Subtract: storeResult = first - second; break;
        // Multiplies part by part: (2, 3) and (4, 5) give (8, 15).
        case Operation::Scale: storeResult = Vector2Int(first.x * second.x, first.y * second.y); break;
    }
    return TreeStatus::Success;
}

void Vector2IntOperator::OnReset() {
    operation = Operation::Add;
    ResetParameters(firstVector2, secondVector2, storeResult);
}

TreeStatus Vector2ToVector3::OnUpdate() {
    Store = Vector3(Input.Value());
    return TreeStatus::Success;
}

// Drops z, so a vector taken through here and back by `Vector2ToVector3` loses its depth.
TreeStatus Vector3ToVector2::OnUpdate() {
    Store = Input->XY();
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
