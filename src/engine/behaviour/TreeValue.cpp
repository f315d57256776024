// Conversions between the values of a tree.
#include "engine/behaviour/TreeValue.h"

#include "engine/behaviour/Shared.h"
#include "engine/reflect/Type.h"

namespace Engine::Trees {

namespace {

// Converts and compares the values that variables and parameters of a tree hold. Numbers, bools
// among them, meet as double and vectors as Vector3, so ConvertedLike and the equality test need
// no case for each pair of types. SharedVariable passes a new value on to its variable when bound,
// and otherwise keeps it itself.
bool IsNumber(const TreeValue& value) {
    return value.Holds<int>() || value.Holds<float>() || value.Holds<bool>();
}

// The value must be a vector, which callers check with IsVector first.
Vector3 VectorOf(const TreeValue& value) {
    if (value.Holds<Vector2Int>()) return Vector2(value.Get<Vector2Int>());
    return value.Holds<Vector2>() ? Vector3(value.Get<Vector2>()) : value.Get<Vector3>();
}

}  // namespace

// Double keeps an int such as 16777217 exact, which float would round to 16777216.
double TreeValue::Number() const {
    if (Holds<bool>()) return Get<bool>();
    return Holds<int>() ? static_cast<double>(Get<int>()) : Get<float>();
}

Object* TreeValue::Root() const {
    const auto* object = std::get_if<Ref<Object>>(&_value);
    return object ? object->Root() : nullptr;
}

// Only the type of the sample matters, not its value: 2 converted like `false` gives true.
TreeValue TreeValue::ConvertedLike(const TreeValue& sample) const {
    if (IsNumber(*this) && IsNumber(sample)) {
        const double number = Number();
        if (sample.Holds<bool>()) return number != 0;
        return sample.Holds<int>() ? TreeValue(Math::ToInt(number)) : TreeValue(static_cast<float>(number));
    }
    if (IsVector() && sample.IsVector()) {
        const Vector3 vector = VectorOf(*this);
        if (sample.Holds<Vector2Int>()) return Vector2Int::RoundToInt(vector);
        return sample.Holds<Vector2>() ? TreeValue(vector.XY()) : TreeValue(vector);
    }
    const auto name = [](const auto& held) { return typeid(held).name(); };
    ThrowBadCast(std::visit(name, _value), std::visit(name, sample._value));
}

bool TreeValue::operator==(const TreeValue& other) const {
    const auto isNothing = [](const TreeValue& value) {
        return value.IsNone() || (value.Root() && value.Root()->IsDestroyed());
    };
    // Tested first, so a destroyed object equals an empty value and another destroyed object, but
    // nothing else.
    if (isNothing(*this) || isNothing(other)) return isNothing(*this) && isNothing(other);
    if (IsNumber(*this) && IsNumber(other)) return Number() == other.Number();
    if (IsVector() && other.IsVector()) return VectorOf(*this) == VectorOf(other);
    const auto equals = [&]<class T>(const T& held) {
        if constexpr (std::equality_comparable<T>) {
            // Different types compare as unequal without an error.
            return other.Holds<T>() && held == std::get<T>(other._value);
        } else {
            return false;
        }
    };
    return std::visit(equals, _value);
}

void* Detail::CastObject(Object* object, const std::type_info& pointerType) {
    if (!object || pointerType == typeid(Object*)) return object;
    return Tables::Lookup(pointerType).CastFrom(object);
}

// When bound, the write reaches every parameter that shares the variable.
void SharedVariable::SetValue(const TreeValue& value) {
    if (IsBound()) {
        _variable->SetValue(value);
    } else {
        _own = value;
    }
    _state = State::Set;
}

Ref<Variable> SharedVariable::MakeVariable() const {
    return New<Detail::TypedVariable<TreeValue>>();
}

}  // namespace Engine::Trees
