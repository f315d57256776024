/*
 * Runs Lua chunks against sample C++ types and checks the outcome on both sides of the border.
 * Scripts enter through Run, while single values, functions and tables cross through the
 * environment's global table. A failed assert inside a chunk leaves Run as a LuaError and so fails
 * the test. Tasks and routines advance only when World::Step is called, so those tests start the
 * work, step, and then look at the result.
 */
#include "engine/lua/LuaEnv.h"

#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "tests/support/ReflectionSamples.h"

namespace Samples {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives each test an environment of its own, with Pet and Mood as globals. The member _env is made
// before the constructor's body runs its first chunk.
class LuaEnvTest : public testing::Test {
protected:
    LuaEnvTest() { Run("Pet, Mood = Native.Samples.Pet, Native.Samples.Mood"); }
    // The world is emptied in the body, before the member _env is released, so routines and
    // components go while their environment still exists.
    ~LuaEnvTest() override { World::Reset(); }

    Value Run(std::string_view text) { return _env->DoString(text); }

    Ref<LuaEnv> _env = New<LuaEnv>();
};

TEST_F(LuaEnvTest, ReachesConstructorsFieldsPropertiesAndOverloads) {
    // Tables turn into structures by field name or by position: {X = 2} scaled by 4 gives X == 8,
    // and {1, 2.5} gives Y == 2.5. Feed chooses its overload by the Lua type, telling 1 from 1.5,
    // and takes an enum value as a member or as its name. The age that TryGetAge finds comes back
    // as a second result.
    Run(R"(
        local pet = Pet("Rex", 3)
        assert(pet:Name() == "Rex" and pet._name == "Rex" and pet.Age == 3 and Pet("Bo").Age == 1)
        pet.Name = "Max"
        pet.Held = {X = 2}
        assert(pet:Name() == "Max" and pet:Held():Scaled(4).X == 8)
        assert(pet:Feed(1) == "int" and pet:Feed(1.5) == "float" and pet:Feed("x") == "text")
        assert(pet:Feed(pet) == "pet" and pet:Feed(nil, Mood.Angry) == "moody pet" and pet:Feed(pet, "Sleepy") == "moody pet")
        local found, age = pet:TryGetAge()
        assert(found and age == 3)

        pet.Friend = pet
        assert(rawequal(pet.Friend, pet) and Native.Is(pet, Native.Samples.INamed))
        pet.Friend = nil
        pet.Walks = {[7] = {{1, 2.5}}}
        assert(pet.Walks[7][1].Y == 2.5)
        Pet.Census = Pet.Legs
    )");
    EXPECT_EQ(Pet::Census, 4);
}

TEST_F(LuaEnvTest, MistakesAreErrorsThatNameTheirPlace) {
    // Pairs a chunk with a part of the message it must raise. 1 << 40 is a whole number but too
    // large for a 32-bit int, while 1.5 is refused for not being whole. The assert around load is
    // needed because load returns nil and a message instead of raising an error.
    const std::pair<const char*, const char*> cases[] = {
        {"Pet():Fail()", "chunk:1: no such trick"},
        {"Pet():Secret()", "has no member 'Secret'"},
        {"Pet():Feed(true)", "Pet.Feed cannot be called with (Pet, boolean)"},
        {"Pet.Name()", "cannot be called"},
        {"Pet().Age = 1.5", "expected int, got number"},
        {"Pet().Age = 1 << 40", "does not fit"},
        {"Pet().Home = {Z = 1}", "has no field Z"},
        {"Pet.Legs = 3", "read-only"},
        {"return Native.Nowhere", "has no member 'Nowhere'"},
        {"require 'absent'", "module 'absent' not found"},
        {"os.execute('true')", "nil value"},
        {"assert(load(string.dump(function() end)))", "binary chunk"},
        {"if then", "chunk:1:"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Run(text); }, ThrowsMessage<LuaError>(HasSubstr(message))) << text;
    }
}

