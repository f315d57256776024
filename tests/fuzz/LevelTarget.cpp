// The saved record of an unfinished battle, as the preferences hand it back.
#include "battle/LevelCreator.h"
#include "data/store/PlayerPrefsOperator.h"
#include "tests/fuzz/Fixtures.h"
#include "tests/fuzz/Fuzz.h"

namespace {

using namespace App::GamePlay;

/// Enough for a restored battle to load and start its day.
constexpr int FramesOfPlay = 20;

BattleTest& Battle() {
    return Fuzz::Environment<BattleTest>();
}

void SetUp(const std::string& seeds) {
    BattleTest& battle = Battle();
    battle.StartBattle();
    LevelCreator::SaveGame(battle.game, 0);
    Fuzz::WriteSeed(seeds, "first-day", PlayerPrefsOperator::GetString(LevelCreator::RecordKey));
    battle.PlayDay();
    LevelCreator::SaveGame(battle.game, 0);
    Fuzz::WriteSeed(seeds, "second-day", PlayerPrefsOperator::GetString(LevelCreator::RecordKey));
    GameManager::Instance()->ExitGame();
    battle.game = nullptr;
    EngineTest::Step(3);
    Fuzz::Forget(battle);
}

/// A record that loads is played on for a moment, as the game does when a player comes back to it.
void Run(std::string_view input) {
    PlayerPrefsOperator::SetString(LevelCreator::RecordKey, std::string(input));
    PlayerPrefsOperator::SetInt(LevelCreator::RecordExpireKey, 0);
    const auto [isLoaded, game] = LevelCreator::LoadSavedGame();
    if (isLoaded) {
        GameManager::Instance()->RestoreGame(game);
        GameManager::Instance()->RestoreLevel();
        EngineTest::Step(FramesOfPlay);
        GameManager::Instance()->ExitGame();
    }
    EngineTest::Step(3);
    Fuzz::Forget(Battle());
}

const bool registered = Fuzz::Register({"level", SetUp, Run});

}  // namespace
