/*
 * Lays out a wave as entries of delay, id and column, then plays them on a timeline that creates
 * each batch inactive behind portals and activates it when the portals end. `Init` has to come
 * first, because both the entries and the scaling in `CreateEnemy` come from the wave it stores.
 * On days with restricted columns it leaves the entries empty, and `SummonEnemiesAsync` fills them
 * when the fight begins. Every created enemy enters `_enemies`, which pausing, killing and
 * recycling walk, while `_createdEnemies` holds those awaiting activation. Dead enemies stay
 * listed until `RecycleDeadEnemies` returns them.
 */
#include "battle/units/enemies/EnemyRefresher.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "config/ConfigManager.h"
#include "config/sheets/GameViewConst.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay {

namespace {

constexpr float LeadInSeconds = 0.2f;
constexpr float PortalSeconds = 1;
constexpr float WarningBandRow = -3;

const GameViewConst& ViewConst() {
    return *GameManager::Instance()->ViewConst();
}

/// The same in every run, for it is kept in the saved level.
int StableHash(const std::string& name) {
    // `std::hash` doesn't promise equal values across runs. Unsigned arithmetic wraps in a defined
    // way, and changing either constant would make looks already saved count as new.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : name) hash = (hash ^ byte) * 16777619u;
    return static_cast<int>(hash);
}

List<int> AllColumns(const Board& board) {
    List<int> columns;
    for (int column = 0; column < board.ColumnCount(); ++column) columns.Add(column);
    return columns;
}

}  // namespace

// The position is an index, so the list may grow during a walk. Taking entries out meanwhile would
// move others to places already passed, and the walk would miss them.
void AliveEnemyView::Iterator::SkipDead() {
    while (*this != End() && (*_enemies)[_index]->Dead()) ++_index;
}

int AliveEnemyView::Count() const {
    int count = 0;
    for (Iterator at = begin(); at != end(); ++at) ++count;
    return count;
}

Ref<Enemy> EnemyFactory::Create(int id, const Ref<Game>& game) {
    if (!_enemyConfigTable) _enemyConfigTable = ConfigManager::GetConfig<EnemyConfigTable>();
    // The table reports a missing row itself.
    const Ref<EnemyConfig> config = _enemyConfigTable->GetRowData(id);
    if (!config) return nullptr;
    const Ref<GameObject> original = config->Prefab ? config->Prefab->Load<GameObject>() : nullptr;
    // Mends an enemy row without a template crashing the wave: the enemy is reported and left out.
    if (!original) {
        Log::Error(Format("Enemy {0} has no template, and is left out", id));
        return nullptr;
    }
    const Ref<GameObject> object = GameManager::Instance()->GameObjectPool()->Get(original);
    object->SetLayer(game->EnemyLayer());
    // An object from the pool may still carry the component from an earlier life; `Init` then
    // begins a new one on it.
    const Ref<Enemy> enemy = object->GetOrAddComponent<Enemy>();
    enemy->Init(config, game);
    return enemy;
}

void EnemyRefresher::Init(const Ref<ChapterSource::IChapterWave>& chapterWave) {
    _chapterWave = chapterWave;
    _enemyTable = ConfigManager::GetConfig<EnemyConfigTable>();
    _enemyGroupInfos = chapterWave->EnemyGroupInfos().ToList();
    _fixedEnemyGroupInfos = chapterWave->FixedEnemyGroupInfos();
    _enemyCreateInfos.Clear();
    // On such a day the columns depend on where the heroes stand when the fight begins.
    if (_game->ChapterDataSource()->CheckRestrictEnemySpawnPosition(_game->Day())) return;

    PlaceRandomly(AllColumns(*_game->Board()));
    PlaceFixed();
    // Random and fixed entries each count their delays from 0, so the two runs have to be merged:
    // random ones at 2 and 5 with a fixed one at 3 become 2, 3, 5.
    _enemyCreateInfos.SortBy([](const WaveInfo& entry) { return entry.Delay; });
}

