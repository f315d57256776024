// The milestones of a battle. They travel on its own dispatcher: subscribe with the battle as sender.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/Events.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {

/// An event whose first value is the battle.
template <class... Rest>
class GameEvent : public EventBase<Ref<Game>, Rest...> {
public:
    const Ref<GamePlay::Game>& Game() const { return this->Field1(); }
};

class GameLoadedEvent : public GameEvent<> {};
class GameSceneLoadedEvent : public GameEvent<> {};
/// A new battle raises the first of these two before its board is filled, a resumed one the second.
class GameWillStartEvent : public GameEvent<> {};
class GameRestoreEvent : public GameEvent<> {};
/// Won or lost.
class GameStoppedEvent : public GameEvent<> {};

// Each fight raises these four in this order.
class GameFightStartedEvent : public GameEvent<> {};
class GameFightRealStartedEvent : public GameEvent<> {};
class GameFightEndEvent : public GameEvent<> {};
class GameFightFinishedEvent : public GameEvent<> {};
class FinalBattleEvent : public GameEvent<> {};

class GameSceneTransferEvent : public EventBase<> {};
class GameSceneTransferEndEvent : public GameEvent<> {};

class GameLeftStepChangedEvent : public EventBase<int, int> {
public:
    int CurrentStep() const { return Field1(); }
    int OriginStep() const { return Field2(); }
};

/// Bonus steps on top of a day's refill.
class GameAdditionStepEvent : public EventBase<int> {
public:
    int AdditionStep() const { return Field1(); }
};

class GameStepAddedByComboEvent : public EventBase<int, Vector2Int> {
public:
    int AddCount() const { return Field1(); }
    Vector2Int CausedTileIndex() const { return Field2(); }
};

class GameDayPassedEvent : public GameEvent<int> {
public:
    int CurrentDay() const { return Field2(); }
};

class GameExperienceChangedEvent : public GameEvent<int, int, int> {
public:
    int PlayLevel() const { return Field2(); }
    int CurrentExp() const { return Field3(); }
    int MaxExp() const { return Field4(); }
};

class GameIntRecordSetEvent : public EventBase<std::string> {
public:
    const std::string& key() const { return Field1(); }
};

class AutoMergeStartEvent : public EventBase<> {};
class AutoMergeFinishedEvent : public EventBase<> {};
/// The automatic merge is no longer on offer.
class AutoMergeCloseEvent : public EventBase<> {};

class GameRevivedEvent : public EventBase<> {};

class GameHpChangedEvent : public GameEvent<int> {
public:
    /// Negative for a loss.
    int ChangeValue() const { return Field2(); }
};

class GameShieldChangedEvent : public GameEvent<> {};

/// Who plays one side of a two-board battle. Unlike the others, on the global dispatcher.
class GamePlayerInfoEvent : public GameEvent<bool, int, int, std::string> {
public:
    bool IsSelf() const { return Field2(); }
    int Avatar() const { return Field3(); }
    int Frame() const { return Field4(); }
    const std::string& PlayerName() const { return Field5(); }
};

}  // namespace App::GamePlay
