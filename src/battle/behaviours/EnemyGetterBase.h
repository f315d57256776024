// The base of the tasks that find the enemies inside an area.
#pragma once

#include "battle/EnemyQuerySystem.h"
#include "battle/behaviours/GameFlag.h"
#include "battle/behaviours/SharedVariables.h"

namespace App::GamePlay {
class IGameProvider;
}

namespace App::GamePlay::Behaviors {

/// A subclass gives the area by implementing `ICircleParamProvider` or `IRectangleParamProvider`.
class EnemyGetterBase : public ActionTask, public EnemySearch::IEnemyQueryRequester {
public:
    SharedEnemyList Result;
    SharedBool FailOnNoResult = false;
    /// Goes before `FailOnNoResult`.
    SharedBool ReturnUntilFound = false;
    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;

    void OnStart() override { QueryResultReceiver().Clear(); }
    TreeStatus OnUpdate() override;

    List<Ref<Enemy>>& QueryResultReceiver() override { return ListOf(Result); }
    /// The battle of the tree's object; empty when it belongs to none.
    Ref<GamePlay::Game> Game() const;

protected:
    /// Refills `Result`. A battle that is absent or not fighting has no enemies.
    void Search();
    /// For what `Result` holds now.
    TreeStatus ResultStatus();

private:
    mutable Ref<IGameProvider> _gameProvider;
    /// The provider is looked up once, on first use.
    mutable bool _providerLooked = false;
};

}  // namespace App::GamePlay::Behaviors
