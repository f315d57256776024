/*
 * Tests how Lua scripts and native code work on each other: injected values, life cycle calls,
 * events, hotfixes, labels and helper classes. A typical test places a small script in sample
 * content, spawns an object that uses it, and compares what the script recorded through `note`
 * with an expected text. Scripts and tests share the one global environment of `LuaManager`.
 * Disposing of the manager replaces that environment, so anything defined in it, `note` included,
 * must be defined again afterwards. Tests that call `RaiseEvent` run `env_init.lua` first.
 */
#include <gmock/gmock.h>

#include "engine/host/Application.h"
#include "engine/reflect/Patch.h"
#include "foundation/labels/UserLabelGetters.h"
#include "foundation/labels/UserLabelManager.h"
#include "foundation/layers/LayerContent.h"
#include "meta/store/StorePurchaseEvents.h"
#include "script/LuaBridges.h"
#include "script/LuaListItem.h"
#include "script/LuaManager.h"
#include "script/LuaToggle.h"
#include "tests/support/Content.h"

namespace LuaScript {
namespace {

using namespace App::Store;
using testing::ElementsAre;
using testing::HasSubstr;

class ScriptLayerTest : public ContentTest {
protected:
    /// `script` becomes "test.lua". It can call `note(...)`, and `Notes` gives what it noted.
    void UseScript(const std::string& script) {
        UseSampleContent({{"common_language/test.lua", script}});
        // `table.concat` takes strings and numbers only, so scripts must wrap booleans and nil in
        // `tostring` before they note them.
        Run("notes = {}; function note(...) notes[#notes + 1] = table.concat({...}, ' ') end");
    }
    static Value Run(const std::string& text) { return LuaManager::GlobalEnv()->DoString(text); }
    // Empties the list as it reads it, so a later call gives just what was noted in between.
    static std::string Notes() {
        return Run("local text = table.concat(notes, ', '); notes = {}; return text").ToText();
    }