TEST_F(LuaEnvTest, ScriptsReadTheAddressesButNotTheSecretsOfTheSettings) {
    // Joining an empty string proves that ServerUrl is readable text: a nil would raise an error,
    // and a number would not equal the joined string. The global stays set for the chunks below.
    Run("settings = Native.Engine.Settings.Current(); assert(settings.ServerUrl == settings.ServerUrl .. '')");
    for (const char* secret : {"LoginSecret", "SignatureSalt", "BundleKey"}) {
        EXPECT_THAT([&] { Run(std::string("return settings.") + secret); },
                    ThrowsMessage<LuaError>(HasSubstr("has no member")))
            << secret;
    }
}

TEST_F(LuaEnvTest, CallbacksCrossBothWaysAndCanBeRemoved) {
    const Ref<Pet> pet = New<Pet>();
    pet->OnCall = [](int number, const std::string& text) { return number + static_cast<int>(text.size()); };
    _env->Global().Set("pet", pet);
    // The first call sees only the C++ handler, 1 + 3 = 4. With twice added behind it, the result
    // of the last handler counts, so the next call gives 2 * 5 = 10 and not 5.
    Run("assert(pet.OnCall(1, 'abc') == 4); function twice(n) return 2 * n end; Native.AddHandler(pet, 'OnCall', "
        "twice)");
    EXPECT_EQ(pet->OnCall(5, ""), 10);
    // Removal finds the handler by the identity of the Lua function, so the same function has to
    // be passed as was added.
    Run("Native.RemoveHandler(pet, 'OnCall', twice)");
    EXPECT_EQ(pet->OnCall(5, ""), 5);
    using Doubler = Callback<int(int)>;
    const Doubler first = _env->Global().Get<Doubler>("twice");
    EXPECT_TRUE(first.IsSame(_env->Global().Get<Doubler>("twice"))) << "a function handed over again is the same";
    EXPECT_FALSE(first.IsSame(Doubler([](int n) { return 2 * n; })));
    EXPECT_THROW(_env->Global().Get<Callback<std::string(int)>>("twice")(1), CastError);
    // A global that does not exist gives an empty callback, not an error.
    EXPECT_FALSE(_env->Global().Get<Action<>>("missing"));
}

