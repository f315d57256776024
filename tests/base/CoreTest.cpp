/*
 * Checks the object handles, the containers and the callbacks of the base library, above all at
 * their edges. Counter is the shared subject: it is an Object that also has a plain interface, and
 * its total tells how often a callback reached it. The handle tests follow its lifetime through
 * strong, weak and interface handles. The container tests change a list or a map while it is being
 * walked, and the callback tests do the same with the list of bindings.
 */
#include <gtest/gtest.h>

#include "base/Callback.h"
#include "base/Map.h"

using namespace Base;

namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual int Number() const = 0;
};

// INamed does not derive from Object, so a handle to the interface has to keep alive an object
// that it sees through another base.
struct Counter : Object, INamed {
    int Number() const override { return Total; }
    void Add(int amount) { Total += amount; }
    int Total = 0;
};

// Declared without a definition, so the test compiles only if a list of handles needs no complete
// type.
struct NeverDefined;

// While one strong handle is left, whatever its type, the object lives. Once the last is cleared,
// access through the weak or the empty handle throws instead of reading freed memory.
TEST(Ref, InterfaceHandleKeepsTheObjectAndWeakDoesNot) {
    auto counter = New<Counter>();
    const Weak<Counter> weak = counter;
    Ref<INamed> named = counter;
    counter = nullptr;
    EXPECT_EQ(As<Counter>(named), weak.Lock());
    named = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_THROW(weak->Add(1), NullReferenceError);
    EXPECT_THROW(named->Number(), NullReferenceError);
    EXPECT_THROW(Cast<Counter>(New<Object>()), CastError);

    List<Ref<NeverDefined>> incomplete(2);
    EXPECT_TRUE(incomplete.Remove(nullptr));
}

TEST(List, ChecksIndexesAlsoWhenItShrinksUnderALoop) {
    List<int> numbers{1, 2, 3};
    EXPECT_THROW(numbers[-1], IndexError);
    // The loop fixes its end at 3. Removing 1 leaves {2, 3}, the next step reads and removes 3,
    // and the third asks for index 2 of a list that holds one number.
    EXPECT_THROW(for (int number : numbers) numbers.Remove(number), IndexError);
}

TEST(List, SortIsStableAndSurvivesAnInconsistentOrder) {
    List<int> numbers;
    for (int i = 0; i < 100; ++i) numbers.Add(i);
    // The 50 even numbers come first in their old order, so index 49 holds 98 and index 50 holds
    // 1.
    numbers.SortBy([](int n) { return n % 2; });
    EXPECT_EQ(numbers[49], 98);
    EXPECT_EQ(numbers[50], 1);
    // An order that calls every pair smaller breaks the rules of std::sort. The list may end up in
    // any order here but must lose nothing, which the next sort shows.
    numbers.Sort([](int, int) { return true; });
    numbers.Sort();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(numbers[i], i);
}

// The loop frees places from key 40 down to key 4. The last freed place is reused first, so 7
// takes the place of 4 and 8 that of 5, just before the remaining 3, 2 and 1. Setting an existing
// key keeps its place.
TEST(Map, KeepsOrderAndReusesTheLastFreedPlace) {
    Map<int, int> map;
    for (int key = 40; key > 0; --key) map.Add(key, key);
    for (const auto& [key, value] : map) {
        // The key is copied because the reference points into the entry that is being removed.
        if (key > 3) map.Remove(int(key));
    }
    map.Set(2, 20);
    map.Add(7, 70);
    map.Add(8, 80);
    EXPECT_EQ(map.Values(), (List<int>{80, 70, 3, 20, 1}));
    EXPECT_THROW(map.Add(7, 0), ArgumentError);
    EXPECT_THROW(map[9], KeyError);
}

// The first call removes a binding while it runs, yet still reaches it, because it works on the
// bindings present at its start. The second call of 10 reaches only the other counter: totals 1
// and 11.
TEST(Callback, IsRemovedByTargetAndMethodAndCallsASnapshot) {
    const auto first = New<Counter>(), second = New<Counter>();
    Action<int> add = [&](int) { add -= Bind(first, &Counter::Add); };
    add += Bind(first, &Counter::Add);
    add += Bind(second, &Counter::Add);
    add(1);
    add(10);
    EXPECT_EQ(first->Total, 1);
    EXPECT_EQ(second->Total, 11);
}

TEST(Callback, WeakBindingOutlivesItsTarget) {
    auto counter = New<Counter>();
    const Action<int> add = BindWeak(counter.Get(), &Counter::Add);
    counter = nullptr;
    EXPECT_TRUE(add.IsTargetGone());
    // Calling a binding whose target is gone does nothing and does not throw.
    add(1);
}

}  // namespace
