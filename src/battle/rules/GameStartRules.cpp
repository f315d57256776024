// Rules that prepare the board of a new battle, or add to its resources.
#include "battle/rules/GameStartRules.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/TileFactory.h"
#include "battle/board/items/TileItemBox.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/units/lord/LordAttributeField.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay::Rules {

namespace {

// Takes the first configured position that is on the board and vacant. The fallback of 0, 0 is not
// checked here, so the caller must test it for vacancy.
Vector2Int FreeBoxPosition(const Game& game) {
    for (const auto& [x, y] : game.GetGamePlayConst()->RuleAddBoxPosition) {
        if (game.Board()->CheckIndexValid({x, y}) && game.Board()->Item(x, y)->Vacant()) return {x, y};
    }
    return {0, 0};
}

}  // namespace

void GameStartCreateBoxRule::OnGameWillStart() {
    _game = Game();
    for (int i = 0; i < _count; ++i) {
        // Each box has a job of its own and looks for its position only when that job runs, so it
        // sees the boxes placed before it.
        _game->RegisterPostLevelLoadBeforeBoardFillingAsyncJob(Bind(this, &GameStartCreateBoxRule::AddBox));
    }
}

Task<> GameStartCreateBoxRule::AddBox(CancellationToken token) {
    const Ref<GamePlay::Game> game = _game.Lock();
    const Vector2Int position = FreeBoxPosition(*game);
    // Reached with an occupied tile when no listed position was free. The box is then left out,
    // and the item on the tile stays.
    if (!game->Board()->Item(position)->Vacant()) return {};
    // Without ids the box gets the DrawnOnOpening marker. Otherwise each box picks for itself, so
    // two boxes may get the same id.
    const int id = _ids.IsEmpty() ? Tiles::Module::TileItemBox::DrawnOnOpening : Random::Pick(_ids);
    const auto box = TileFactory::CreateBox(_grade, id);
    // The box joins the board before its creation job runs, so a later search finds this tile
    // taken.
    game->Board()->AddItem(box, position, true);
    game->CreateAsyncJob()->AddItem(box);
    return game->CreateAsyncJob()->ExecuteAsync(token);
}

void GameStartCancelGold::Init() {
    GameStartRule::Init();
    // A restored battle announces itself by this event, and the job has to be registered for it as
    // well.
    Listen<GameRestoreEvent>(Bind(this, &GameStartCancelGold::OnGameRestoreStart));
}

void GameStartCancelGold::OnGameWillStart() {
    _game = Game();
    _game->RegisterPostLevelLoadBeforeBoardFillingAsyncJob(Bind(this, &GameStartCancelGold::CancelGold));
}

void GameStartCancelGold::OnGameRestoreStart() {
    OnGameWillStart();
}

Task<> GameStartCancelGold::CancelGold(CancellationToken token) {
    return _game->Filler()->TileItemCreator()->CancelCreateGoldItem(token);
}

void ChangeLowestHeroToCoinRule::OnGameWillStart() {
    _game = Game();
    // Registered for after the filling, unlike the jobs above, because the heroes to choose from
    // must already be on the board.
    _game->RegisterPostLevelLoadAfterBoardFillingAsyncJob(Bind(this, &ChangeLowestHeroToCoinRule::HeroChangeToCoin));
}

Task<> ChangeLowestHeroToCoinRule::HeroChangeToCoin(CancellationToken token) {
    const Ref<GamePlay::Game> game = _game.Lock();
    auto heroes = BoardHeroes(game, _heroAttackAttributeFilter);
    if (heroes.IsEmpty()) return {};
    int lowest = Math::IntMax;
    for (const auto& hero : heroes) lowest = Math::Min(lowest, hero->GradeConfig()->Grade);
    // Only heroes of the lowest grade remain, even if they are fewer than _count: grades 1, 1 and
    // 2 with a count of 3 change the two 1s and leave the 2.
    heroes.RemoveAll([&](const auto& hero) { return hero->GradeConfig()->Grade > lowest; });
    Random::Shuffle(heroes);
    for (int i = 0; i < Math::Min(_count, heroes.Count()); ++i) {
        // The item is taken from the hero first, since it is needed twice: it is queued for
        // destruction, and its index tells ChangeToCoin where the coin belongs.
        const auto item = heroes[i]->Owner();
        game->DestroyAsyncJob()->AddItem(item);
        heroes[i]->ChangeToCoin(item->Index());
    }
    // Runs once after the loop, so all the chosen heroes are handled in one pass.
    return game->DestroyAndCreateViewAsync(token);
}

void GameStepAddedRule::OnGameWillStart() {
    Game()->SetStep(Game()->Step() + _value);
}

// Adds the steps when the scene transfer ends, and to the game named by the event, where
// GameStepAddedRule does so as the game is about to start.
void GameStepAddedOnTransferEndRule::Process(const GameSceneTransferEndEvent& evt) {
    evt.Game()->SetStep(evt.Game()->Step() + _value);
}

void GameSkillFreeRefreshRule::OnGameWillStart() {
    Game()->SetSkillRefreshFreeTimes(Game()->SkillRefreshFreeTimes() + _value);
}

void ExperienceAddedRatioRule::OnGameWillStart() {
    Game()->AddExpAddedRatio(_ratio);
}

void TowerInitialHpAddRatioRule::OnGameWillStart() {
    const auto game = Game();
    const auto lord = game->LordItem();
    // The ratio applies to this base, not to the tower's current initial value, so earlier
    // additions are not multiplied. With a base of 500, an initial value of 650 and a ratio of
    // 0.2, the result is 750. An effective lord supplies the base in place of the chapter.
    const int baseHp = lord->Effective() ? Math::ToInt(lord->GetAttribute(LordAttributeField::TowerHpValue))
                                         : game->ChapterDataSource()->TowerHp();
    game->Tower()->SetInitialHp(game->Tower()->InitialHp() + Math::ToInt(_value * static_cast<float>(baseHp)));
}

}  // namespace App::GamePlay::Rules