TEST_F(LuaEnvTest, SharedListsAndMapsAreChangedInPlace) {
    const Ref<Album> album = New<Album>();
    // These handles share the album's own list and map, so what the script changes is visible
    // through them without fetching again.
    const ListRef<int> pages = album->Pages;
    const MapRef<std::string, int> tags = album->Tags;
    _env->Global().Set("album", album);
    _env->AddJsonModule("json");
    // The list goes from 1,2,3 to 0,1,20,3,4,5 by assignment and insertion; removing position 2
    // and the end leaves 0,20,3,4, which sorts down to 20,4,3,0. Writing at #pages + 1 appends.
    // The loop over tags clears the key it stands on, which must not disturb the walk.
    Run(R"(
        local pages, tags = album.Pages, album.Tags
        assert(rawequal(pages, album.Pages) and pages == album.Pages and pages ~= album.Tags)
        assert(#pages == 3 and pages[2] == 2 and pages[4] == nil and pages.Count == nil and album.Pets == nil)
        pages[2] = 20
        table.insert(pages, 4)
        pages[#pages + 1] = 5
        table.insert(pages, 1, 0)
        assert(table.remove(pages, 2) == 1 and table.remove(pages) == 5)
        table.sort(pages, function(a, b) return a > b end)
        local walked = {}
        for i, page in ipairs(pages) do walked[#walked + 1] = i .. "=" .. page end
        for i, page in pairs(pages) do walked[#walked + 1] = i .. ":" .. page end
        assert(table.concat(walked, " ") == "1=20 2=4 3=3 4=0 1:20 2:4 3:3 4:0", table.concat(walked, " "))
        assert(next(pages) == 1 and select(2, next(pages, 4)) == nil and next({}) == nil)
        assert(Native.Samples.Album.Same(pages) == pages)
        local point = Native.Samples.Point{X = 1}
        Native.Samples.Album.Shift(point)
        assert(point.X == 2, "a structure is lent, not copied")
        album.Plain = pages
        album.Anything = pages

        tags.b = 2
        tags.a = 1
        tags.c = 3
        tags.b = nil
        local keys = {}
        for key, value in pairs(tags) do keys[#keys + 1] = key .. value; tags[key] = nil end
        assert(table.concat(keys) == "a1c3" and next(tags) == nil and #tags == 0)
        tags.late = 7
        assert(next(tags) == "late" and tags.late == 7 and tags.early == nil and tags[1] == nil)
        assert(require("json").encode(pages) == "[20,4,3,0]")
    )");
    EXPECT_EQ(*pages, (List<int>{20, 4, 3, 0}));
    EXPECT_EQ(album->Pages, pages) << "a view hands back the list itself";
    // Plain is compared by content, Pages and Anything by identity: they must still refer to the
    // very list that the script was given.
    EXPECT_EQ(album->Plain, (List<int>{20, 4, 3, 0}));
    EXPECT_EQ(album->Anything.To<ListRef<int>>(), pages);
    EXPECT_EQ(tags->Count(), 1);
    EXPECT_EQ(tags->GetOrDefault("late"), 7);

    // Assigning a table replaces the list instead of filling it, so `pages` keeps the old one.
    // Assigning nil empties the handle.
    Run("album.Pages = {8, 9}; album.Tags = nil");
    EXPECT_EQ(*album->Pages, (List<int>{8, 9}));
    EXPECT_NE(album->Pages, pages) << "a table makes a list of its own";
    EXPECT_FALSE(album->Tags);

    // The list now holds 8 and 9, so position 3 would append, while 4 would leave a gap and is
    // refused.
    const std::pair<const char*, const char*> cases[] = {
        {"album.Pages[4] = 1", "position 4 is outside a list of 2"},
        {"album.Pages.x = 1", "outside a list"},
        {"album.Pages[1] = 'x'", "expected int"},
        {"return #album", "is not a collection"},
        {"return pairs(album)", "is not a collection"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Run(text); }, ThrowsMessage<LuaError>(HasSubstr(message))) << text;
    }
}

TEST_F(LuaEnvTest, ATableImplementsAnInterface) {
    // The function reaches its own table through self: Base adds 100, and bonus and at.X make up
    // the other 18.
    EXPECT_EQ(Run("return Pet.Ask{Name = 'abc', Base = 100, Score = function(self, bonus, at) return self.Base + bonus "
                  "+ at.X end}")
                  .To<int>(),
              118);
    EXPECT_THAT([&] { Run("Pet.Ask{Name = 'abc'}"); }, ThrowsMessage<LuaError>(HasSubstr("Score")));
}

TEST_F(LuaEnvTest, AFunctionThatGivesATaskMayAwait) {
    // The first function awaits twice, once on a task and once through Native.Async, and adds 4
    // and 1. The second raises its error only after an await, when its caller has long had the
    // task.
    Run(R"(
        function sum(n) return Native.Await(Pet.Later(n)) + Native.Await(Native.Async(Pet.Later, 1)) end
        function broken() Native.Await(Pet.Later(1)); error("late") end
        function follow(task) Native.Await(task) end
    )");
    const Task<int> sum = _env->Global().Get<Callback<Task<int>(int)>>("sum")(4);
    const Task<> broken = _env->Global().Get<Callback<Task<>()>>("broken")();
    const TaskSource<> source;
    const Task<> follower = _env->Global().Get<Callback<Task<>(Task<>)>>("follow")(source.GetTask());
    // A call runs the function up to its first unfinished Await and returns a pending task.
    EXPECT_TRUE(sum.IsPending());
    source.SetCancelled();
    for (int i = 0; i < 3; ++i) World::Step(0.1f);
    EXPECT_EQ(sum.Result(), 5);
    // An error raised after an await is kept in the task and thrown where the result is asked for.
    EXPECT_THAT([&] { broken.Result(); }, ThrowsMessage<LuaError>(HasSubstr("late")));
    // Awaiting a cancelled task cancels the waiting function too, and does not count as an error.
    EXPECT_EQ(follower.Status(), TaskState::Cancelled);
}

TEST_F(LuaEnvTest, AFunctionRunsAsAComponentsRoutine) {
    // The variable stage has no local, so it is a global that C++ can read between steps.
    Run(R"(
        local kennel = Native.Engine.GameObject.Create("Yard"):AddComponent(Native.Samples.Kennel)
        assert(kennel:GetComponent(Native.Samples.Kennel) == kennel)
        kennel:StartRoutine(function()
            stage = 1
            coroutine.yield(Native.Engine.Wait.Seconds(1))
            stage = Native.Await(Pet.Later(2))
        end)
    )");
    // Two steps make 0.6 seconds, short of the one second waited for, so stage is still 1. Five
    // more bring 2.1 seconds, enough for the wait and for the task after it.
    World::Step(0.3f);
    World::Step(0.3f);
    EXPECT_EQ(_env->Global().Get<int>("stage"), 1);
    for (int i = 0; i < 5; ++i) World::Step(0.3f);
    EXPECT_EQ(_env->Global().Get<int>("stage"), 2);
}

TEST_F(LuaEnvTest, ObjectsLiveWhileHeldAndBorrowedOnesAreNeverReadAfterTheirEnd) {
    Ref<Pet> held = New<Pet>();
    const Weak<Pet> watch = held;
    // The exchange leaves the script as the sole owner; `watch` observes the object without
    // keeping it alive.
    _env->Global().Set("held", std::exchange(held, nullptr));
    {
        // This object lives on the stack and is only lent to the call, yet the chunk keeps it in a
        // global beyond the block. Reading it later must raise an error instead of touching dead
        // memory.
        Pet onStack;
        _env->LoadString("borrowed = ...").Call(onStack);
    }
    _env->FullGc();
    EXPECT_TRUE(watch);
    EXPECT_THAT([&] { Run("return borrowed.Age"); }, ThrowsMessage<LuaError>(HasSubstr("no longer exists")));
    // Dropping the global is not enough by itself; the object goes when the collector has run.
    Run("held = nil");
    _env->FullGc();
    EXPECT_FALSE(watch);
}

TEST_F(LuaEnvTest, HandlesOutliveAnEnvironmentThatClosesItself) {
    const LuaTable globals = _env->Global();
    globals.Set("close", Action<>([this] { _env->Dispose(); }));
    Run("function work() close(); return 7 end");
    const auto work = globals.Get<Callback<int()>>("work");
    // The environment is closed from inside this very call, which must still finish and hand over
    // its 7.
    EXPECT_EQ(work(), 7);
    // After the close a callback gives the default value of its result type, whereas reading
    // through a table handle throws.
    EXPECT_EQ(work(), 0);
    EXPECT_FALSE(globals);
    EXPECT_THROW(globals.Get<int>("x"), InvalidOperationError);
}

TEST_F(LuaEnvTest, JsonModuleKeepsNullsEmptyArraysAndLargeIntegers) {
    _env->AddJsonModule("json");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only as an integer.
    // The null must keep its place in the array, and [] must not turn into {}. Malformed text
    // decodes to nil, while encoding a table that contains itself raises an error.
    Run(R"(
        local json = require "json"
        local text = '{"a":[],"b":{},"c":[1,null,2.5],"d":9007199254740993}'
        assert(json.encode(json.decode(text)) == text)
        assert(json.decode("{") == nil)
        local loop = {}; loop.self = loop
        assert(not pcall(json.encode, loop))
    )");
}

}  // namespace
}  // namespace Samples
