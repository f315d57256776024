// The landscape and the wall behind a board, and how a defeat is shown on them.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/Events.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {

class SceneBackground : public Component {
public:
    /// From now on the shield effect follows this battle's tower.
    void SetGame(const Ref<Game>& game);

    void StartFight() { ShowFightObjects(true); }
    void EndFight() { ShowFightObjects(false); }
    /// Blasts the wall.
    virtual void Defeat();

protected:
    virtual void InitEvents();
    void OnEnable() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void ShowFightObjects(bool shown);
    void RefreshShield();
    Routine BlastWall();

    List<Ref<GameObject>> _showObjects;
    Ref<GameObject> _commonWall;
    Ref<GameObject> _defeatedWall;
    Ref<GameObject> _blastEffect;
    float _blastDuration = 0.5f;
    std::string _blastAudioKey = "Battle_Castle_Blast";
    Ref<GameObject> _shieldEffect;
    Weak<Game> _game;
    EventSubscriber _eventSubscriber;
};

/// Has no tower to defend.
class LineupSceneBackground : public SceneBackground {
public:
    void Defeat() override {}

protected:
    void InitEvents() override {}
};

class GameResultUtility {
public:
    /// Pans to the wall, blasts it, then closes the HUD and calls `callback`, also when the pan was stopped early,
    /// unless the battle has been left meanwhile.
    static void ShowGameLose(const Ref<Game>& game, Action<> callback);
    static Task<> ShowGameLoseAsync(Ref<Game> game, Action<> callback);
};

}  // namespace App::GamePlay
