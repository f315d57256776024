/*
 * Checks how the player's models are stored, come back after a restart and merge with what a
 * server sends. A change goes from a setter or container of a DB model into Preferences at once,
 * and to disk with a pause, a quit or a timed flush. A start resets the statics, opens the
 * preferences, creates the models and loads them, in that order. Once signed in, changes also
 * queue up as posts that are retried after a failure. Further tests cover the events of lord
 * updates, the named view-model values and the access that scripts have to the same models.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "data/DB.h"
#include "data/store/DataManager.h"
#include "data/store/PlayerPrefsOperator.h"
#include "data/store/ViewModels.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/lua/LuaEnv.h"
#include "engine/reflect/JsonMapping.h"
#include "engine/scene/World.h"
#include "foundation/Static.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ReflectionSamples.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <functional>

// POSIX leaves this declaration to the program. RunSecondProcess() copies the entries to hand them
// to its child.
extern char** environ;

using namespace Oxbow::DataCenter;

namespace {

class DataStore : public EngineTest {
protected:
    DataStore() { Start(); }
    ~DataStore() override {
        // A responder set by a test captures locals of that test, which are gone by now, so it
        // must not stay behind for the next one.
        Http::SetResponder({});
        // The preferences are closed before their file and its backup are removed.
        Preferences::Close();
        for (const char* ending : {"", ".backup"}) std::filesystem::remove(_file + ending);
    }

    /// As a new process would: only what was flushed is there.
    void Start() {
        // The statics must go before DB::Init(), which throws when the models already exist, and
        // the file must be open before LoadLocalData() reads the stored fields from it.
        World::Reset();
        Oxbow::ResetStatics();
        Preferences::Open(_file);
        DB::Init();
        DataManager::I()->LoadLocalData();
    }

    static void ApplyServerCopy(const std::string& model, const char* text) {
        // The text becomes a whole model of the assemble's own type before SetData() takes it
        // over. A remote field that the text leaves out therefore falls back to its initial value
        // instead of keeping the current one.
        const Ref<IAssemble> assemble = DataManager::I()->Assembles()[model];
        assemble->SetData(ParseModel(assemble->DataType(), text));
    }

    /// What the file on disk holds, which is what a new process would find.
    Json OnDisk() const {
        // A missing file reads as an empty object, so a test can ask for a key before the first
        // flush. The JSON starts after the first line; in a text without a line end, find() gives
        // npos, npos + 1 wraps to 0, and the whole text is parsed.
        const std::optional<std::string> contents = Files::TryRead(_file);
        if (!contents) return JsonObject{};
        return Json::Parse(contents->substr(contents->find('\n') + 1));
    }

    // The process id keeps test processes that run side by side from sharing one file.
    const std::string _file = testing::TempDir() + "data-store-" + std::to_string(getpid());
};

TEST_F(DataStore, StartsWithDefaultsAndWritesNothing) {
    EXPECT_EQ(
        Strings::Join(" ", DataManager::I()->Assembles().Keys()),
        "Bag BonusBox DailyReset ElementTalent Gallery GrowthFund Hero Lords ModuleUnlocked Power Skin Track User "
        "UserInfo");
    // Loading must not write the defaults back, or a field that was never changed would look like
    // a stored one.
    EXPECT_TRUE(Preferences::Keys().IsEmpty());
    EXPECT_EQ(DB::User->PlayerLv(), 1);
    EXPECT_EQ(DB::User->DrawCardLv(), 1);
    EXPECT_EQ(DB::UserInfo->Bubble(), 1);
    EXPECT_EQ(DB::Hero->Appear.ToString(), "[0,0,0,0]");
    // The fixture has called it already, and no reset of the statics came between.
    EXPECT_THROW(DB::Init(), ArgumentError);
}

TEST_F(DataStore, StoredFieldsSurviveARestartInTheirEncodings) {
    // The value does not fit into 32 bits, so it is stored as text. A bool is stored as the
    // integer 1, and a collection as JSON under the key of its field.
    DB::User->SetCreateAt(5'000'000'000);
    DB::User->SetGotVipReward(true);
    DB::User->SetChapter(3);
    DB::Bag->Contents.Set(7, 5);
    DB::Lords->Equips.Add(9, New<App::Lord::LordEquip>(40, 2));
    EXPECT_EQ(Preferences::GetString("User.createAt"), "5000000000");
    EXPECT_EQ(Preferences::GetInt("User.gotVipReward"), 1);
    EXPECT_EQ(Preferences::GetString("Bag.contents"), R"({"7":5})");
    EXPECT_EQ(Preferences::GetString("Lords.equips"), R"({"9":{"confId":40,"lv":2}})");
    // Broken text written past the model. The load after the restart reports it as the one
    // expected error and goes on with the other fields.
    Preferences::SetString("BonusBox.bonus", "{broken");

    World::NotifyPause(true);
    Start();
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(DB::User->CreateAt(), 5'000'000'000);
    EXPECT_TRUE(DB::User->GotVipReward());
    // The chapter was set to 3 above but is not among the fields that a restart brings back.
    EXPECT_EQ(DB::User->Chapter(), 0);
    EXPECT_EQ(DB::Lords->GetEquipByGuid(9)->ConfigId(), 40);
}

TEST_F(DataStore, ADamagedStoredFieldKeepsItsInitialValueAndTheLoadGoesOn) {
    DB::Hero->Appear.Set({101, 102, 103, 104});
    DB::BonusBox->Bonus.Set(3, 4);
    DB::BonusBox->Records.Set(5, 6);
    DB::User->SetPlayerLv(8);
    DB::UserInfo->SetBubble(3);
    const std::pair<const char*, const char*> damages[] = {
        {"Hero.appear", "[101,"}, {"BonusBox.bonus", R"(["a"])"}, {"Hero.talents", "null"}, {"Hero.skins", ""}};
    // The damage goes in after the setters have stored good values, so it replaces the line-up and
    // the bonus map that were just saved.
    for (const auto& [key, text] : damages) Preferences::SetString(key, text);
    PlayerPrefsOperator::Save();

    Start();
    const List<std::string> errors = TakeErrors();
    // Four fields are damaged but only two are reported: text that does not parse and text of the
    // wrong shape. The stored null and the empty text count as no value and leave the field at its
    // start without an error.
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_NE(errors[0].find("BonusBox.bonus"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Hero.appear"), std::string::npos) << errors[1];
    EXPECT_EQ(DB::Hero->Appear.ToString(), "[0,0,0,0]");
    EXPECT_EQ(DB::BonusBox->Bonus.Count(), 0);
    // Records belongs to the same model as the damaged bonus map, so one bad field does not cost
    // its neighbours their values.
    EXPECT_EQ(DB::BonusBox->Records[5], 6);
    EXPECT_EQ(DB::User->PlayerLv(), 8);
    EXPECT_EQ(DB::UserInfo->Bubble(), 3);

    // The containers must still be bound after the failed load, so that the next change replaces
    // the damaged text in the store.
    DB::Hero->Appear.Set(2, 105);
    DB::Hero->Talents.Set(1, 1);
    EXPECT_EQ(Preferences::GetString("Hero.appear"), "[0,0,105,0]");
    EXPECT_EQ(Preferences::GetString("Hero.talents"), R"({"1":1})");
}

TEST_F(DataStore, APauseFlushesAtOnceAndTheTimedFlushStillFollows) {
    DB::User->SetAge(1);
    StepSeconds(10);
    EXPECT_FALSE(OnDisk().ContainsKey("User.age"));
    World::NotifyPause(true);
    EXPECT_EQ(OnDisk()["User.age"], Json(1));

    World::NotifyPause(false);
    // The first change was made at second 0 and this one at second 10. At second 59 the disk still
    // holds 1 and at 61 it holds 2, so the pause neither cancelled nor restarted the minute that
    // began with the first change.
    DB::User->SetAge(2);
    StepSeconds(49);
    EXPECT_EQ(OnDisk()["User.age"], Json(1));
    StepSeconds(2);
    EXPECT_EQ(OnDisk()["User.age"], Json(2)) << "a minute after the first change";

    // An interval of 0 turns the timed flush off. Two minutes then write nothing, while a pause
    // still does.
    const int interval = std::exchange(PlayerPrefsOperator::AutoSaveIntervalTime, 0);
    // A shared_ptr calls its deleter even when it holds null, which makes it a scope guard: the
    // static interval is put back however the test ends, and later tests keep their timed flush.
    const std::shared_ptr<void> restore(nullptr,
                                        [interval](void*) { PlayerPrefsOperator::AutoSaveIntervalTime = interval; });
    DB::User->SetAge(3);
    StepSeconds(120);
    EXPECT_EQ(OnDisk()["User.age"], Json(2));
    World::NotifyPause(true);
    EXPECT_EQ(OnDisk()["User.age"], Json(3));
}

/// A value of the type that no field starts with.
Json SampleOf(const Type& type) {
    // A handle or an optional takes the sample of what it holds.
    if (type.IsHandle() || type.Kind() == TypeKind::Optional) return SampleOf(type.Element());
    switch (type.Kind()) {
        // The 64-bit sample is larger than 32 bits can hold, so a field that is cut down on its
        // way to the store does not compare equal.
        case TypeKind::Integer: return type.Size() == sizeof(int64_t) ? Json(int64_t{5'000'000'000}) : Json(7);
        case TypeKind::Float: return 2.5;
        case TypeKind::String: return "text";
        case TypeKind::List: return JsonArray{SampleOf(type.Element())};
        // The key is text in JSON and also reads as a number, so it suits maps with either kind of
        // key.
        case TypeKind::Map: return JsonObject{{"3", SampleOf(type.Element())}};
        // One object serves for the record types: lv is a key of a lord's equip, for example, and
        // endTime one of a stored gift. A bool has no case of its own because the callers flip its
        // value before they come here.
        default: return Json::Parse(R"({"lv":2,"normal":2,"power":2,"endTime":2})");
    }
}

TEST_F(DataStore, EveryFieldButThreeSurvivesARestart) {
    const auto forEachField = [](const auto& visit) {
        for (const auto& [model, assemble] : DataManager::I()->Assembles()) {
            for (const Field* field : assemble->DataType().Fields()) {
                // Only fields marked DBValue belong to the stored model; the others are passed
                // over.
                if (field->MarkArguments("DBValue").IsEmpty()) continue;
                visit(model + "." + std::string(field->Name()), field->Of(*assemble->GetData()));
            }
        }
    };
    Map<std::string, std::string> written;
    forEachField([&](const std::string& key, ValueRef value) {
        const std::string initial = WriteJson(value).Write();
        // This writes straight into the field, past the setters that would store it, so
        // WriteLocalDataAll() has to store everything afterwards.
        ReadJson(value.GetType().Kind() == TypeKind::Bool ? Json(!value.AsBool()) : SampleOf(value.GetType()), value);
        written.Add(key, WriteJson(value).Write());
        // A sample equal to the initial value would seem to survive even if it had been lost.
        EXPECT_NE(written[key], initial) << key;
    });
    DataManager::I()->WriteLocalDataAll();
    PlayerPrefsOperator::Save();

    Start();
    std::string lost;
    forEachField([&](const std::string& key, ValueRef value) {
        // A field counts as lost when its key was never stored, and also when it was stored but
        // reads back differently.
        if (!Preferences::HasKey(key) || WriteJson(value).Write() != written[key]) lost += key + " ";
    });
    EXPECT_EQ(lost, "User.chapter User.isAuditing User.internalChapter ");
}

/// Each field that a model stores, under its stored key.
void ForEachStoredField(const std::function<void(IAssemble&, const Field&, const std::string& key)>& visit) {
    for (const auto& [model, assemble] : DataManager::I()->Assembles()) {
        for (const Field* field : assemble->DataType().Fields()) {
            if (!field->MarkArguments("DBValue").IsEmpty())
                visit(*assemble, *field, model + "." + std::string(field->Name()));
        }
    }
}

// The variable carries the folder to the child and also tells it that it is the second process.
// Without it the child's test skips itself.
constexpr const char* SecondProcessFolder = "BRANNOCK_TEST_RESTART_FOLDER";
constexpr const char* SecondProcessFindings = "found.json";

/// Runs the unit tests' own program again, as the second process of a restart.
int RunSecondProcess(const std::string& folder) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=DataStoreSecondProcess.*";
    std::string variable = std::string(SecondProcessFolder) + "=" + folder;
    // The list holds bare pointers into environ and into the local variable string, so both must
    // stay unchanged until the child is spawned. The spawn call needs the null entry at the end.
    List<char*> environment;
    for (char** entry = environ; *entry; ++entry) {
        // A sharded run must not shard the second process away from its one test.
        const std::string_view text = *entry;
        if (!text.starts_with("GTEST_TOTAL_SHARDS=") && !text.starts_with("GTEST_SHARD_INDEX="))
            environment.Add(*entry);
    }
    environment.Add(variable.data());
    environment.Add(nullptr);
    char* arguments[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};
    pid_t child = 0;
    // The result is the child's exit code, which is 0 when its test passes. A child that could not
    // be started or was ended by a signal gives -1, so the caller needs only one comparison.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.Data()) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(DataStore, EveryStoredFieldSurvivesARealRestartAndTheQuitFlushesIt) {
    const std::string folder = Files::CreateTemporaryFolder();
    // The folder is deleted when the test ends, also when an ASSERT leaves it early.
    const std::shared_ptr<void> cleanup(nullptr, [folder](void*) { Files::DeleteFolder(folder); });
    // The fixture has already started the models on its own file. They are reset so that
    // DB::Init() can run again, now on the preferences that the application keeps in the folder.
    World::Reset();
    Oxbow::ResetStatics();
    Application::Start(folder);
    DB::Init();
    DataManager::I()->LoadLocalData();

    JsonObject written;
    ForEachStoredField([&](IAssemble& assemble, const Field& field, const std::string& key) {
        const ValueRef value = field.Of(*assemble.GetData());
        const Json initial = WriteJson(value);
        ReadJson(value.GetType().Kind() == TypeKind::Bool ? Json(!value.AsBool()) : SampleOf(value.GetType()), value);
        // ReadJson() changed the field without telling anyone. Send() with the field's name passes
        // the change on to be stored, as a setter would.
        assemble.Send(std::string(field.Name()), value);
        written.Add(key, WriteJson(value));
        EXPECT_NE(written[key], initial) << key;
    });
    EXPECT_FALSE(Files::Exists(folder + "/preferences")) << "nothing is flushed before the quit";
    Application::Stop();

    ASSERT_EQ(RunSecondProcess(folder), 0);
    const Json found = Json::Parse(Files::Read(Path::Combine(folder, SecondProcessFindings)));
    std::string lost;
    for (const auto& [key, value] : written) {
        // The text names the lost field together with what the second process found in its place,
        // so a failure shows both.
        if (found[key] != value) lost += key + "=" + found[key].Write() + " ";
    }
    EXPECT_EQ(lost, "User.chapter=0 User.isAuditing=false User.internalChapter=0 ");
    // A field that the child failed to report at all would show up here as a smaller count.
    EXPECT_EQ(found.Count(), written.Count());
}

/// The second half of the test above; it does nothing in a run of its own.
using DataStoreSecondProcess = EngineTest;

TEST_F(DataStoreSecondProcess, ReportsEveryStoredField) {
    const char* folder = std::getenv(SecondProcessFolder);
    // In an ordinary run nobody has set the variable, and there is no folder to read.
    if (!folder) GTEST_SKIP() << "the second process of DataStore.EveryStoredFieldSurvivesARealRestart";
    Application::Start(folder);
    DB::Init();
    DataManager::I()->LoadLocalData();
    JsonObject found;
    ForEachStoredField([&](IAssemble& assemble, const Field& field, const std::string& key) {
        // Each marked field is reported as it stands in memory after the load, stored or not, so
        // the parent sees the initial value of a field that was lost.
        found.Add(key, WriteJson(field.Of(*assemble.GetData())));
    });
    Files::Write(Path::Combine(folder, SecondProcessFindings), Json(found).Write());
    Application::Stop();
}

TEST_F(DataStore, FlushesAMinuteAfterTheFirstChangeAlsoOnceTheTimelinesWereEmptied) {
    DB::User->SetAge(1);
    // This drops the flush that the first change asked for. The next change has to notice that and
    // ask for a new one, or nothing would reach the disk.
    TimeManager::CancelInvokeAll();
    DB::User->SetAge(2);
    StepSeconds(59);
    DB::User->SetAge(3);
    EXPECT_FALSE(std::filesystem::exists(_file));
    StepSeconds(2);
    // The flush at about one minute wrote 3. This change comes after it and is never flushed, so
    // the restart finds 3 and not 4.
    DB::User->SetAge(4);
    Start();
    EXPECT_EQ(DB::User->Age(), 3);
}

TEST_F(DataStore, ServerCopyReplacesRemoteFieldsOnly) {
    DB::User->SetSettingMusic(false);
    DB::User->SetPlayerLv(9);
    DB::User->SetPayCount(4);
    // The text covers three cases: chapters is taken over, a null payCount falls back to 0, and
    // settingMusic stays false because it belongs to the device. The level, which the text leaves
    // out, goes from 9 back to 1.
    ApplyServerCopy("User", R"({"chapters":{"2":5},"payCount":null,"settingMusic":true})");
    EXPECT_THROW(ApplyServerCopy("User", "null"), NullReferenceError) << "no model fails, changing nothing";
    EXPECT_EQ(DB::User->Chapters[2], 5);
    EXPECT_EQ(DB::User->PlayerLv(), 1);
    EXPECT_EQ(DB::User->PayCount(), 0);
    EXPECT_FALSE(DB::User->SettingMusic());
}

TEST_F(DataStore, TheServerCopyHandsOverItsCollectionsThemselvesUntilAReset) {
    const Ref<IAssemble> assemble = DataManager::I()->Assembles()["User"];
    const Ref<DataModel> copy = ParseModel(assemble->DataType(), R"({"chapters":{"2":5}})");
    // Takes the handle to the map inside the copy, not a copy of the map, so the test can later
    // tell whether the model uses the same one.
    const auto copied = TypeOf<UserData::User>().FindField("chapters")->Of(*copy).As<MapRef<int, int>>();
    assemble->SetData(copy);
    copied->Set(3, 1);
    EXPECT_EQ(DB::User->Chapters[3], 1) << "the copy's map is the model's";
    // The save writes the whole map, so the entry 3 that came in through the copy goes into the
    // store along with 4.
    DB::User->Chapters.Set(4, 2);
    EXPECT_EQ((*copied)[4], 2);
    EXPECT_EQ(Preferences::GetString("User.chapters"), R"({"2":5,"3":1,"4":2})") << "stored whole, as any map";

    // The container follows the field to its new map, so entry 6 is stored alone, while the old
    // map keeps its entries 2, 3 and 4.
    DataManager::I()->InitLocalDataAll();
    EXPECT_EQ(DB::User->Chapters.Count(), 0);
    EXPECT_EQ(copied->Count(), 3) << "a reset gives the model a new map and leaves the old one to its holders";
    DB::User->Chapters.Set(6, 1);
    EXPECT_EQ(Preferences::GetString("User.chapters"), R"({"6":1})");
}

TEST_F(DataStore, TheRemoteValuesHoldTheModelsOwnCollectionsAndCopiesOfItsNumbers) {
    DB::User->SetPlayerLv(3);
    Map<std::string, Value> values = DB::User->Assemble->GetLocalDataAll();
    EXPECT_FALSE(values.ContainsKey("settingMusic")) << "a field that stays on the device";
    DB::User->SetPlayerLv(4);
    // The number was copied when the values were taken, so it still reads 3 although the model has
    // moved on to 4.
    EXPECT_EQ(values["playerLv"].To<int>(), 3);
    values["chapters"].As<MapRef<int, int>>()->Set(3, 1);
    EXPECT_EQ(DB::User->Chapters[3], 1) << "a map is the model's own";

    const auto env = New<LuaEnv>();
    env->DoString("local values = Native.DB.Bag.Assemble:GetLocalDataAll(); values.contents[1001] = 9");
    EXPECT_EQ(DB::Bag->Contents[1001], 9) << "in a script's hands too";
}

TEST_F(DataStore, AServerCopyLeavesLineUpsAndSettingsAndTakesNullForMissing) {
    DB::Hero->Appear.Set({101, 102, 103, 104});
    DB::Hero->GuardianHero.Set({105, 0});
    DB::Hero->ActivityAppears.Set(7, NewList<int>({101}));
    DB::Hero->Talents.Set(1, 2);
    DB::User->SetSettingMusic(false);
    DB::User->SetSettingVibrate(false);
    DB::User->SetBattleSpeedGear(2);
    DB::User->Chapters.Set(3, 1);
    DB::Track->SetLoginTime("01/05/2026 12:00:00");
    const auto login = [](const std::string& model, const char* text) {
        ApplyServerCopy(model, text);
        // Stores what the login left in the model, so the restart further down loads the result of
        // the login and not the state before it.
        DataManager::I()->Assembles()[model]->WriteLocalData();
    };
    login("Hero",
          R"({"contents":{"105":3},"appear":[9,9,9,9],"guardianHero":[9,9],"activityAppears":{},"talents":null})");
    login("User", R"({"chapters":null,"playerLv":4,"settingMusic":true,"settingVibrate":true,"battleSpeedGear":3})");
    login("Track", R"({"loginTime":null,"playDays":2})");
    PlayerPrefsOperator::Save();

    Start();
    EXPECT_EQ(DB::Hero->Contents[105], 3);
    EXPECT_EQ(DB::Hero->Appear.ToString(), "[101,102,103,104]");
    EXPECT_EQ(DB::Hero->GuardianHero.ToString(), "[105,0]");
    EXPECT_EQ(DB::Hero->ActivityAppears[7]->Count(), 1);
    EXPECT_FALSE(DB::User->SettingMusic());
    EXPECT_FALSE(DB::User->SettingVibrate());
    EXPECT_EQ(DB::User->BattleSpeedGear(), 2);
    EXPECT_EQ(DB::User->PlayerLv(), 4);
    EXPECT_EQ(DB::Track->PlayDays(), 2);

    EXPECT_EQ(DB::Hero->Talents.Count(), 0);
    EXPECT_EQ(DB::User->Chapters.Count(), 0);
    EXPECT_EQ(DB::Track->LoginTime(), "");
    // The default would come back if the key were missing. The empty text shows that the null was
    // stored as an empty value.
    EXPECT_EQ(Preferences::GetString("Track.loginTime", "absent"), "");
    EXPECT_EQ(Preferences::GetString("User.chapters"), "{}");
    // A null from the server must leave a usable empty map behind, or these writes would fail.
    DB::User->Chapters.Set(2, 5);
    DB::Hero->Talents.Set(4, 1);
    EXPECT_EQ(Preferences::GetString("User.chapters"), R"({"2":5})");
    EXPECT_EQ(Preferences::GetString("Hero.talents"), R"({"4":1})");
}

TEST_F(DataStore, MergingKeepsTheLargerTotalAndDeletingSparesPermanentKeys) {
    const auto track = Cast<AssembleDB>(DataManager::I()->Assembles()["Track"]);
    DB::Track->SetTotalConsume(8);
    DB::Track->SetFirstLoginTime(77);
    // The total keeps the larger side, 8 over 3, and the reward rises from 0 to the 2 of the
    // remote copy.
    track->MergeDataByRemote(
        *ParseModel(track->DataType(), R"({"totalConsume":3,"afRewardTotalECPM":2,"firstLoginTime":1})"));
    EXPECT_EQ(DB::Track->TotalConsume(), 8);
    EXPECT_EQ(DB::Track->AfRewardTotalECPM(), 2);
    DataManager::I()->DelLocalDataAll();
    // The total stored above is deleted with the rest; the first login time is permanent and
    // stays.
    EXPECT_EQ(Preferences::Keys(), List<std::string>{"Track.firstLoginTime"});
}

TEST_F(DataStore, SignedInSavesFormOneBatchThatIsRetried) {
    List<std::string> posts;
    Http::SetResponder([&](Ref<HttpRequest> request) {
        posts.Add(request->Body);
        // The first reply is no JSON and counts as a failure, which brings about the retry. Later
        // replies carry code 1 and are accepted.
        return New<HttpResponse>(200, posts.Count() == 1 ? "nonsense" : R"({"code":1})");
    });
    DB::User->SetPayCount(1);
    StepSeconds(1);
    EXPECT_EQ(Preferences::Keys(), List<std::string>{"User.payCount"});

    DB::Bag->Contents.Set(1001, 1);
    TimeManager::CancelInvokeAll();
    DataManager::I()->SetUrl("http://127.0.0.1/data");
    DataManager::I()->SignIn("token", "u1");
    DB::Bag->Contents.Set(1001, 5);
    // Both changes hit the same entry before the batch leaves, so a single post carries only the
    // newest value. The payCount set before the sign-in is not part of it.
    DB::Bag->Contents.Set(1001, 7);
    StepSeconds(9);
    EXPECT_EQ(posts, List<std::string>{R"({"Bag.contents.1001":7})"});
    // The first post failed, so the 7 is still waiting in the queue. It is laid over the server's
    // 5, and entry 1, which has no waiting change, is kept.
    EXPECT_EQ(DB::Bag->Assemble->GetServer()->GetRemoteData(R"({"contents":{"1":2,"1001":5}})"),
              R"({"contents":{"1":2,"1001":7}})");
    // The retry falls between seconds 9 and 11. Its accepted reply empties the queue that is
    // stored under the user and the model.
    StepSeconds(2);
    EXPECT_EQ(posts.Count(), 2);
    EXPECT_EQ(Preferences::GetString("DispatchQueueStorage.u1.Bag"), "[]");
}

TEST_F(DataStore, SigningOutAbortsThePostInFlightAndNoRetryFollows) {
    int posts = 0;
    Http::SetResponder([&](Ref<HttpRequest>) {
        ++posts;
        return New<HttpResponse>(200, R"({"code":1})");
    });
    // Holding back every reply keeps the post in flight, so that SignOut() finds a request to
    // abort.
    Http::SetHold([](const HttpResponse&) { return true; });
    List<std::string> warnings;
    const int listener = Log::AddListener([&](LogType type, const std::string& message) {
        if (type == LogType::Warning) warnings.Add(message);
    });
    DataManager::I()->SetUrl("http://127.0.0.1/data");
    DataManager::I()->SignIn("token", "u1");
    DB::User->SetPayCount(2);
    StepSeconds(1);
    ASSERT_EQ(posts, 1);
    DataManager::I()->SignOut();
    // The hold is lifted and the time runs past the point where a retry would come, so a post that
    // was only delayed would be counted too.
    Http::SetHold({});
    StepSeconds(12);
    // The listener writes to a local list, so it must be gone before the test returns.
    Log::RemoveListener(listener);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(warnings, List<std::string>{"Request Aborted!"});
}

TEST_F(DataStore, ARetryDroppedByARestartLeavesTheSenderFreeToStartAgain) {
    List<std::string> posts;
    Http::SetResponder([&](Ref<HttpRequest> request) {
        posts.Add(request->Body);
        return New<HttpResponse>(200, posts.Count() == 1 ? "nonsense" : R"({"code":1})");
    });
    DataManager::I()->SetUrl("http://127.0.0.1/data");
    DataManager::I()->SignIn("token", "u1");
    DB::Bag->Contents.Set(1001, 5);
    StepSeconds(1);
    ASSERT_EQ(posts.Count(), 1) << "failed, so a retry waits";

    // The waiting retry disappears with the timers. The new sign-in must also clear the sender's
    // state, or it would go on waiting for a retry that never comes.
    TimeManager::CancelInvokeAll();
    DataManager::I()->SignIn("token", "u1");
    DB::Bag->Contents.Set(1001, 6);
    StepSeconds(1);
    EXPECT_EQ(posts.Count(), 2) << "the sender starts again at once";
}

TEST_F(DataStore, TheQueueBecomesOneMapBeforeItIsLaidOverTheServersCopy) {
    // The newest value of the entry keeps the place of its first change, before the whole field that replaced it.
    Preferences::SetString("DispatchQueueStorage.u2.Bag",
                           R"([{"code":0,"data":{"contents.1001":7,"contents":{"2":2}}},)"
                           R"({"code":0,"data":{"contents.1001":9,"newKey":1}}])");
    // The merged queue reads contents.1001 = 9, contents = {"2":2}, newKey = 1. Laid over the
    // server's copy in that order, the whole field wipes out both the server's entry 1 and the 9
    // written just before it.
    EXPECT_EQ(DB::Bag->Assemble->GetServer()->GetRemoteData(R"({"contents":{"1":1}})", "u2"),
              R"({"contents":{"2":2},"newKey":1})");
}

// Subscribes one handler for each event type, and each adds its type name to the text. The text is
// held by reference and has to outlive the subscriber, so callers declare it first.
template <class... Events>
void RecordEvents(EventSubscriber& subscriber, std::string& seen) {
    (subscriber.Subscribe<Events>([&seen](const Events&) { seen += TypeOf<Events>().Name() + " "; }), ...);
}

TEST_F(DataStore, LordUpdatesAnnounceEachDifferenceInOrder) {
    using namespace UserData;
    std::string seen;
    EventSubscriber subscriber;
    RecordEvents<LordSelectedChange, ActivateNewLord, LordStarUp, LordLevelUp, LordEquipStageChange, GetNewEquip,
                 EquipLevelChange, EquipDeleted, EquipRefineChange, LordTalentSkillChange>(subscriber, seen);
    // The updates build on one another. In the second, curLord 2 equals the "2" given as text
    // before, so no selection is announced; in the third, the same equips in another order change
    // nothing. The equips of the last one are the complete set: 7 is new, and 6 is missing and
    // therefore deleted.
    const std::pair<const char*, const char*> updates[] = {
        {R"({"curLord":"2","lords":{"2":{"star":1,"lv":1}},"equips":{"5":{"confId":1},"6":{"confId":1}}})",
         "LordSelectedChange ActivateNewLord GetNewEquip "},
        {R"({"curLord":2,"lords":{"2":{"equips":[5,6],"star":2,"lv":2}}})",
         "LordStarUp LordLevelUp LordEquipStageChange "},
        {R"({"lords":{"2":{"equips":[6,5],"star":2,"lv":2}}})", ""},
        {R"({"lords":{"2":{"equips":null,"star":2,"lv":2},"4":{"equips":null}}})",
         "LordEquipStageChange ActivateNewLord "},
        {R"({"lords":{"2":{"equips":[5,6],"star":2,"lv":2}}})", "LordEquipStageChange "},
        {R"({"equips":{"5":{"confId":2,"lv":1},"7":{}},"talent":{"skill":1}})",
         "EquipLevelChange GetNewEquip EquipDeleted EquipRefineChange LordTalentSkillChange "},
    };
    for (const auto& [update, events] : updates) {
        DB::Lords->UpdateInfo(update);
        EXPECT_EQ(std::exchange(seen, {}), events) << update;
    }

    // A lord keeps the list that he is given: what its giver adds later, he wears.
    const ListRef<int> worn = NewList<int>({7});
    DB::Lords->GetLordById(2)->UpdateEquips(worn);
    worn->Add(5);
    EXPECT_EQ(DB::Lords->GetLordById(2)->LordEquips(), worn);
    EXPECT_TRUE(DB::Lords->CheckEquippedInCurrentLord(5));

    // The server's copy at login reads a null worn list as none too.
    ApplyServerCopy("Lords", R"({"curLord":3,"lords":{"3":{"equips":null,"star":1,"lv":1}}})");
    ASSERT_TRUE(DB::Lords->GetLordById(3)->LordEquips());
    EXPECT_TRUE(DB::Lords->GetLordById(3)->LordEquips()->IsEmpty());
    // The copy replaced the lords as a whole, so lord 2, who wore equip 5, is gone.
    EXPECT_FALSE(DB::Lords->CheckBeEquipped(5));
}

TEST_F(DataStore, ALordUpdateStopsAtAnIdThatIsNoWholeNumberAndHandsOutItsOwnRefinedList) {
    using namespace UserData;
    DB::Lords->UpdateInfo(R"({"curLord":"3","maxId":4,"equips":{"5":{"confId":1}}})");
    // Where a good value follows the bad one, as maxId 9 follows curLord 5.5, it is not applied
    // either, and the three checks below hold after each failure.
    for (const char* update :
         {R"({"curLord":5.5,"maxId":9})", R"({"curLord":null,"maxId":9})",
          R"({"maxId":"x","equips":{"5":{"confId":2}}})", R"({"lords":null,"equips":{"5":{"confId":2}}})",
          R"({"talent":null})", R"({"lords":{"3":null},"equips":{"5":{"confId":2}}})",
          R"({"equips":{"6":{"confId":1},"5":null}})"}) {
        EXPECT_THROW(DB::Lords->UpdateInfo(update), Error) << update;
        EXPECT_EQ(DB::Lords->CurLord(), 3) << update;
        EXPECT_EQ(DB::Lords->MaxId(), 4) << update;
        EXPECT_EQ(DB::Lords->GetEquipByGuid(5)->ConfigId(), 1) << update;
    }

    ListRef<int> carried;
    EventSubscriber subscriber;
    // The event's list is kept by handle, so the test can compare it with the model's own and
    // watch it change later.
    subscriber.Subscribe<EquipRefineChange>([&](const EquipRefineChange& event) { carried = event.RefinedList(); });
    DB::Lords->UpdateInfo(R"({"equips":{"5":{"confId":2}}})");
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried, DB::Lords->GetRefinedList());
    EXPECT_EQ(*carried, List<int>{5});
    DB::Lords->UpdateInfo(R"({})");
    EXPECT_TRUE(carried->IsEmpty()) << "the next update empties the list that was handed out";
}

TEST_F(DataStore, PowerReportsWhetherAnythingChanged) {
    const char* reply = R"({"heroes":{"1":{"power":120,"support":30}},"rune":0})";
    EXPECT_TRUE(DB::Power->UpdateData(reply));
    const auto record = DB::Power->Heroes.Item(1);
    // The same reply a second time changes nothing, which is what the return value reports.
    EXPECT_FALSE(DB::Power->UpdateData(reply));
    EXPECT_EQ(DB::Power->Heroes.Item(1), record) << "an equal entry is left as it is";
    // The battle power is the sum of power and support, 120 + 30.
    EXPECT_EQ(DB::Power->GetHeroBattlePower(1), 150);

    // A null value has the wrong shape: the merge stops at its key, and what came before it stays.
    EXPECT_THROW(DB::Power->UpdateData(R"({"lordTalent":4,"rune":null,"treasure":5})"), Error);
    EXPECT_EQ(DB::Power->LordTalent(), 4);
    EXPECT_THROW(DB::Power->UpdateData(R"({"heroes":{"2":{"power":7}},"lords":null,"treasure":5})"), Error);
    // Hero 2 comes before the null lords and is kept, while the treasure after it is not reached
    // and stays 0.
    EXPECT_EQ(DB::Power->GetHeroBattlePower(2), 7);
    EXPECT_EQ(DB::Power->Treasure(), 0);
}

TEST_F(DataStore, ViewModelHandlersRunNewestFirstByIndexOfTheListAsItIsThen) {
    std::string calls;
    // The number registers itself under its name, so the handlers attached to "gold" below hear
    // its changes.
    const auto number = New<DBInt>(4, "gold");
    const Action<int, int> first = [&](int before, int after) { calls += Format("{0}>{1} ", before, after); };
    VMManager::On("gold", first);
    VMManager::On("gold", first);
    // This handler has another signature than the change is sent with and is passed over. The one
    // attached twice runs only once.
    VMManager::On("gold", Action<int>([&](int) { calls += "wrong "; }));
    *number *= 3;
    EXPECT_EQ(std::exchange(calls, {}), "4>12 ");

    // Removing the first handler moves the remover down into the index that the walk reads next.
    const Action<int, int> remover = [&](int, int) {
        calls += "remover ";
        VMManager::Off("gold", first);
    };
    VMManager::On("gold", remover);
    *number += 1;
    EXPECT_EQ(std::exchange(calls, {}), "remover remover ");

    VMManager::Off("gold");
    VMManager::On("gold", Action<int, int>([&](int, int) { calls += "older "; }));
    // The newest handler removes all handlers of the name, itself included, so the older one is
    // not called any more.
    VMManager::On("gold", Action<int, int>([&](int, int) { VMManager::Off("gold"); }));
    EXPECT_THROW(VMManager::Set("gold", 1), KeyError) << "the key went with its last handler";
    EXPECT_EQ(calls, "");
    // The value is set before the handlers run, so it stays although the call threw.
    EXPECT_EQ(VMManager::Get<int>("gold"), 1);
}

TEST_F(DataStore, ScriptsReadAndSetAMapsEntriesWithoutSaving) {
    DB::Bag->Contents.Set(7, 5);
    const auto env = New<LuaEnv>();
    env->DoString("Native.DB.Bag.Contents:SetItem(8, 3); Native.DB.Bag.Contents:SetItem(7, 6)");
    EXPECT_EQ(env->DoString("return Native.DB.Bag.Contents:Item(7) + Native.DB.Bag.Contents:Item(8)").ToText(), "9");
    EXPECT_THROW(env->DoString("return Native.DB.Bag.Contents:Item(9)"), Error);
    // SetItem() changes the map in memory only, so the store still holds the 5 written by Set().
    EXPECT_EQ(Preferences::GetString("Bag.contents"), R"({"7":5})");
}

TEST_F(DataStore, ScriptsChangeTheRecordsThatTheModelsHold) {
    DB::Power->UpdateData(R"({"heroes":{"1":{"power":120,"support":30}}})");
    const auto env = New<LuaEnv>();
    // The script gets the models' own records, so a field that it sets takes effect at once: the
    // power of hero 1 becomes 120 + 5.
    env->DoString(R"(
        Native.DB.Power.Heroes:Item(1).support = 5
        local offer = Native.App.Gifts.GiftSaveData()
        offer.type, offer.endTime = 3, 99
        Native.DB.User.GiftShowTime:Set(7, offer)
        Native.DB.User.GiftShowTime:Item(7).endTime = 100)");
    EXPECT_EQ(DB::Power->GetHeroBattlePower(1), 125);
    EXPECT_EQ(DB::User->GiftShowTime.Item(7)->endTime, 100);
    // Set() stored the gift while endTime was still 99. The later change to the record goes past
    // the container and is not saved.
    EXPECT_EQ(Preferences::GetString("User.giftShowTime"), R"({"7":{"type":3,"endTime":99}})");
}

TEST_F(DataStore, ADBIntChangesItselfWithEveryOperator) {
    std::string calls;
    VMManager::On("coins",
                  Action<int, int>([&](int before, int after) { calls += Format("{0}>{1} ", before, after); }));
    const auto number = New<DBInt>(6, "coins");
    const auto three = New<DBInt>(3, "three");
    DBInt& a = *number;
    // The steps share one number, each starting from the result of the one before. Plain operators
    // change it too, and the number is the dividend on either side: 7 / a with a at 60 gives 60 /
    // 7 = 8. Adding the smallest int to -1 wraps round to 2147483647, and dividing by 0 gives 0.
    const std::pair<std::function<DBInt&()>, const char*> steps[] = {
        {[&]() -> DBInt& { return a + 1; }, "6>7 "},
        {[&]() -> DBInt& { return a - *three; }, "7>4 "},
        {[&]() -> DBInt& { return 5 * a; }, "4>20 "},
        {[&]() -> DBInt& { return a * *three; }, "20>60 "},
        {[&]() -> DBInt& { return 7 / a; }, "60>8 "},
        {[&]() -> DBInt& { return a / *three; }, "8>2 "},
        {[&]() -> DBInt& { return -a; }, "2>-2 "},
        {[&]() -> DBInt& { return a++; }, "-2>-1 "},
        {[&]() -> DBInt& { return ++a; }, "-1>0 "},
        {[&]() -> DBInt& { return a--; }, "0>-1 "},
        {[&]() -> DBInt& { return a + std::numeric_limits<int>::min(); }, "-1>2147483647 "},
        {[&]() -> DBInt& { return a / 0; }, "2147483647>0 "},
    };
    for (const auto& [step, emitted] : steps) {
        // Each operator returns the number itself, not a copy, and that includes a++, which hands
        // back the changed number.
        EXPECT_EQ(&step(), &a) << emitted;
        EXPECT_EQ(std::exchange(calls, ""), emitted);
    }
    EXPECT_EQ(three->Get(), 3);
    // The number is 0 by now, so the sum is 1, and the number itself is not changed.
    EXPECT_EQ(1 + a, 1) << "an integer on the left of + gives a plain integer";
}

TEST_F(DataStore, ADBIntStaysRegisteredUntilItIsDestroyed) {
    Weak<DBInt> watched;
    {
        const auto number = New<DBInt>(4, "gems");
        watched = number;
    }
    // The only handle of the test is gone, yet the number lives on, because it stays registered
    // under its name.
    ASSERT_TRUE(watched);
    EXPECT_EQ(VMManager::Get<int>("gems"), 4);
    VMManager::Set("gems", 9);
    EXPECT_EQ(watched->Get(), 9);
    // Only this ends its life, and it takes the entry under the name away with it.
    watched->Destroy();
    EXPECT_FALSE(watched);
    EXPECT_FALSE(VMManager::Get("gems"));
}

TEST_F(DataStore, SettingAFieldConvertsOnlyNumbersForIntegersAndFloats) {
    using Utility::DBUtils;
    const auto badge = New<Samples::Badge>();
    const auto set = [&](const char* key, const std::string& json) {
        const Json parsed = Json::Parse(json);
        // The parsed JSON itself is handed over, so the conversion to the type of the field is
        // left to SetValue().
        DBUtils::SetValue(badge, key, ValueRef::Of(parsed));
    };
    set("Level", "7.0");
    set("Weight", "3");
    set("Shiny", "false");
    set("Motto", R"("onward")");
    set("Marks", "[1,2]");
    set("Stars", "5");
    EXPECT_EQ(badge->Level, 7);
    EXPECT_EQ(badge->Weight, 3.0f);
    EXPECT_FALSE(badge->Shiny);
    EXPECT_EQ(badge->Motto, "onward");
    EXPECT_EQ(badge->Marks, (List{1, 2}));
    EXPECT_EQ(badge->Stars(), 3) << "a property is no field";

    // A number does not turn into text, nor text into a bool. The failed call leaves the old value
    // in the field.
    EXPECT_THROW(set("Motto", "12"), CastError);
    EXPECT_THROW(set("Shiny", R"("yes")"), CastError);
    EXPECT_EQ(badge->Motto, "onward");

    // Values that JSON cannot hold go in unchanged, and only into a field of their own type.
    const auto pet = New<Samples::Pet>("Rex");
    Ref<Samples::Pet> other = New<Samples::Pet>("Fido");
    List<int> tricks{4, 5};
    const double fraction = 2.5;
    DBUtils::SetValue(pet, "Friend", ValueRef::Of(other));
    DBUtils::SetValue(pet, "Tricks", ValueRef::Of(tricks));
    EXPECT_EQ(pet->Friend, other);
    EXPECT_EQ(pet->Tricks, tricks);
    EXPECT_THROW(DBUtils::SetValue(pet, "Tricks", ValueRef::Of(fraction)), CastError);
    EXPECT_THROW(DBUtils::SetValue(pet, "Friend", ValueRef::Of(tricks)), CastError);
}

}  // namespace