void EnemyRefresher::PlaceRandomly(List<int> columns) {
    float delay = 0;
    for (const EnemyGroupInfo& group : _enemyGroupInfos) {
        // A group's delay counts from the group before it: delays of 2 and 3 bring the groups at 2
        // and 5 seconds.
        delay += group.Delay;
        Random::Shuffle(columns);
        for (int i = 0; i < group.Count; ++i) {
            // Columns are dealt from the end of the shuffled list, so none repeats until all are
            // used. With five columns and seven enemies, the first five stand apart and the last
            // two land anywhere.
            int column = i < columns.Count() ? columns[columns.Count() - 1 - i] : Random::Pick(columns);
            // A boss is kept off the outermost columns: on a board of six it stands in columns 1
            // to 4. This needs at least three columns.
            if (IsBoss(group.ID)) column = Math::Clamp(column, 1, _game->Board()->ColumnCount() - 2);
            _enemyCreateInfos.Add({.Delay = delay, .ID = group.ID, .Column = static_cast<float>(column)});
        }
    }
}

void EnemyRefresher::PlaceFixed() {
    float delay = 0;
    for (const FixedEnemyInfo& fixed : _fixedEnemyGroupInfos) {
        delay += fixed.Delay;
        _enemyCreateInfos.Add({delay, fixed.ID, fixed.Position.x, fixed.Position.y});
    }
}

List<int> EnemyRefresher::ColumnsWithFighters() const {
    const Board& board = *_game->Board();
    const List<int> columns = AllColumns(board).Where([&](int column) {
        // One hero whose grade isn't 1 is enough for the column to count.
        for (int row = 0; row < board.RowCount(); ++row) {
            const auto hero = board.Item(column, row)->GetComponent<Tiles::Module::TileItemHero>();
            if (hero && hero->GradeConfig()->Grade != 1) return true;
        }
        return false;
    });
    // Falling back to all columns keeps the list from being empty, since `PlaceRandomly` has to
    // pick from it.
    return columns.IsEmpty() ? AllColumns(board) : columns;
}

bool EnemyRefresher::IsBoss(int id) const {
    // The rows are searched directly because `GetRowData` would report a missing id; here an
    // unknown id is simply no boss.
    const Ref<EnemyConfig>* config = _enemyTable->Rows().Find(id);
    return config && (*config)->Type == Enemy::BossType;
}

void EnemyRefresher::CustomEnemies(const List<std::string>& texts) {
    _enemyCreateInfos.Clear();
    for (const std::string& text : texts) {
        // The fields lie as in a group's cell, with the column in place of the count.
        const EnemyGroupInfo fields = EnemyGroupInfo::Parse(text);
        _enemyGroupInfos.Add({.ID = fields.ID, .Delay = fields.Delay, .Count = 1});
        // The delay is taken as it stands, counted from the start and not from the entry before:
        // "7:3:1.5" brings enemy 7 in column 3 at 1.5 seconds.
        _enemyCreateInfos.Add({.Delay = fields.Delay, .ID = fields.ID, .Column = static_cast<float>(fields.Count)});
    }
}

Task<> EnemyRefresher::SummonEnemiesAsync(CancellationToken cancellation) {
    if (_enemyCreateInfos.IsEmpty()) PlaceRandomly(ColumnsWithFighters());
    Map<float, List<WaveInfo>> batches;
    // Entries with exactly equal delays share a batch, whether they were placed randomly or fixed.
    // The waits below count on rising delays.
    for (const WaveInfo& entry : _enemyCreateInfos) batches.GetOrAdd(entry.Delay).Add(entry);

    const float portalDuration = ViewConst().EnemyAppearEffectDuration;
    // The root as target is the handle by which the pause below and `KillAll` reach the timeline.
    const SequenceRef timeline = Tweens::Sequence()->SetTarget(_game->Root())->AppendInterval(LeadInSeconds);
    float previous = 0;
    for (const auto& [delay, batch] : batches) {
        // A batch's delay is the moment it becomes active, so its portals open earlier. With
        // portals of 1 second and delays of 3 and 5, the waits are 2 and 1, and the portals open
        // at 2 and 4, plus the lead-in. Batches closer together than a portal lasts get no wait
        // and come late.
        const float wait = delay - portalDuration - previous;
        if (wait > 0) timeline->AppendInterval(wait);
        timeline->AppendCallback(BindWeak(this, [this, batch] { Spawn(batch); }))
            ->AppendInterval(portalDuration)
            ->AppendCallback(BindWeak(this, &EnemyRefresher::ActivateCreated));
        previous = delay;
    }
    // A timeline built while the game is paused has missed the pause, so it is halted here.
    if (_game->Pause()) Tweens::Pause(_game->Root());
    co_await timeline->Wait(cancellation);
}

