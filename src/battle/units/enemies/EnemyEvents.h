// What a battle announces about the arrival and the stages of its enemies.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {

class Enemy;
class Game;

namespace ChapterSource {
class IChapterWave;
}

/// The enemy is scaled for its wave, but neither placed nor active.
class EnemyCreatedEvent : public EventBase<Ref<Enemy>, Ref<Enemy>, Ref<Game>> {
public:
    Ref<GamePlay::Enemy> Enemy() const { return Field1(); }
    /// Empty unless it was summoned.
    Ref<GamePlay::Enemy> Creator() const { return Field2(); }
    Ref<GamePlay::Game> Game() const { return Field3(); }
};

/// The first enemy of its look in this battle.
class NewEnemyAppearedEvent : public EventBase<Ref<Enemy>, Ref<ChapterSource::IChapterWave>> {
public:
    Ref<GamePlay::Enemy> Enemy() const { return Field1(); }
    Ref<ChapterSource::IChapterWave> Wave() const { return Field2(); }
};

class EnemyStageChangedEvent : public EventBase<Ref<Enemy>> {
public:
    Ref<GamePlay::Enemy> Enemy() const { return Field1(); }
};

}  // namespace App::GamePlay
