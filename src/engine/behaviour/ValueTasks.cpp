// The stock tasks that set, compare and compute variables, and read and move objects.
#include "engine/behaviour/ValueTasks.h"

#include "base/Random.h"
#include "engine/scene/Transform.h"

namespace Engine::Trees::Stock {

namespace {

// Each task reads its shared variables as `TreeValue`s, works on them, and writes the outcome back
// or moves a transform, all within one `OnUpdate`. The tasks keep nothing else between updates, so
// a result reaches the next task only through a variable. `TreeValue` does the conversions between
// numbers and between vectors. The tasks that place or locate an object share one lookup of its
// transform and fail when that gives null.
Ref<Transform> TransformOf(const SharedVariable& target, const TreeTask& task) {
    if (!target.IsSet()) return task.GetTransform();
    const TreeValue value = target.Value();
    // For an object of another class `Get` gives an empty handle instead of throwing, so a
    // component falls through to the second attempt.
    if (const auto object = value.Get<Ref<GameObject>>()) return object->GetTransform();
    const auto component = value.Get<Ref<Component>>();
    return component ? component->GetTransform() : nullptr;
}

}  // namespace

TreeStatus Copy::OnUpdate() {
    Result.SetValue(Value.Value());
    return TreeStatus::Success;
}

TreeStatus Compare::OnUpdate() {
    const TreeValue a = A.Value(), b = B.Value();
    switch (Is) {
        case Comparison::Equal: return SuccessIf(a == b);
        case Comparison::NotEqual: return SuccessIf(a != b);
        case Comparison::Less: return SuccessIf(a.Number() < b.Number());
        case Comparison::LessOrEqual: return SuccessIf(a.Number() <= b.Number());
        case Comparison::Greater: return SuccessIf(a.Number() > b.Number());
        case Comparison::GreaterOrEqual: return SuccessIf(a.Number() >= b.Number());
    }
    return TreeStatus::Failure;
}

TreeStatus If::OnUpdate() {
    const TreeValue value = Value.Value();
    // An object is tested first because `Get<bool>` converts numbers only. None has no root and
    // counts as false.
    return SuccessIf(value.Root() ? !value.Root()->IsDestroyed() : value.Get<bool>());
}

TreeStatus Chance::OnUpdate() {
    // The draw can be exactly 1, which is not below a probability of 1, so certainty needs its own
    // test.
    return SuccessIf(Probability >= 1.0f || Random::Range(0.0f, 1.0f) < Probability);
}

TreeStatus Arithmetic::OnUpdate() {
    const TreeValue a = A.Value(), b = B.Value();
    // `a` and `b` are copies, so writing into `A` cannot disturb the operands.
    SharedVariable& result = Result.IsSet() ? Result : A;
    if (a.IsVector() || b.IsVector()) {
        const auto spread = [](const TreeValue& value) {
            // A number fills all axes: (1, 2) times 3 becomes (1, 2) times (3, 3).
            return value.IsVector() ? value.Get<Vector3>() : Vector3::One * value.Get<float>();
        };
        const Vector3 left = spread(a), right = spread(b);
        // One `Vector3` operand is enough for a result with three axes.
        const int axes = a.Holds<Vector3>() || b.Holds<Vector3>() ? 3 : 2;
        Vector3 vector;
        for (int axis = 0; axis < axes; ++axis) vector[axis] = static_cast<float>(Apply(left[axis], right[axis]));
        result.SetValue(axes == 3 ? TreeValue(vector) : TreeValue(vector.XY()));
    } else {
        const double number = Apply(a.Number(), b.Number());
        // A float variable as the result keeps the fraction: 7 divided by 2 stores 3.5 there.
        const bool whole = !a.Holds<float>() && !b.Holds<float>() && !result.Value().Holds<float>();
        result.SetValue(whole ? TreeValue(Math::ToInt(number)) : TreeValue(static_cast<float>(number)));
    }
    return TreeStatus::Success;
}

TreeStatus RandomNumber::OnUpdate() {
    const TreeValue min = Min.Value(), max = Max.Value();
    // One float among the bounds or in the result's present value selects the float range, which
    // can give `Max` itself.
    if (min.Holds<float>() || max.Holds<float>() || Result.Value().Holds<float>()) {
        Result.SetValue(Random::Range(min.Get<float>(), max.Get<float>()));
    } else {
        Result.SetValue(Random::Range(min.Get<int>(), max.Get<int>()));
    }
    return TreeStatus::Success;
}

TreeStatus MakeVector::OnUpdate() {
    Result.SetValue(Vector2(X, Y));
    return TreeStatus::Success;
}

TreeStatus SplitVector::OnUpdate() {
    const auto vector = Vector.Value().Get<Vector2>();
    X = vector.x;
    Y = vector.y;
    Length = vector.Magnitude();
    Direction.SetValue(vector.Normalized());
    return TreeStatus::Success;
}

TreeStatus OwnObject::OnUpdate() {
    Result = GetGameObject();
    return TreeStatus::Success;
}

TreeStatus PositionOf::OnUpdate() {
    const Ref<Transform> transform = TransformOf(Target, *this);
    if (transform) Result.SetValue(transform->Position());
    return SuccessIf(transform != nullptr);
}

TreeStatus PlaceAt::OnUpdate() {
    const Ref<Transform> transform = TransformOf(Target, *this);
    if (transform) transform->SetPosition(Position.Value().Get<Vector3>());
    return SuccessIf(transform != nullptr);
}

}  // namespace Engine::Trees::Stock