    static void Purchase(InappServerResultState state) {
        const auto data = New<IAPResponseData>();
        data->GiftId = 7;
        GlobalEventSender().DispatchEvent<StorePurchaseEvent>(state, "pack", data, nullptr);
    }
};

TEST_F(ScriptLayerTest, APopupGetsItsInjectionsAndLifeCycleAndItsListenersEndWithIt) {
    // Assigning through `_ENV` in the loop defines the life cycle functions in the script's own
    // environment. Injected values land there as well: "4" arrives as a number, so `count + 1` is
    // 5, and "TRUE" becomes true, while the empty Boolean is left as nil.
    UseScript(R"(
        function Awake()
            note(title:Name(), count + 1, ratio, tostring(shown), tostring(skipped))
            self:RegisterListener(Native.App.Store.StorePurchaseEvent, function(event) note(event:ProductId()) end)
        end
        for _, name in ipairs{"OnEnable", "Start", "OnShown", "OnClose", "OnDisable", "OnDestroy"} do
            _ENV[name] = function() note(name) end
        end)");
    Ref<GameObject> popup = Spawn(R"(
LuaBehaviour:
  luaScript: common_language/test.lua
  injections: [{name: title, value: Title}]
  valueInjections: [[count, Integer, "4"], [ratio, Decimal, "0.5"], [shown, Boolean, "TRUE"], [skipped, Boolean, ""]]
LuaLayerContent: {}
/Title: {}
)");
    // A weak reference, so that the test itself does not keep the behaviour alive and can check at
    // the end that it is gone.
    const Weak<LuaBehaviour> behaviour = popup->GetComponent<LuaBehaviour>();
    // Called by hand before the first frame, which is why `OnShown` is noted ahead of `Start`.
    popup->GetComponent<LayerContent>()->OnShown();
    Step();
    Purchase(InappServerResultState::InappStateOK);
    EXPECT_EQ(Notes(), "Title 5 0.5 true nil, OnEnable, OnShown, Start, pack");
    // The injected names must not leak into the global table, where two popups would overwrite
    // each other's values.
    EXPECT_FALSE(LuaManager::GlobalTable().ContainsKey("count"));

    behaviour->CallFunction("Absent");
    EXPECT_THAT(TakeErrors().First(), HasSubstr(R"(Fail to call action "Absent" from lua script "test.lua")"));

    // The exchange empties `popup`, so the test holds no strong reference once this statement is
    // over.
    std::exchange(popup, nullptr)->GetComponent<LayerContent>()->OnClose();
    StepSeconds(1);
    // This purchase comes after the popup's end and must leave no note, which shows that its
    // listener went with it.
    Purchase(InappServerResultState::InappStateOK);
    EXPECT_EQ(Notes(), "OnClose, OnDisable, OnDestroy");
    // Lua objects may still refer to the behaviour until they are collected, so a full collection
    // has to come before the check.
    LuaManager::GlobalEnv()->FullGc();
    EXPECT_EQ(behaviour.Get(), nullptr);
}

TEST_F(ScriptLayerTest, AListItemKeepsTheFirstSetterThatItFinds) {
    UseScript("function A(i) note('A', i) end; function B(i) note('B', i) end");
    const auto item = Spawn("LuaListItem: {luaScript: common_language/test.lua}")->GetComponent<LuaListItem>();
    List<int> raised;
    item->OnOneIndexSet.AddListener([&](int index) { raised.Add(index); });
    // Without `SetData` there is nothing to set an index on, and the call throws. `SetData` must
    // come first.
    EXPECT_THROW(item->SetIndex(0), NullReferenceError);
    item->SetData(1, 2);
    item->SetIndex(1, "A");
    // The setter found by the first successful call is kept, so "B" is ignored here and `A` gets
    // the 2. The native event is raised both times regardless.
    item->SetIndex(2, "B");
    EXPECT_EQ(Notes(), "A 1, A 2");
    EXPECT_EQ(raised, (List<int>{1, 2}));
}

// `repeat: 2` spawns T1 and T2, which register in that order; the inactive toggle is passed over.
TEST_F(ScriptLayerTest, AGroupRegistersItsActiveTogglesInOrder) {
    UseScript("function RegisterToggle(toggle) note(toggle.self:Name()) end");
    Spawn(R"(
LuaToggleGroup: {luaScript: common_language/test.lua}
/T$n: {repeat: 2, LuaToggle: {luaScript: common_language/test.lua}}
/Off: {active: false, LuaToggle: {luaScript: common_language/test.lua}}
)")
        ->GetComponent<LuaToggleGroup>()
        ->LoadToggles();
    EXPECT_EQ(Notes(), "T1, T2");
}

TEST_F(ScriptLayerTest, OnlySuccessfulPurchasesReachTheScript) {
    UseScript("OnPurchase = note");
    Spawn("LuaOnPurchase: {luaScript: common_language/test.lua}");
    // Of these two purchases a single one is noted as "pack 7": the repeated one counts as a
    // success, the server error does not.
    Purchase(InappServerResultState::InappStateServerErr);
    Purchase(InappServerResultState::InappStateRepeated);
    RunBundleScript("env_init.lua", "ApplicationLoader");
    // A voucher purchase is another event type, but reaches the same `OnPurchase`, again with
    // product and gift number only.
    Run("RaiseEvent(Native.StoreVoucherPurchaseEvent, 'voucher', 8, 1, nil)");
    EXPECT_EQ(Notes(), "pack 7, voucher 8");
}

TEST_F(ScriptLayerTest, AScriptRaisesAPooledEventAndReadsItThroughItsInterfaces) {
    UseScript("");
    RunBundleScript("env_init.lua", "ApplicationLoader");
    // The first two events turn out to be the same object, taken from the pool twice. A script
    // that keeps an event after its handler has returned will therefore see it change. After the
    // pool is emptied, the third event is a new object.
    Run(R"(
        local events, Hero = Native.Oxbow.EventSystem, Native.UserData.HeroUpdateEvent
        local heard = {}
        subscriber = events.EventSubscriber()
        subscriber:Subscribe(Hero, function(event)
            heard[#heard + 1] = event
            note(tostring(Native.Is(event, events["IReadableEvent<int, int, int>"])),
                 tostring(Native.Is(event, events["IEventBase<int, int, int>"])), event:Field2(), event:OldLevel())
        end)
        RaiseEvent(Hero, 1, 2, 3)
        RaiseEvent(Hero, 1, 4)
        note(tostring(rawequal(heard[1], heard[2])), tostring(pcall(events["EventBase<int, int, int>"])))
        -- A script may empty the pool, but it gives nothing back to it.
        local pool = events.EventDispatcher.Pool()
        pool:Clear()
        RaiseEvent(Hero, 1, 5)
        note(tostring(rawequal(heard[2], heard[3])), tostring(pcall(function() return pool.Recycle end)))
        subscriber:Dispose())");
    // The second event leaves out its third value and reads 0, not the 3 of the event before, so a
    // reused object carries no old fields. The false after each `rawequal` result stands for a
    // refused call: constructing an event directly, and reaching `Recycle`.
    EXPECT_EQ(Notes(), "true true 2 3, true true 4 0, true false, true true 5 0, false false");
}

TEST_F(ScriptLayerTest, HotfixesApplyByVersionAndOutliveTheEnvironment) {
    UseScript("");
    LuaManager::Instance()->PatchHotfix();
    // Calls the native method directly, so a changed result proves that a patch made in Lua also
    // acts on native callers.
    const auto getInt = [] { return LuaJsonHelper::GetInt(Json::Parse(R"({"a":1})"), "a"); };
    // A fix applies up to the version in `upTo`. The game is already past 0.9, so the first
    // `Apply` changes nothing; with 99.0 the same table takes effect and 1 becomes -1.
    Run(R"(
        hotfix = require "hotfix_root"
        fix = {class = Native.LuaScript.LuaJsonHelper, upTo = "0.9", methods = {GetInt = function(json, key) return -json[key] end}}
        hotfix.Apply(fix))");
    EXPECT_EQ(getInt(), 1);
    Run("fix.upTo = '99.0'; hotfix.Apply(fix)");
    EXPECT_EQ(getInt(), -1);
    Run("hotfix.Clear(fix)");
    EXPECT_EQ(getInt(), 1);

    // A restart replaces the environment, but the slots keep what the old one set, and it answers them still.
    Run("hotfix.Apply(fix)");
    // The patched slot still holds a function of the old environment, which must stay usable after
    // `Dispose`. The table `fix` is gone from the new globals, though, so a script there cannot
    // clear the patch through it.
    LuaManager::Instance()->Dispose();
    Step();
    EXPECT_FALSE(LuaManager::GlobalTable().ContainsKey("fix"));
    EXPECT_EQ(Patches::CountSet(), 1);
    EXPECT_EQ(getInt(), -1);
}

// The script file runs once, while its `Fetch` runs on every request: one "looked" against two
// times "fetched".
TEST_F(ScriptLayerTest, TheLabelScriptIsLookedForOnceInTheRunAndItsFetchOutlivesARestart) {
    UseSampleContent({{"common_language/label_registrar.lua", R"(
        note("looked")
        function Fetch()
            note("fetched")
            Native.Oxbow.UserLabel.UserLabelManager.Instance():SetLabel("app_version", "9")
        end)"}});
    // Kept as a function because the environment is replaced below, and `note` has to be defined
    // anew in the next one.
    const auto listen = [] { Run("notes = {}; function note(...) notes[#notes + 1] = table.concat({...}, ' ') end"); };
    listen();
    using namespace Oxbow::UserLabel;
    UserLabelGetters::FetchLuaLabels();
    UserLabelGetters::FetchLuaLabels();
    EXPECT_EQ(Notes(), "looked, fetched, fetched");

    LuaManager::Instance()->Dispose();
    Step();
    listen();
    // Clears the label, so that the "9" found at the end must come from the fetch that follows.
    UserLabelManager::Instance()->Clear();
    UserLabelGetters::FetchLuaLabels();
    // The kept `Fetch` still belongs to the old environment and notes into that one's list. The
    // new list stays empty although the label was set.
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(UserLabelManager::Instance()->GetFieldValue("app_version").ToText(), "9");
}

// Lists classes that must accept a patch and classes that must refuse it. Moving a class from one
// side to the other changes what a hotfix can reach, and has to be matched here.
TEST_F(ScriptLayerTest, TheHookCoversTheGameAroundTheBattleButNotTheBattleOrTheFramework) {
    UseScript("");
    const struct {
        const char* Class;
        const char* Method;
        bool IsPatchable;
    } cases[] = {
        {"GameModule.Tutorials.TutorialsManager", "HasTutorial", true},
        {"App.ModuleUnlocked.ModuleUnlockManager", "Unlock", true},
        {"App.Notification.NotificationMessageManager", "StartNotification", true},
        {"App.UI.Home.Home", "EnterHome", true},
        {"App.HeroBond.UI.HeroBondMainTexture", "SetState", true},
        {"HttpLibrary.HttpHolder", "AddClientId", true},
        {"LuaScript.LuaJsonHelper", "GetInt", true},
        {"LogEvent", "IsNew", true},
        {"RewardItem", "Parse", true},
        {"App.GamePlay.GameManager", "GetSelfGamePosition", false},
        {"LuaManager", "PatchHotfix", false},
        {"HttpManager", "Ping", false},
        {"AudioManager", "Initialize", false},
        {"IAPManager", "Initialize", false},
        {"AssetRef", "Parse", false},
    };
    for (const auto& each : cases) {
        // The assertion lies outside `pcall`, so a misspelt method stops the test rather than
        // passing for a refusal. A patch that succeeds is taken off at once by calling `Patch`
        // without a function, which keeps the final count at 0.
        const std::string outcome = Run(Format(R"(
            local class = Native.{0}
            assert(class.{1}, "no method")
            local patched, failure = pcall(Native.Patch, class, "{1}", function() end)
            if patched then Native.Patch(class, "{1}") end
            return patched and "patched" or tostring(failure))",
                                               each.Class, each.Method))
                                        .ToText();
        if (each.IsPatchable) {
            EXPECT_EQ(outcome, "patched") << each.Class;
        } else {
            EXPECT_THAT(outcome, HasSubstr("cannot be patched")) << each.Class;
        }
    }
    EXPECT_EQ(Patches::CountSet(), 0);
}

TEST_F(ScriptLayerTest, StartUpScriptsDoTheirWork) {
    UseScript("");
    RunBundleScript("env_init.lua", "ApplicationLoader");
    // A key without a translation comes back unchanged.
    EXPECT_EQ(Run("return Json.encode{1} .. Localize('no_such_key')").ToText(), "[1]no_such_key");

    // The Lua function is fetched as a native delegate and called with a native callback, so both
    // directions of the conversion are used.
    const auto check =
        RunBundleScript("version_check.lua", "VersionChecker").Get<Action<std::string, Action<bool>>>("CheckVersion");
    std::vector<bool> answers;
    // A version requirement above the game's own is the one case that stops the player. A reply
    // without `minVersion`, or one that is no JSON at all, lets him go on.
    for (const char* text : {R"({"minVersion":"0.10"})", R"({"minVersion":"10.0.0"})", "{}", "<html>"}) {
        check(text, [&](bool mayGoOn) { answers.push_back(mayGoOn); });
    }
    EXPECT_THAT(answers, ElementsAre(true, false, true, true));

    using namespace Oxbow::UserLabel;
    // The second round runs after a restart with the labels cleared, and must set the version
    // again.
    for (int run = 0; run < 2; ++run) {
        UserLabelManager::Instance()->Clear();
        UserLabelGetters::FetchLuaLabels();
        EXPECT_EQ(UserLabelManager::Instance()->GetFieldValue("app_version").ToText(), Application::Version());
        LuaManager::Instance()->Dispose();
        Step();
    }
}

TEST_F(ScriptLayerTest, DroppedValuesAreReleasedAtTheNextHalfSecond) {
    UseScript("");
    // The weak table does not keep its value alive. The returned table is dropped on the native
    // side at once, but its reference is released later, and until then the value survives.
    Run("watched = setmetatable({}, {__mode = 'v'}); watched.it = {}; return watched.it");
    // Collects before it looks, so what is left must be held by a reference and not merely be
    // waiting for the collector.
    const auto isKept = [] { return Run("collectgarbage(); return watched.it ~= nil").AsBool(); };
    StepSeconds(0.4f);
    EXPECT_TRUE(isKept());
    // Brings the total to 0.6 seconds, past the release at half a second.
    StepSeconds(0.2f);
    EXPECT_FALSE(isKept());
}

TEST_F(ScriptLayerTest, BridgesServeScripts) {
    // The dot belongs to the file name: `require "a.b"` must find `a.b.lua` and not look for `b`
    // in a folder `a`. The two files of that name differ in content, which shows that each bundle
    // is read separately.
    UseSampleContent(
        {{"things/Cube.yaml", "pos: [1, 0]"}, {"things/a.b.lua", "text"}, {"common_language/a.b.lua", "return 5"}});
    const auto host = GameObject::Create("Host");
    // With the parent at 10, the prefab's x of 1 counts as local and gives 11, or stays 1 in the
    // world when the last argument is true.
    host->GetTransform()->SetPosition({10, 0, 0});
    LuaManager::GlobalTable().Set("host", host->GetTransform());
    // An action added while the actions run is still run by the same call, hence "ab", and a nil
    // action is ignored. `GetLong` turns 2^32 + 1 into 1 and keeps -1. Missing keys give 0 or nil,
    // but a text where a number is expected raises an error.
    Run(R"(
        local Assets, Later, Helper = Native.LuaAssetOperator, Native.LuaAfterModuleUnlocked, Native.LuaJsonHelper
        assert(require "a.b" == 5 and Assets.ReadTextAsset("things", "a.b.lua") == "text")
        assert(Assets.InstantiatePrefab("things", "Cube", host):GetTransform():Position().x == 11)
        assert(Assets.InstantiatePrefab("things", "Cube", host, true):GetTransform():Position().x == 1)
        host:StartRoutine(Assets.InstantiatePrefabAsync("things", "Cube", function(made) cube = made end))

        local order = ""
        Later.AddAction(function() Later.AddAction(function() order = order .. "b" end); order = order .. "a" end)
        Later.AddAction(nil)
        Later.Actions()
        assert(order == "ab")

        assert(Helper.GetLong({n = (1 << 32) + 1}, "n") == 1)
        assert(Helper.GetLong({n = -1}, "n") == -1)
        assert(Helper.GetInt({}, "n") == 0 and Helper.GetString({}, "n") == nil)
        assert(not pcall(Helper.GetInt, {n = "x"}, "n")))");
    // The prefab is made over several frames, so the test steps until the callback has set the
    // global `cube`.
    EXPECT_TRUE(StepUntil([] { return LuaManager::GlobalTable().ContainsKey("cube"); }));
}

TEST_F(ScriptLayerTest, AScriptUnsubscribesTheVeryFunctionItSubscribed) {
    // Handing the same function over again gives the same handler, so the first subscriber forgets its own
    // subscription; were it kept, its `Dispose` would take the second subscriber's equal registration away.
    UseScript("");
    // `heard` and both subscribers are globals, because the check runs in a later piece of script
    // and the second subscriber has to live until then.
    Run(R"(
        local Purchased = Native.App.Store.StorePurchaseEvent
        heard = 0
        local function hear() heard = heard + 1 end
        first, second = Native.Oxbow.EventSystem.EventSubscriber(), Native.Oxbow.EventSystem.EventSubscriber()
        first:Subscribe(Purchased, hear)
        second:Subscribe(Purchased, hear)
        first:Unsubscribe(Purchased, hear)
        first:Dispose())");
    Purchase(InappServerResultState::InappStateOK);
    // A count of 2 would mean that `Unsubscribe` missed the function, and 0 that the first
    // `Dispose` removed the second subscription.
    EXPECT_EQ(Run("return heard").ToText(), "1");
}

}  // namespace
}  // namespace LuaScript
