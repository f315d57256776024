/*
 * Holds freshly made behaviour tasks against rows of expected defaults. Each task is found and
 * made by name through reflection; its listed parameters are compared with their texts, and its
 * other public fields must equal a new value of their type. Shared parameters are first opened to
 * the value they own, so both kinds of field go through the same comparison.
 */
#include "tests/support/TaskDefaults.h"

#include <algorithm>
#include <cstdio>

#include "engine/behaviour/TreeTask.h"
#include "engine/reflect/TypeOf.h"
#include "gtest/gtest.h"

using namespace Engine;

namespace TaskDefaults {
namespace {

/// The value that a parameter holds by itself, or the plain field.
ValueRef OwnValueOf(ValueRef field) {
    const Type& type = field.GetType();
    if (!type.IsA(TypeOf<Trees::SharedBase>())) return field;
    // Found by its name, so renaming `_own` in the shared parameters would break this lookup; a
    // type without it gives an empty reference.
    const Field* own = type.FindField("_own");
    return own ? own->Of(field) : ValueRef();
}

bool Reads(ValueRef value, const std::string& text) {
    const Type& type = value.GetType();
    if (type == TypeOf<Color>()) return text == "white" && value.As<Color>() == Color::White;
    if (type == TypeOf<Quaternion>()) return text == "identity" && value.As<Quaternion>() == Quaternion::Identity;
    if (type == TypeOf<Vector2>()) {
        float x = 0;
        float y = 0;
        // Both numbers must be read, so "1" alone fails. The comparison with the field is by
        // `Vector2`'s own equality.
        return std::sscanf(text.c_str(), "%f %f", &x, &y) == 2 && value.As<Vector2>() == Vector2(x, y);
    }
    // Other types parse the text into a value of the field's own type, so "2" is compared as an
    // int or a float as the field demands.
    Value expected(type);
    expected.SetFromText(text);
    return value.Equals(expected);
}

bool IsZero(ValueRef value) {
    return value.Equals(Value(value.GetType()));
}

const Field* ParameterOf(const Type& task, const std::string& name) {
    for (const Field* field : task.Fields()) {
        if (field->IsPublic() && field->Name() == name) return field;
    }
    return nullptr;
}

}  // namespace

Values Join(Values first, const Values& second) {
    // Keeps duplicates: a parameter listed in both parts is checked against both texts.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void ExpectEachTaskStartsAtItsDefaults(const std::vector<Row>& rows) {
    for (const auto& [name, defaults] : rows) {
        SCOPED_TRACE(name);
        const Type* task = FindType(name, &TypeOf<Trees::TreeTask>());
        // A failure here ends the whole check, including later rows, because nothing can be made
        // from a missing or abstract type. The expectations below let the rest go on.
        ASSERT_TRUE(task && !task->IsAbstract());
        // Keeps the task alive while the value references below point into it.
        const Ref<Object> made = task->NewObject();

        for (const auto& [parameter, text] : defaults) {
            const Field* field = ParameterOf(*task, parameter);
            ASSERT_TRUE(field) << parameter;
            EXPECT_TRUE(Reads(OwnValueOf(field->Of(*made)), text)) << parameter << " is not " << text;
        }
        for (const Field* field : task->Fields()) {
            const bool listed =
                std::ranges::any_of(defaults, [&](const auto& entry) { return entry.first == field->Name(); });
            // Skips fields that an engine class declares, such as those a task inherits. The loop
            // above does not look at the owner, so a row can still list such a field.
            if (!field->IsPublic() || field->Owner().FullName().starts_with("Engine::") || listed) continue;
            const ValueRef value = field->Of(*made);
            // An untyped shared variable has no value of its own to compare with zero; it must be
            // unbound.
            if (field->GetType() == TypeOf<Trees::SharedVariable>()) {
                EXPECT_FALSE(value.As<Trees::SharedVariable>().IsSet()) << field->Name();
            } else {
                EXPECT_TRUE(IsZero(OwnValueOf(value))) << field->Name() << " is not zero";
            }
        }
    }
}

}  // namespace TaskDefaults
