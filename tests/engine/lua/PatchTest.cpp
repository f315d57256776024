/*
 * Replaces C++ methods with Lua functions while the program runs, then calls them from C++ in the
 * ordinary way to see which body answered. Native.Patch with a function fills the slots of a
 * method, and without one it empties them. Slots belong to the class and not to an object, so a
 * patch also holds for gates made later. Closing the environment gives the C++ bodies back.
 */
#include "engine/reflect/Patch.h"

#include <gmock/gmock.h>

#include "engine/lua/LuaEnv.h"
#include "engine/scene/World.h"
#include "tests/support/PatchSamples.h"

namespace App::Utility {
namespace {

// Supplies an environment that knows the class as Gate, and one gate whose _width starts at 1, a
// number that many expected results build on.
class PatchTest : public testing::Test {
protected:
    PatchTest() { Run("Gate = Native.App.Utility.SampleGate"); }
    ~PatchTest() override { World::Reset(); }

    void Run(std::string_view text) { _env->DoString(text); }

    Ref<LuaEnv> _env = New<LuaEnv>();
    Ref<SampleGate> _gate = New<SampleGate>();
};

TEST_F(PatchTest, OverloadsArePatchedAndClearedTogetherOrSinglyBySlotName) {
    // One replacement serves both overloads: 1 plus the three characters of "100" gives 4, and 1
    // plus the five of "quick" gives 6.
    Run("Native.Patch(Gate, 'Open', function(self, how) return self._width + #tostring(how) end)");
    EXPECT_EQ(_gate->Open(100), 4);
    EXPECT_EQ(_gate->Open("quick"), 6);
    Run("Native.Patch(Gate, 'Open')");
    EXPECT_EQ(_gate->Open(100), 100);
    // The number in the slot's name picks one overload. Slot 1 is the one that takes text, so
    // Open(100) still runs its own body.
    Run("Gate.__Hotfix1_Open = function() return 7 end");
    EXPECT_EQ(_gate->Open(100), 100);
    EXPECT_EQ(_gate->Open("quick"), 7);
}

TEST_F(PatchTest, ReplacesAccessorsStaticsTemplatesAndOverrides) {
    // A static method such as Toll gets no self, so its first parameter is the list itself. Sound
    // reaches the body of the base class through base_Sound, which a replaced override could not
    // call otherwise.
    Run(R"(
        Native.Patch(Gate, "get_Width", function(self) return 10 * self._width end)
        Native.Patch(Gate, "set_Width", function(self, width) self._width = width + 1 end)
        Native.Patch(Gate, "Label", function() return "new" end)
        Native.Patch(Gate, "Toll", function(carts) return carts[1] end)
        Native.Patch(Gate, "Echo", function(self, value) return value + 1 end)
        Native.Patch(Gate, "Sound", function(self) return Gate.base_Sound(self) .. "!" end)
    )");
    // The setter stores 2 + 1 = 3 and the getter returns ten times that, so 30 shows that both
    // replacements ran.
    _gate->SetWidth(2);
    EXPECT_EQ(_gate->Width(), 30);
    EXPECT_EQ(_gate->Label(), "new");
    EXPECT_EQ(SampleGate::Toll(), 2);
    EXPECT_EQ(_gate->Echo(1.5f), 2.5f);
    EXPECT_EQ(_gate->Sound(), "creak!");
}

TEST_F(PatchTest, OperatorsFriendsAndMethodsOfEveryFormHaveSlots) {
    // A friend operator has no self and receives its operands in written order: 3 + gate becomes 3
    // * 1 * 100 = 300. For Count, self is named apart, so two arguments give 10 * 2 = 20.
    Run(R"(
        Native.Patch(Gate, "operator<", function(self, other) return true end)
        Gate.__Hotfix0_Item = function(self, index) return -index end
        Native.Patch(Gate, "operator bool", function(self) return false end)
        Native.Patch(Gate, "operator+", function(turns, gate) return turns * gate._width * 100 end)
        Native.Patch(Gate, "Lock", function(self) return 2 end)
        Native.Patch(Gate, "Post", function(self) return 7 end)
        Native.Patch(Gate, "Creak", function(self) return self._width + 40 end)
        Native.Patch(Gate, "Count", function(self, ...) return 10 * select("#", ...) end)
        Native.Patch(Gate, "Paint", function(self, coats) return coats + 1 end)
        Native.Patch(Gate, "Hinges", function() return 3 end)
        Native.Patch(Gate, "Latch", function(self) return 8 end)
    )");
    EXPECT_TRUE(*_gate < *_gate);
    EXPECT_EQ((*_gate)[2], -2);
    EXPECT_FALSE(static_cast<bool>(*_gate));
    EXPECT_EQ(3 + *_gate, 300);
    EXPECT_EQ(_gate->Lock(), 2);
    EXPECT_EQ(_gate->Post(), 7);
    EXPECT_EQ(_gate->Creak(), 41);
    EXPECT_EQ(&_gate->Marks(), &_gate->Marks()) << "the result stays a reference";
    EXPECT_EQ(_gate->Count(1, 2), 20);
    EXPECT_EQ(_gate->Paint(1), 2);
    EXPECT_EQ(SampleGate::Hinges(), 3);
    // The compiler evaluates this with the C++ body and gets 2, while the call at run time just
    // above gets the 3 of the patch.
    static_assert(SampleGate::Hinges() == 2, "constant evaluation keeps the body");
    const int bolts[2] = {1, 2};
    EXPECT_EQ(_gate->Latch([](int bolt) { return bolt; }, bolts), 8);

    // A method that never returns still does not when its replacement does.
    EXPECT_THROW(_gate->Jam(), InvalidOperationError);
    // The replacement simply returns, which the caller of Jam cannot cope with, so the call ends
    // in an exception that says so.
    Run("Native.Patch(Gate, 'Jam', function(self) end)");
    try {
        _gate->Jam();
        ADD_FAILURE() << "Jam returned";
    } catch (const InvalidOperationError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("never returns"));
    }
    // Closing the environment empties the slots, so the bodies answer again: Creak gives 4 where
    // the patch gave 41.
    _env->Dispose();
    EXPECT_EQ(_gate->Paint(0), 0);
    EXPECT_EQ(3 + *_gate, 4);
    EXPECT_EQ(_gate->Creak(), 4);
}

TEST_F(PatchTest, AConstructorRunsItsBodyFirst) {
    // The patch runs after the constructor's body and sees the _width it left: 3 for (2), giving
    // 30 + 2, and 2 for (2, true), giving 20 + 2. Without an argument width is nil, so the 5 steps
    // in: 10 + 5.
    Run("Native.Patch(Gate, '.ctor', function(self, width) self._width = 10 * self._width + (width or 5) end)");
    EXPECT_EQ(New<SampleGate>(2)->Width(), 32);
    EXPECT_EQ(New<SampleGate>(2, true)->Width(), 22);
    EXPECT_EQ(New<SampleGate>()->Width(), 15);

    Run("Native.App.Utility.SampleLatch._c__Hotfix0_ctor = function(self) self.Turns = 10 * self.Turns end");
    EXPECT_EQ(New<SampleLatch>()->Turns, 10);
    Run("Native.Patch(Native.App.Utility.SampleLatch, '.ctor')");
    EXPECT_EQ(New<SampleLatch>()->Turns, 1);

    // A structure's patch is handed a copy, after its members are made; copying one is no construction.
    Run("Native.App.Utility.SamplePost._c__Hotfix0_ctor = function(self) made = (made or '') .. self.Height .. "
        "self.Sign end");
    const SamplePost post;
    const SamplePost copy = post;
    // A patch that ran for the copy as well would have made this "2east2east".
    EXPECT_EQ(_env->DoString("return made").ToText(), "2east");
    EXPECT_EQ(copy.Sign, "east");
}

TEST_F(PatchTest, ReplacesCoroutines) {
    Run(R"(
        Native.Patch(Gate, "Swing", function(self, frames) Native.Await(Native.Engine.NextFrame()); return frames + 20 end)
        Native.Patch(Gate, "Rattle", function(self) coroutine.yield(0.25) end)
    )");
    // Each replaced Swing waits for a frame of its own, hence the two steps. Each adds 20 to its
    // frames, so 40 of the 42 come from the patch.
    const Task<int> swing = _gate->SwingTwice();
    EXPECT_TRUE(swing.IsPending());
    World::Step(0.1f);
    World::Step(0.1f);
    EXPECT_EQ(swing.Result(), 42);

    const Routine rattle = _gate->Rattle();
    // A number yielded by the Lua coroutine becomes the routine's current value; the next move
    // runs to the end of the function.
    ASSERT_TRUE(rattle.MoveNext());
    EXPECT_EQ(rattle.Current().Number, 0.25f);
    EXPECT_FALSE(rattle.MoveNext());
}

TEST_F(PatchTest, FailuresReachTheCallerAndSlotsOutliveTheEnvironmentsLastHandle) {
    EXPECT_THROW(Run("Native.Patch(Native.App.Utility.Unhooked.SampleFence, 'Height', print)"), LuaError);
    // Neither mistake shows while patching. The text result fails when it is converted for the C++
    // caller, and the error passes through the call.
    Run("Native.Patch(Gate, 'Open', function() return 'text' end); Native.Patch(Gate, 'Width', function() error('no') "
        "end)");
    EXPECT_THROW(_gate->Open(1), CastError);
    EXPECT_THROW(_gate->Width(), LuaError);

    // The local `told` lives only in the closure, so a later result of 4 + 1 = 5 proves that the
    // slot keeps the Lua state alive.
    Run("local told = 'kept'; Native.Patch(Gate, 'Open', function(self, turns) return #told + turns end)");
    const int set = Patches::CountSet();
    _env = nullptr;
    EXPECT_EQ(Patches::CountSet(), set);
    EXPECT_EQ(_gate->Open(1), 5);
    EXPECT_THROW(_gate->Width(), LuaError);

    // A script's clearing is what empties a slot; an explicit close empties those that its environment set.
    _env = New<LuaEnv>();
    // A slot can be emptied from an environment other than the one that filled it.
    Run("Native.Patch(Native.App.Utility.SampleGate, 'Open')");
    EXPECT_EQ(_gate->Open(1), 1);
    Run("Native.Patch(Native.App.Utility.SampleGate, 'Open', function() return 9 end)");
    _env->Dispose();
    EXPECT_EQ(_gate->Open(1), 1);
    // The first environment was released but never closed, so its patch of Width is still in place
    // after the second one closes.
    EXPECT_THROW(_gate->Width(), LuaError);
}

}  // namespace
}  // namespace App::Utility
