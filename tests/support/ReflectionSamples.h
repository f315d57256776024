// Classes that the registry's and the script bindings' tests work on.
#pragma once

#include <memory>

#include "base/Json.h"
#include "base/Marks.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Routine.h"

namespace Samples {

using namespace Engine;

// The values are unordered, negative and have gaps, so an entry's value never equals its position.
// No entry is 0, so a zeroed `Mood` has no name.
enum class Mood { Calm = 2, Angry = -1, Sleepy = 7 };

struct Point {
    int X = 0;
    float Y = 0;

    // Gives a new point and leaves this one alone: {2, 1.5} scaled by 3 is {6, 4.5}.
    Point Scaled(int factor) const { return {X * factor, Y * factor}; }
};

class INamed {
public:
    virtual ~INamed() = default;
    virtual const std::string& Name() const = 0;
    virtual int Score(int bonus, const Point& at) = 0;
};

// Members of a template are compiled only when used. `Point` has no `==`, so `Holder<Point>`
// builds just as long as nothing instantiates `Holds`.
template <class T>
class Holder : public Object {
public:
    const T& Held() const { return _held; }
    void SetHeld(T held) { _held = std::move(held); }
    /// Cannot be instantiated for a `T` without `==`.
    bool Holds(const T& other) const { return _held == other; }

private:
    T _held{};
};

using PointHolder = Holder<Point>;

// `Object` comes in through the first base and `INamed` is a second one, so casts between the two
// must go through the real type and not reuse the raw address.
class Pet : public Holder<Point>, public INamed {
public:
    Pet() = default;
    explicit Pet(std::string name, int age = 1) : Age(age), _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }
    void SetName(std::string_view name) { _name = name; }
    int Score(int bonus, const Point& at) override { return Age + bonus + at.X; }

    // Each overload returns a text of its own, which shows the one that was chosen: `Feed(2)`
    // gives "int" and `Feed(2.0f)` gives "float".
    std::string Feed(int) { return "int"; }
    std::string Feed(float) { return "float"; }
    std::string Feed(const std::string&) { return "text"; }
    std::string Feed(Ref<Pet>, Mood mood = Mood::Calm) { return mood == Mood::Calm ? "pet" : "moody pet"; }
    // Writes `age` even when it returns false: an age of 0 gives false and sets the argument to 0.
    bool TryGetAge(int& age) const { return (age = Age) > 0; }
    void Fail() const { throw KeyError("no such trick"); }
    NO_SCRIPT void Secret() {}
    std::unique_ptr<int> Inexpressible() { return nullptr; }

    // Calls through the interface. A pet "Rex" of age 2 scores 2 + 10 + 5, and the three letters
    // make it 20.
    static int Ask(Ref<INamed> named) { return named->Score(10, {5, 0}) + static_cast<int>(named->Name().size()); }
    static Task<int> Later(int value) {
        co_await NextFrame();
        co_return value;
    }

    static constexpr int Legs = 4;
    static inline int Census = 0;

    // The mark's text contains a comma, so its arguments cannot be told apart by splitting at
    // commas.
    MARK(Range(0, "a, b")) int Age = 0;
    Mood Temper = Mood::Calm;
    Point Home;
    Ref<Pet> Friend;
    List<int> Tricks;
    Map<int, List<Point>> Walks;
    Callback<int(int, const std::string&)> OnCall;
    NOT_SAVED int Scratch = 0;

private:
    std::string _name;
    // A `unique_ptr` cannot be copied, so this field makes the whole class impossible to copy.
    std::unique_ptr<int> _moveOnly;
};

/// Shared collections, which scripts change in place, beside a plain one.
class Album : public Object {
public:
    // Returns the handle it was given, so the caller gets the same list and not a copy.
    static ListRef<int> Same(const ListRef<int>& pages) { return pages; }
    // Changes the caller's point through the reference, so a binding that passes a copy would lose
    // the step.
    static void Shift(Point& point) { ++point.X; }

    ListRef<int> Pages = NewList<int>({1, 2, 3});
    MapRef<std::string, int> Tags = NewMap<std::string, int>();
    ListRef<Ref<Pet>> Pets;
    List<int> Plain;
    Value Anything;
};

/// Fields, a property, a read-only property, an untyped one and a method that changes its object.
class Badge : public Object {
public:
    int Level = 2;
    bool Shiny = true;
    float Weight = 0;
    std::string Motto;
    List<int> Marks;

    int Stars() const { return _stars; }
    void SetStars(int stars) { _stars = stars; }
    std::string Label() const { return "gold"; }
    Value Extra() const { return {}; }
    // Increments first, so a new badge returns 4, and `Stars` then agrees.
    int Polish() { return ++_stars; }

private:
    int _stars = 3;
};

// Keeps only `X`, as text; `Read` always sets `Y` to 0, so {3, 7} loses its 7 on the way.
struct PointAsText {
    static Json Write(const Point& point) { return std::to_string(point.X); }
    static Point Read(const Json& json) { return {json.AsInt(), 0}; }
};

class Diary : public Object {
public:
    // The mark is on the getter. The field behind it, `_pages`, has none, so the value belongs to
    // the property and goes back in through `SetPages`.
    SAVED int Pages() const { return _pages; }
    void SetPages(int pages) { _pages = pages; }

    int Unsaved = 3;

    // Starts with a pet instead of an empty handle, so a loaded owner can be told from the default
    // by its name.
    SAVED Ref<Pet> Owner = New<Pet>("kept");
    SAVED ListRef<int> Params;
    SAVED std::optional<std::string> Note;
    SAVED Set<int> Seen;
    SAVED Value Anything;

private:
    [[maybe_unused]] SAVED std::int64_t _id = 0;
    // Stored under "at" instead of the field's name, and in the form that `PointAsText` writes.
    SAVED_AS("at") ENCODED_BY(PointAsText) Point _place;
    int _pages = 0;
};

// Refers to its own type, both directly and inside a map of lists, so kennels can form cycles.
class Kennel : public Component {
public:
    Ref<Kennel> Other;
    Map<int, List<Ref<Kennel>>> Others;
    Action<> OnBark;
    List<int> Numbers{1};

private:
    void OnClick() { ++_clicks; }

    int _clicks = 0;
};

}  // namespace Samples
