// Finds the battle or board that a `GameFlag` stands for.
#include "battle/behaviours/BehaviorGameUtility.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/GameManager.h"

namespace App::GamePlay::Behaviors {

// Turns a flag into a battle and tells whether that battle is being fought. TryGetGame adds the
// test for fighting to GetGame, and TryGetBoard builds on TryGetGame. A false result can still
// leave a battle in `game`, while a board is handed out only together with true.
Ref<Game> BehaviorGameUtility::GetGame(GameFlag flag, const Ref<Game>& selfGame) {
    // Tests the bit and not the whole value, so All, 3, gives 3 & 2 = 2 and means the rival alone,
    // not both battles.
    const bool isRival = (static_cast<int>(flag) & static_cast<int>(GameFlag::Rival)) != 0;
    return isRival ? GameManager::Instance()->GetRivalGame(selfGame) : selfGame;
}

bool BehaviorGameUtility::TryGetGame(GameFlag flag, const Ref<Game>& selfGame, Ref<Game>& game) {
    game = GetGame(flag, selfGame);
    return game && game->FightGround()->Fighting();
}

bool BehaviorGameUtility::TryGetBoard(GameFlag flag, const Ref<Game>& selfGame, Ref<Board>& board) {
    Ref<Game> game;
    const bool fighting = TryGetGame(flag, selfGame, game);
    board = fighting ? game->Board() : nullptr;
    return fighting;
}

bool BehaviorGameUtility::OnPVP() {
    return GameManager::Instance()->SelfGame() && GameManager::Instance()->RivalGame();
}

}  // namespace App::GamePlay::Behaviors
