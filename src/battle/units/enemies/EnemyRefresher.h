// Turns the day's wave into enemies, and keeps the list that every enemy query starts from.
#pragma once

#include "base/Marks.h"
#include "battle/units/EnemyGroupInfo.h"
#include "battle/units/enemies/EnemyEvents.h"

class EnemyConfigTable;

namespace Engine {
class SpriteRenderer;
}

namespace App::GamePlay {

/// The enemies of a battle that are not dead, found afresh at each step of a walk and without allocating. Enemies may
/// die and be summoned during a walk; the summoned ones are met later in the same walk.
class AliveEnemyView {
public:
    struct End {};

    class Iterator {
    public:
        explicit Iterator(const List<Ref<Enemy>>& enemies) : _enemies(&enemies) { SkipDead(); }

        Ref<Enemy> operator*() const { return (*_enemies)[_index]; }
        Iterator& operator++() {
            ++_index;
            SkipDead();
            return *this;
        }
        bool operator==(End) const { return _index >= _enemies->Count(); }

    private:
        void SkipDead();

        const List<Ref<Enemy>>* _enemies;
        int _index = 0;
    };

    explicit AliveEnemyView(const List<Ref<Enemy>>& enemies) : _enemies(&enemies) {}

    Iterator begin() const { return Iterator(*_enemies); }
    End end() const { return {}; }
    bool IsEmpty() const { return begin() == end(); }
    int Count() const;
    List<Ref<Enemy>> ToList() const { return List<Ref<Enemy>>::From(*this); }

private:
    const List<Ref<Enemy>>* _enemies;
};

class EnemyFactory : public Object {
public:
    /// An inactive, initialised enemy from the pool. Empty, after a report, for an id without a row or a template.
    Ref<Enemy> Create(int id, const Ref<Game>& game);

private:
    Ref<EnemyConfigTable> _enemyConfigTable;
};

/// One per battle.
class EnemyRefresher : public Object {
public:
    /// One enemy to create. Entries of equal delay appear together.
    struct WaveInfo {
        float Delay = 0;
        int ID = 0;
        float Column = 0;
        float Row = 0;
    };

    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    void SetGame(const Ref<GamePlay::Game>& game) { _game = game; }

    void Init(const Ref<ChapterSource::IChapterWave>& chapterWave);
    /// Replaces the day's entries by texts of the form "id:column:delay".
    void CustomEnemies(const List<std::string>& texts);
    /// Ends when the last batch is active, or when `KillAll` has stopped the summoning. A step that throws is logged,
    /// and the later steps still come.
    Task<> SummonEnemiesAsync(CancellationToken cancellation);
    /// The caller places and activates the enemy. Empty for an unknown id.
    Ref<Enemy> CreateEnemy(int id, const Ref<Enemy>& creator = nullptr);
    void CreatePortalEffect(const Ref<Enemy>& enemy);
    Vector3 GetDefaultStartPosition(float column) const;

    AliveEnemyView AliveEnemies() const { return AliveEnemyView(_enemies); }
    /// A copy, for scripts.
    List<Ref<Enemy>> AliveEnemyList() const { return AliveEnemies().ToList(); }
    const List<WaveInfo>& EnemyCreateInfos() const { return _enemyCreateInfos; }
    /// How many the wave brings, without summons.
    int GetEnemyCount() const;
    bool BossAppear() const;

    void ShowBossWarning();
    void HideBossWarning();
    void RecycleDeadEnemies();
    void KillAll();
    void Clear() { _enemies.Clear(); }
    void GamePause();
    void GameResume();

private:
    void PlaceRandomly(List<int> columns);
    void PlaceFixed();
    List<int> ColumnsWithFighters() const;
    bool IsBoss(int id) const;
    void Spawn(const List<WaveInfo>& batch);
    void ActivateCreated();
    void AnnounceNewKind(const Ref<Enemy>& enemy);
    void ShowWarningBand(int index, float column);

    Weak<GamePlay::Game> _game;
    List<Ref<Enemy>> _enemies;
    Ref<EnemyFactory> _enemyFactory = New<EnemyFactory>();
    Ref<ChapterSource::IChapterWave> _chapterWave;
    Ref<EnemyConfigTable> _enemyTable;
    List<EnemyGroupInfo> _enemyGroupInfos;
    List<FixedEnemyInfo> _fixedEnemyGroupInfos;
    List<WaveInfo> _enemyCreateInfos;
    /// Those still behind their portals.
    List<Ref<Enemy>> _createdEnemies;
    List<Ref<SpriteRenderer>> _bossWarningCache;
    bool _bossWarningShown = false;
};

}  // namespace App::GamePlay