void EnemyRefresher::Spawn(const List<WaveInfo>& batch) {
    for (const WaveInfo& entry : batch) {
        const Ref<Enemy> enemy = CreateEnemy(entry.ID);
        if (!enemy) continue;
        _createdEnemies.Add(enemy);
        if (!enemy->InitMove(_game->Board(), entry.Column, entry.Row)) {
            enemy->GetTransform()->SetPosition(GetDefaultStartPosition(entry.Column));
        }
        // The portal comes last because it copies the enemy's position and scale.
        CreatePortalEffect(enemy);
    }
}

void EnemyRefresher::ActivateCreated() {
    // The list is emptied before the walk, so an enemy added while others are being activated
    // neither disturbs the loop nor gets lost.
    for (const Ref<Enemy>& enemy : std::exchange(_createdEnemies, {})) {
        // Mends an enemy killed before its batch came up, maybe back in its pool already, returning to the field.
        if (enemy && !enemy->Dead()) enemy->GetGameObject()->SetActive(true);
    }
}

Ref<Enemy> EnemyRefresher::CreateEnemy(int id, const Ref<Enemy>& creator) {
    const Ref<GamePlay::Game> game = Game();
    const Ref<Enemy> enemy = _enemyFactory->Create(id, game);
    if (!enemy) return nullptr;

    const ChapterSource::IChapterWave& wave = *_chapterWave;
    // The ratio grows with the steps: 1.2 plus 0.05 for each of 4 steps gives 1.4. All scaling
    // precedes the event, so listeners see the final values.
    enemy->SetMaxHpBaseFormula(wave.EnemyHpRatio() + wave.EnemyHpIncreaseRatioPerStep() * game->StepExtra());
    enemy->SetAttackFormula(wave.EnemyAttackRatio() + wave.EnemyAttackIncreaseRatioPerStep() * game->StepExtra());
    enemy->SetHeroAttackFormula();
    static const Map<int, float> None;
    const MapRef<int, float> resistance = wave.EnemyResistanceRatio();
    const MapRef<int, float> weakness = wave.EnemyWeaknessRatio();
    enemy->SetAttributeResistanceRatio(resistance ? *resistance : None, weakness ? *weakness : None);
    // An enemy listed twice would be walked and recycled twice.
    if (!_enemies.Contains(enemy)) _enemies.Add(enemy);

    game->DispatchEvent<EnemyCreatedEvent>(enemy, creator, game);
    AnnounceNewKind(enemy);
    return enemy;
}

void EnemyRefresher::AnnounceNewKind(const Ref<Enemy>& enemy) {
    // The argument includes inactive objects, which is needed because the enemy isn't active yet.
    const auto animation = enemy->GetComponentInChildren<SkeletonAnimation>(true);
    // Mends an enemy left listed and inactive, which the fight waited for, when its animation has no skeleton data.
    if (!animation || !animation->SkeletonDataAsset) return;
    // `Add` is true only for a hash not yet in the set. Enemies that share a skeleton name count
    // as one look, even with different ids.
    if (_game->ShownEnemyHash().Add(StableHash(animation->SkeletonDataAsset->Name()))) {
        _game->DispatchEvent<NewEnemyAppearedEvent>(enemy, _chapterWave);
    }
}

void EnemyRefresher::CreatePortalEffect(const Ref<Enemy>& enemy) {
    const Ref<AssetRef>& path = enemy->IsBoss() ? ViewConst().BossAppearEffect : ViewConst().EnemyAppearEffect;
    const Ref<GameObject> portal = path ? path->Load<GameObject>() : nullptr;
    // Mends a missing portal template crashing the spawn; the enemy still comes.
    if (!portal) return;
    const Transform& at = *enemy->GetTransform();
    UnitEffects::Play(portal, at.Position(), PortalSeconds)->GetTransform()->SetLocalScale(at.LocalScale());
}

