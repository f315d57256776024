/*
 * Sets up real battles for tests and drives them from one resting point to the next. The fixture
 * makes its chapter object the source of every level, so a test changes that object before it
 * starts a battle. Starting, resuming and playing a day all end in Settle, which advances the game
 * until nothing is under way and declines skill choices as they appear. SetBoard and RowText
 * translate between the board and a text notation, with letters that stand for places in the
 * line-up.
 */
#include "tests/support/BattleTest.h"

#include "base/Text.h"
#include "battle/FightGround.h"
#include "battle/LevelCreator.h"
#include "battle/board/Board.h"
#include "battle/board/TileFactory.h"
#include "battle/board/items/TileItemCoin.h"
#include "battle/board/items/TileItemHero.h"
#include "config/tables/HeroTables.h"
#include "data/store/PlayerPrefsOperator.h"
#include "startup/assets/AssetRef.h"
#include "ui/battle/skills/SkillSelectLayer.h"

using namespace App::GamePlay;

namespace {

ContentTest::Sources WithBlankScreens(ContentTest::Sources content) {
    // An entry that the test supplies under the same name is kept, since emplace does not
    // overwrite.
    content.emplace("test/BlankHud.yaml", "{rect: fill, LayerContent: {}}");
    content.emplace("builtin/Main.scene.yaml", "/Home: {}");
    return content;
}

}  // namespace

void DeclineSkillChoice() {
    const auto screen = GameObject::FindComponent<SkillSelectLayer>();
    if (!screen || !screen->GetGameObject()->ActiveSelf() || !screen->FinishedCallback) return;
    // The callback is taken out before it is called, so a later poll finds none and cannot answer
    // the same choice twice.
    std::exchange(screen->FinishedCallback, {}).Invoke(nullptr, 0);
    screen->Close();
}

Task<> TestChapter::GetPostFightTask(Ref<Game>, CancellationToken) {
    ++PostFightCount;
    return {};
}

void TestChapter::TrySaveGame(const Ref<Game>& game) {
    LevelCreator::SaveGame(game, 0);
}

Ref<AssetRef> TestChapter::EnemyDeathEffect() const {
    return AssetRef::Parse("battle/effects/enemy_death");
}

int TestChapter::GetSceneId(const Ref<Game>& game) const {
    // With SceneDays 2, days 1 and 2 give scene 1 and day 3 gives 1 + (3 - 1) / 2 = 2. Values
    // below 1 mean a single scene and never reach the division.
    return SceneDays < 1 ? 1 : 1 + (game->Day() - 1) / SceneDays;
}

Ref<ChapterSource::IChapterWave> TestChapter::GetChapterWave(int day) {
    // A copy, so the number set here does not change the test's Wave, and later changes to Wave
    // leave waves already given out alone.
    const auto wave = New<TestWave>(Wave);
    wave->Number = day;
    return wave;
}

BattleTest::BattleTest(const Sources& extraContent) : GameTest(WithBlankScreens(extraContent)) {
    PlayerPrefsOperator::SetBool("Tutorials.ChapterGuardian", true);
    // The chapter is looked up when a level asks for its sources, and one object serves as all
    // four.
    LevelCreator::OverrideChapterSources(
        [this](int, int, ListRef<int>) { return ChapterSource::ChapterSources{chapter, chapter, chapter, chapter}; });
}

BattleTest::~BattleTest() {
    // Runs before the members are released, so the game still has its chapter while it is being
    // left.
    GameManager::Instance()->ExitGameBefore();
}

ContentTest::Sources BattleTest::IdleFighters() {
    Sources fighters;
    for (const char* name : {"wren", "ember", "nix", "bram"}) {
        for (const int grade : {2, 3, 4}) {
            fighters.emplace(Format("battle/heroes/{0}_{1}.yaml", name, grade), "App::GamePlay::Hero: {}");
        }
    }
    return fighters;
}

void BattleTest::StartBattle() {
    GameManager::Instance()->StartLevel(chapter->ChapterRow, chapter->GameMode);
    game = GameManager::Instance()->SelfGame();
    Settle();
}

void BattleTest::ResumeBattle() {
    // Has to be set before Settle, whose condition reads it.
    game = LevelCreator::LoadSavedGame().second;
    GameManager::Instance()->RestoreGame(game);
    GameManager::Instance()->RestoreLevel();
    Settle();
}

void BattleTest::Settle() {
    const auto settled = [this] {
        // Part of the condition because a choice can open at any step of the wait, and the battle
        // would not come to rest behind it.
        DeclineSkillChoice();
        return game->GameOver || (game->Loaded() && game->OperationFinished());
    };
    if (!StepUntil(settled, 120)) throw InvalidOperationError("the battle did not come to rest");
}

void BattleTest::StartFight() {
    game->ClearStep();
    if (!StepUntil([this] { return game->FightGround()->Fighting(); })) throw InvalidOperationError("no fight began");
}

void BattleTest::PlayDay() {
    game->ClearStep();
    Settle();
}

void BattleTest::SetBoard(const List<std::string>& rows) {
    // Clears every slot first, so cells given as "." and rows left out end up vacant.
    for (const auto& slot : *game->Board()) game->RemoveHero(slot->Index(), false);
    for (int y = 0; y < rows.Count(); ++y) {
        const auto cells = Strings::SplitNonEmpty(rows[y], " ");
        for (int x = 0; x < cells.Count(); ++x) {
            if (cells[x] == "$") {
                game->Board()->AddItem(TileFactory::CreateCoin(), {x, y}, true);
            } else if (cells[x] != ".") {
                // "B2" gives 'B' - 'A' = 1, the second hero of the line-up, and '2' - '0' = 2 as
                // its grade.
                game->CreateHero({x, y}, chapter->Heroes[cells[x].at(0) - 'A'].ID, cells[x].at(1) - '0');
            }
        }
    }
}

std::string BattleTest::RowText(int row) const {
    List<std::string> cells;
    for (int x = 0; x < game->Board()->ColumnCount(); ++x) {
        const auto slot = game->Board()->Item(x, row);
        if (const auto hero = slot->GetComponent<Tiles::Module::TileItemHero>()) {
            // The letter comes from the hero's place among the game's appearing heroes, so it
            // agrees with SetBoard as long as these keep the chapter's order.
            const int position = game->AppearHeroes().Keys().IndexOf(hero->HeroConfig()->Id);
            cells.Add(static_cast<char>('A' + position) + ToText(hero->GradeConfig()->Grade));
        } else {
            cells.Add(slot->Vacant() ? "." : slot->GetComponent<Tiles::Module::TileItemCoin>() ? "$" : "?");
        }
    }
    return Strings::Join(" ", cells);
}
