// Builds the battles of a level, and keeps an unfinished one on the device.
#include "battle/LevelCreator.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/modes/ChapterControllers.h"
#include "battle/modes/RewardSources.h"
#include "battle/modes/WaveSources.h"
#include "battle/rules/RuleCenter.h"
#include "config/sheets/GamePlayConst.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/host/Application.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/time/TimeManager.h"
#include "script/LuaManager.h"

namespace App::GamePlay {

using namespace ChapterSource;

namespace {

// Chooses the four sources of a battle, builds the battle from them, and stores or restores one
// unfinished battle in the player preferences. Sources come from the override, then the script,
// then the built-in choice for the mode, and reach the game through SetUp. Saving writes the game
// as JSON beside a separate expiry; loading fills a new game from it, restores it and only then
// checks whether it is still current. When building or loading fails, the half-made battle is
// taken down, since its rules may already listen to the shared dispatcher.
constexpr const char* BuffsMember = "_gameBuffSet";

// Shared by all callers, and consulted whenever sources are chosen.
Oxbow::Static<LevelCreator::SourcesOverride> sourcesOverride;

/// The getters are not kept, as they would outlive the script environment.
template <class Source>
Ref<Source> AskScript(const LuaTable& script, const char* getterName, int mode, int chapterId,
                      const ListRef<int>& param) {
    const auto getter = script.Get<LuaFunction>(getterName);
    // A missing getter gives null, which leaves the set incomplete and sends GetChapterSources to
    // the built-in sources.
    return getter ? getter.Call<Ref<Source>>(mode, chapterId, param) : nullptr;
}

/// The parameters are the challenge's rules, or the activity's id. A mode that nobody knows plays as a main chapter.
ChapterSources BuiltInSources(int mode, int chapterId, const ListRef<int>& param) {
    if (mode == LevelMode::DailyChallenge) {
        const auto challenge = New<DailyChallengeChapterController>(chapterId, param);
        // One object serves as both controller and data source, so the two roles share their
        // state. The chapters below do the same.
        return {challenge, challenge, New<DailyChallengeChapterWaveSource>(chapterId),
                New<DailyChallengeChapterRewardSource>(chapterId)};
    }
    Ref<SettledChapterController> chapter;
    if (mode == LevelMode::Activity) {
        // An activity needs a list with at least one element, as the first is read without a
        // check.
        chapter = New<ActivityChapterController>((*param)[0], chapterId);
    } else {
        chapter = New<MainChapterController>(chapterId);
    }
    return {chapter, chapter, New<CommonChapterWaveSource>(chapterId), New<MainChapterRewardSource>(chapterId)};
}

// The board's size comes from the game's own constants, columns before rows.
void SetUp(Game& game, const ChapterSources& sources) {
    const GamePlayConst& rules = *game.GetGamePlayConst();
    game.Setup(sources.Controller, sources.DataSource, sources.WaveSource, sources.RewardSource,
               rules.BoardInitColumnCount, rules.BoardInitRowCount);
}

Ref<Game> CreateSide(const ChapterSources& sources, const Ref<GameData>& board, bool isRival) {
    // The rival flag and the mirrored Y are set before SetUp, so whatever is built there can
    // already read them. The board data is loaded before the heroes are initialised.
    const auto game = New<Game>();
    game->SetIsRival(isRival);
    game->ReverseY = isRival;
    SetUp(*game, sources);
    game->LoadGameData(board);
    game->InitHeroes();
    game->InitGlobalTalentSkills();
    return game;
}

// CreateBase leaves these modifiers out. They are set again after a restore, so a resumed battle
// gets the same camera as a new one from CreateCommon.
void UseSinglePlayerCamera(const Game& game) {
    game.FightGround()->StartTransitionModifier = &FightGroundTransition::SinglePlayerStartTransitionModifier;
    game.FightGround()->EndTransitionModifier = &FightGroundTransition::SinglePlayerEndTransitionModifier;
}

/// The buffs have no readable form, so a record that holds any cannot be read; the empty set is the battle's own.
Json ReadRecord() {
    // With no record stored, the default text parses to an empty object instead of failing here.
    Json record = Json::Parse(PlayerPrefsOperator::GetString(LevelCreator::RecordKey, "{}"));
    if (const Json* buffs = record.Find(BuffsMember); buffs && buffs->Find("Buffs") && buffs->At("Buffs").Count() > 0) {
        throw FormatError("The game's buffs cannot be read back");
    }
    // Taken out so that filling the game does not touch the buff set it was created with.
    record.Remove(BuffsMember);
    return record;
}

// The version is that of the loaded game, so this makes sense only after the record has been
// filled in. An expiry of 1000 still holds at 999 and has run out at 1000; anything below 1 never
// runs out.
bool IsCurrent(const Game& game) {
    const int expiry = PlayerPrefsOperator::GetInt(LevelCreator::RecordExpireKey);
    return game.GameVersion() == Application::Version() && (expiry < 1 || expiry > TimeManager::ServerTimeUTC());
}

}  // namespace

// Stays in force for later battles until it is called again, so a test should pass an empty
// callback when it is done.
void LevelCreator::OverrideChapterSources(SourcesOverride sources) {
    *sourcesOverride = std::move(sources);
}

ChapterSources LevelCreator::GetChapterSources(int mode, int chapterId, const ListRef<int>& param) {
    if (*sourcesOverride) return (*sourcesOverride)(mode, chapterId, param);
    // A script that gives only some of the four sources is dropped as a whole; its sources are not
    // mixed with the built-in ones.
    if (auto scripted = GetChapterSourcesFromLua(mode, chapterId, param); scripted.IsComplete()) return scripted;
    return BuiltInSources(mode, chapterId, param);
}

ChapterSources LevelCreator::GetChapterSourcesFromLua(int mode, int chapterId, const ListRef<int>& param) {
    const LuaTable script = RunBundleScript("level_creator.lua", "LevelCreator");
    // An empty set is not complete, so a missing script also leads to the built-in sources.
    if (!script) return {};
    return {AskScript<IChapterController>(script, "ChapterControllerGetter", mode, chapterId, param),
            AskScript<IChapterDataSource>(script, "ChapterDataSourceGetter", mode, chapterId, param),
            AskScript<IChapterWaveSource>(script, "ChapterWaveSourceGetter", mode, chapterId, param),
            AskScript<IChapterRewardSource>(script, "ChapterRewardSourceGetter", mode, chapterId, param)};
}

Ref<Game> LevelCreator::CreateBase(int chapterID, int mode, const ListRef<int>& param) {
    const auto game = New<Game>();
    try {
        SetUp(*game, GetChapterSources(mode, chapterID, param));
        game->Params = param;
        game->InitHeroes();
        game->InitGlobalTalentSkills();
        game->RefillStep(0);
    } catch (...) {
        // Mends rules of a half-built battle that went on hearing the shared dispatcher in later battles.
        game->Unload();
        // Passes the same exception on, so the caller gets either a finished battle or the error.
        throw;
    }
    return game;
}

Ref<Game> LevelCreator::CreateCommon(int chapterID, int mode, const ListRef<int>& param) {
    const auto game = CreateBase(chapterID, mode, param);
    UseSinglePlayerCamera(*game);
    return game;
}

std::pair<Ref<Game>, Ref<Game>> LevelCreator::CreatePVP(const Ref<IChapterDataSource>& selfDataSource,
                                                        const Ref<IChapterDataSource>& rivalDataSource,
                                                        const Ref<IChapterController>& controller,
                                                        const Ref<IChapterWaveSource>& waveSource,
                                                        const Ref<IChapterRewardSource>& rewardSource,
                                                        const Ref<GameData>& selfGameData,
                                                        const Ref<GameData>& rivalGameData) {
    // Both sides share the controller, the waves and the rewards, but each has its own data source
    // and board. Only the player's side gets the multiplayer camera.
    const auto game = CreateSide({controller, selfDataSource, waveSource, rewardSource}, selfGameData, false);
    game->FightGround()->StartTransitionModifier = &FightGroundTransition::MultiPlayerStartTransitionModifier;
    game->FightGround()->EndTransitionModifier = &FightGroundTransition::MultiPlayerEndTransitionModifier;
    return {game, CreateSide({controller, rivalDataSource, waveSource, rewardSource}, rivalGameData, true)};
}

void LevelCreator::SaveGame(const Ref<Game>& game, int expireTime) {
    Json record = ToJson(game);
    // Mends a lost level: buffs have no readable form, so a record holding any would be discarded when read.
    record.Set(BuffsMember, JsonObject{{"Buffs", JsonObject()}});
    // There is one record, so a new save replaces the earlier one. The expiry lies under its own
    // key and is written each time, so an old one cannot apply to a new record.
    PlayerPrefsOperator::SetString(RecordKey, record.Write());
    PlayerPrefsOperator::SetInt(RecordExpireKey, expireTime);
}

std::pair<bool, Ref<Game>> LevelCreator::LoadSavedGame() {
    // Declared outside the try block so that the clean-up after a failure can still reach the
    // game. It is null if creating the game itself threw.
    Ref<Game> game;
    try {
        game = New<Game>();
        FillFromJson(ReadRecord(), *game);
        game->Restore();
        UseSinglePlayerCamera(*game);
        // On success this method leaves the record stored; removing it is up to the caller.
        if (IsCurrent(*game)) return {true, game};
        // This battle was restored in full, so it is unloaded in full before it is dropped.
        game->Unload();
        ClearSavedGame();
        return {false, nullptr};
    } catch (const std::exception& error) {
        Log::Error("Load saved level failed with exception:{0}", error.what());
    }
    // Without this, the same unreadable record would fail again at the next load.
    ClearSavedGame();
    // Mends rules of a half-restored battle that went on hearing the next battle on the shared dispatcher.
    if (const Ref<Rules::RuleCenter> rules = game ? game->RuleCenter() : nullptr) rules->Clear();
    return {false, nullptr};
}

// Both keys go together, so no expiry is left behind without its record.
void LevelCreator::ClearSavedGame() {
    PlayerPrefsOperator::DelKey(RecordKey);
    PlayerPrefsOperator::DelKey(RecordExpireKey);
}

}  // namespace App::GamePlay
