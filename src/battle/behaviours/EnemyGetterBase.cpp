// The base of the tasks that find the enemies inside an area.
#include "battle/behaviours/EnemyGetterBase.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/units/IGameProvider.h"

namespace App::GamePlay::Behaviors {

// Repeats the search on every update and turns the outcome into a tree status. Search hands this
// object to the battle's query system as the request, and the status depends only on whether the
// result list is empty afterwards.
TreeStatus EnemyGetterBase::OnUpdate() {
    Search();
    return ResultStatus();
}

Ref<Game> EnemyGetterBase::Game() const {
    if (!std::exchange(_providerLooked, true)) _gameProvider = GetComponent<IGameProvider>();
    return _gameProvider ? _gameProvider->Game() : nullptr;
}

void EnemyGetterBase::Search() {
    Ref<GamePlay::Game> game;
    if (BehaviorGameUtility::TryGetGame(GameFlag, Game(), game)) {
        game->EnemyQuerySystem()->Query(this);
    } else {
        // Enemies found in an earlier update would otherwise still count as a success after the
        // fight has stopped.
        QueryResultReceiver().Clear();
    }
}

TreeStatus EnemyGetterBase::ResultStatus() {
    if (!QueryResultReceiver().IsEmpty()) return TreeStatus::Success;
    return ReturnUntilFound ? TreeStatus::Running : SuccessIf(!FailOnNoResult);
}

}  // namespace App::GamePlay::Behaviors