Vector3 EnemyRefresher::GetDefaultStartPosition(float column) const {
    return _game->Board()->Index2Position(column, _game->EnemyAppearPositionY());
}

int EnemyRefresher::GetEnemyCount() const {
    if (!_chapterWave) return 0;
    // The count comes from the wave and not from the entries, so it also holds on days when these
    // are still empty.
    int count = _chapterWave->FixedEnemyGroupInfos().Count();
    for (const EnemyGroupInfo& group : _chapterWave->EnemyGroupInfos()) count += group.Count;
    return count;
}

bool EnemyRefresher::BossAppear() const {
    return _chapterWave->AppearBoss();
}

void EnemyRefresher::ShowBossWarning() {
    if (_bossWarningShown) return;
    int bands = 0;
    for (const WaveInfo& entry : _enemyCreateInfos) {
        // The index rises only for bosses, so the bands are used without gaps, as the cache in
        // `ShowWarningBand` needs.
        if (IsBoss(entry.ID)) ShowWarningBand(bands++, entry.Column);
    }
    // Without a boss the flag stays false, so a later call can still show the warning once entries
    // exist.
    if (bands == 0) return;
    _bossWarningShown = true;
    AudioManager::Instance()->PlaySound("Battle_Boss_Coming");
}

void EnemyRefresher::ShowWarningBand(int index, float column) {
    if (!_bossWarningCache.HasIndex(index)) {
        const auto object = Instantiate(ViewConst().BossWaringBackground->Load<GameObject>(), _game->Root());
        _bossWarningCache.Add(object->GetComponentInChildren<SpriteRenderer>(true));
    }
    const Board& board = *_game->Board();
    const Vector2 top = board.Index2Position(column, WarningBandRow);
    const float lastRowY = board.Index2Position({0, board.RowCount() - 1}).y;

    SpriteRenderer& band = *_bossWarningCache[index];
    band.GetTransform()->SetPosition(top);
    band.GetTransform()->SetLocalScale({1, _game->ReverseY ? -1.0f : 1.0f, 1});
    // The band reaches half a tile past the last row's position: a distance of 10 with tiles 1
    // high gives 10.5. The absolute value serves boards that run either way.
    band.SetSize({band.Size().x, Math::Abs(lastRowY - top.y) + board.TileSize().y / 2});
    band.GetGameObject()->SetActive(true);
}

void EnemyRefresher::HideBossWarning() {
    _bossWarningShown = false;
    for (const Ref<SpriteRenderer>& band : _bossWarningCache) {
        band->GetGameObject()->SetActive(false);
    }
}

void EnemyRefresher::RecycleDeadEnemies() {
    // Walking backwards keeps the indices still to be visited valid when an entry is taken out.
    for (int i = _enemies.Count() - 1; i >= 0; --i) {
        if (_enemies[i]->Dead()) {
            _enemies.TakeAt(i)->Recycle();
        }
    }
}

void EnemyRefresher::KillAll() {
    // The timeline has to stop first, or a later batch would still appear. Enemies behind portals
    // are in `_enemies` too, so the loop below kills them as well.
    Tweens::Kill(_game->Root());
    _createdEnemies.Clear();
    for (const Ref<Enemy>& enemy : AliveEnemies()) enemy->Die(true, nullptr, true);
    // Recycling waits until the walk is over, since it takes entries out of the list being walked.
    RecycleDeadEnemies();
}

void EnemyRefresher::GamePause() {
    // Enemies still behind their portals are listed and alive, so they are paused too.
    for (const Ref<Enemy>& enemy : AliveEnemies()) {
        for (const auto& part : enemy->GetComponents<IGameStatus>()) part->OnGamePause();
    }
}

void EnemyRefresher::GameResume() {
    for (const Ref<Enemy>& enemy : AliveEnemies()) {
        for (const auto& part : enemy->GetComponents<IGameStatus>()) part->OnGameResume();
    }
}

}  // namespace App::GamePlay
