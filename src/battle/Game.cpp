// A battle's construction, set-up, loading and unloading.
#include "battle/Game.h"

#include <limits>

#include "base/Clock.h"
#include "base/Random.h"
#include "battle/CampUtility.h"
#include "battle/EnemyQuerySystem.h"
#include "battle/FightGround.h"
#include "battle/GameManager.h"
#include "battle/LevelCreator.h"
#include "battle/PropertyCollectionCenter.h"
#include "battle/SceneTransfer.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/automerge/AutoMergeCore.h"
#include "battle/board/input/ItemDestroyer.h"
#include "battle/board/input/ItemMover.h"
#include "battle/board/input/TileItemHighlighter.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/board/merging/MergeTip.h"
#include "battle/board/terrain/HeroTerrains.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "battle/buffs/GameBuffSet.h"
#include "battle/rules/RuleCenter.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/tower/Tower.h"
#include "battle/view/SceneBackground.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/HeroTables.h"
#include "config/tables/RuleTables.h"
#include "config/tables/TalentTables.h"
#include "data/DB.h"
#include "engine/host/Application.h"
#include "meta/progression/BattleInputs.h"
#include "meta/progression/SkinManager.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay {

using namespace ChapterSource;
using Config::Ref::SkillRef;

namespace {

/// The talent type whose skill value applies from the start.
constexpr int AppliedTalentType = 2;

// Hands the battle over only after the part's constructor has run, so a part made here cannot
// reach its battle from its own constructor. Parts whose constructor takes the battle are made
// with `New` directly.
template <class Part>
Ref<Part> NewPartOf(Game* game) {
    Ref<Part> part = New<Part>();
    part->SetGame(game);
    return part;
}

}  // namespace

// Makes the parts and nothing that depends on a chapter: mode, sources, board slots and line-up
// are still missing here. `Setup` supplies them for a new battle, `Restore` picks up from the
// saved members for a resumed one.
Game::Game()
    : _createAsyncJob(New<Tween::ItemCreateAsyncJob>(0)),
      _destroyAsyncJob(New<Tween::ItemDestroyAsyncJob>(0)),
      _heroConfigs(ConfigManager::GetConfig<HeroConfigTable>()->Rows()),
      _gameVersion(Application::Version()) {
    // The layers start at 0, so they are looked up by name before any part below receives this
    // battle.
    SetIsRival(false);
    _board = New<GamePlay::Board>(this);

    // Operators made this way also join `_asyncOperations`, and get their battle after
    // construction. The parts further down are held by their own member alone.
    _filler = CreateAsyncOperator<BoardFiller>();
    _solver = CreateAsyncOperator<MergeSolver>();
    _mover = CreateAsyncOperator<ItemMover>();
    _destroyer = CreateAsyncOperator<ItemDestroyer>();
    _fightGround = CreateAsyncOperator<GamePlay::FightGround>();
    _skillSet = CreateAsyncOperator<GamePlay::SkillSet>();
    _sceneTransfer = CreateAsyncOperator<SceneTransfer>();

    _tower = NewPartOf<GamePlay::Tower>(this);
    _lordItem = NewPartOf<GamePlay::LordItem>(this);
    _enemyRefresher = NewPartOf<GamePlay::EnemyRefresher>(this);
    _enemyQuerySystem = NewPartOf<EnemySearch::EnemyQuerySystem>(this);
    _fireOutFactory = NewPartOf<GamePlay::FireOutFactory>(this);
    _highlighter = NewPartOf<TileItemHighlighter>(this);
    _mergeTip = NewPartOf<GamePlay::MergeTip>(this);
    _ruleCenter = NewPartOf<Rules::RuleCenter>(this);
    _goalCenter = New<GamePlay::GoalCenter>(this);
    _propertyCollectionCenter = New<GamePlay::PropertyCollectionCenter>(this);
    _gameBuffSet = New<Buff::GameBuffSet>(this);
}

// `_pause` starts as true and `PostLoadLevel` lifts it near its end, so the battle's buffs do not
// age while the board is still being loaded and filled.
void Game::Update(float deltaTime) {
    if (!_pause) _gameBuffSet->Update(deltaTime);
}

// Looked up on each call instead of being kept, so the answer follows `_isRival`. The dispatcher
// belongs to the manager, so it does not go away with this battle.
Ref<EventDispatcher> Game::Dispatcher() const {
    const Ref<GameManager> manager = GameManager::Instance();
    return _isRival ? manager->RivalGameEventDispatcher() : manager->SelfGameEventDispatcher();
}

// The flag and both layers have to change together. `Setup` reads the flag to decide whether the
// chapter's goals are added, so switching sides later would not bring the goals into line.
void Game::SetIsRival(bool value) {
    _isRival = value;
    _enemyLayer = Layers::FromName(value ? "Enemy_Rival" : "Enemy");
    _heroLayer = Layers::FromName(value ? "Hero_Rival" : "Hero");
}

// The row is kept from the first successful lookup, so `_chapterID` must be final before anyone
// asks. An empty result is not kept: the next call looks again, and `Restore` uses it to refuse a
// record whose chapter has no row.
const Ref<ChapterConfig>& Game::ChapterConfig() const {
    if (!_chapterConfig) _chapterConfig = ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(_chapterID);
    return _chapterConfig;
}

const Ref<GamePlayConst>& Game::GetGamePlayConst() const {
    if (!_gamePlayConst) _gamePlayConst = ConfigManager::GetConfig<GamePlayConst>();
    return _gamePlayConst;
}

// Chosen by mode and not by side, so a player's battle and a rival's battle of the same mode get
// the same value.
float Game::EnemyAppearPositionY() const {
    const bool facesRival = _mode == LevelMode::PVP || _mode == LevelMode::LegionWar;
    return facesRival ? GetGamePlayConst()->PVPGameEnemyAppearYPointOffset : GetGamePlayConst()->GameEnemyAppearYPoint;
}

// Prepares a new battle; a resumed one goes through `Restore` instead. Mode, chapter id and the
// four sources are stored first, because the steps below read them, directly or through this
// battle.
void Game::Setup(const Ref<IChapterController>& chapterController, const Ref<IChapterDataSource>& chapterDataSource,
                 const Ref<IChapterWaveSource>& chapterWaveSource, const Ref<IChapterRewardSource>& chapterRewardSource,
                 int boardWidth, int boardHeight) {
    _mode = chapterDataSource->Mode();
    _chapterID = chapterDataSource->ChapterID();
    _chapterController = chapterController;
    _chapterDataSource = chapterDataSource;
    _chapterWaveSource = chapterWaveSource;
    _chapterRewardSource = chapterRewardSource;

    auto slots = MakeGrid<Ref<Tiles::TileSlot>>({boardWidth, boardHeight});
    for (auto& column : slots) {
        // Every cell needs a slot object of its own before the board takes the grid over.
        for (auto& slot : column) slot = New<Tiles::TileSlot>();
    }
    _board->SetSlots(std::move(slots));
    CreateGameUniqueID();
    // The day is set before the lord is initialised, the same order that `Restore` keeps.
    SetDay(1);

    _lordItem->Init();
    _lordCampPoints = Camp::CampUtility::GetLordsTotalCampPoint(chapterDataSource->Lord().ID);
    _tower->Init();
    AddChapterRules();
    const auto goals = chapterDataSource->Goals();
    // A rival's battle gets no goals, even when its chapter lists some. Absent goals, properties
    // or retained skills are simply skipped.
    if (!_isRival && goals) _goalCenter->AddGoals(*goals);
    if (const auto properties = chapterDataSource->PropertyData()) _propertyCollectionCenter->Init(*properties);
    // Play levels count from 1: `LoadLevel` uses the number as a row id, and `Restore` refuses a
    // record with a lower one.
    _playLevel = 1;
    _currentExp = 0;
    // These skills are only noted here. `PostLoadLevel` obtains them once the board has been
    // filled.
    if (const auto skills = chapterDataSource->RetainSkills()) _skillSet->RetainSkills().AddRange(*skills);
    // This flag belongs to the user and not to the battle. A new battle resets it, while `Restore`
    // leaves it alone.
    DB::User->SetX3SpeedWithAd(false);
}

void Game::CreateGameUniqueID() {
    // The server settles an id only once, so it must differ between runs with the same seed.
    const int64_t id = RandomGenerator().NextInt64() ^ Clock::UtcMilliseconds();
    // Makes the id positive, so -5 becomes 5. The lowest 64-bit value has no positive counterpart
    // and negating it would overflow, so it is kept as it is.
    _gameUniqueID = id < 0 && id != std::numeric_limits<int64_t>::min() ? -id : id;
}

// An unknown rule id stops the set-up with an error, whereas a known rule that does not apply to
// this mode is passed over silently. `_mode` must therefore be set first.
void Game::AddChapterRules() {
    for (const int ruleId : ItemsOrNone(_chapterDataSource->Rules())) {
        const auto rule = ConfigManager::GetConfig<RuleConfigTable>()->GetRowData(ruleId);
        if (!rule) throw KeyError(Format("The chapter names rule {0}, which has no row", ruleId));
        if (rule->EffectiveMode.Contains(_mode)) _ruleCenter->AddRule(ruleId);
    }
}

// Needs the sources from `Setup`, and a line-up from the data source, since the result is
// dereferenced. Bonds follow once the talents and equipment of the whole line-up have been
// applied.
void Game::InitHeroes() {
    InitHeroData(*_chapterDataSource->AppearHeroes());
    _skillSet->ApplyHeroBonds();
}

// Replaces the three hero maps, so a second call does not mix two line-ups. The skill set is not
// reset here, although talents and equipment are applied to it.
void Game::InitHeroData(const List<HeroData>& heroes) {
    _appearHeroes.Clear();
    _appearHeroesSkin.Clear();
    _heroCampPoints.Clear();
    for (const HeroData& hero : heroes) {
        _appearHeroes.Add(hero.ID, hero.Level);
        // A skin id below 1 means that none was chosen: 0 gives the hero's default skin, 7 stays
        // 7.
        _appearHeroesSkin.Add(hero.ID,
                              hero.SkinID >= 1 ? hero.SkinID : SkinManager::Instance()->GetHeroDefaultSkinID(hero.ID));
        if (hero.Talents && !hero.Talents->IsEmpty()) _skillSet->ApplyHeroTalents(hero.ID, *hero.Talents);
        if (hero.Equips && !hero.Equips->IsEmpty()) _skillSet->ApplyHeroEquips(hero.ID, *hero.Equips);
    }
    // Has to wait for the loop, because the points are worked out from the ids of the whole
    // line-up. Levels play no part in the call.
    _heroCampPoints = Camp::CampUtility::GetHeroesTotalCampPoint(_appearHeroes.Keys());
}

// Follows each talent through three tables: talent value to skill value to skill, whose `FieldId`
// names the field that receives `ValueMax`. Each id that is followed needs its row in the next
// table. Talents of other types are left out here.
void Game::InitGlobalTalentSkills() {
    const auto talents = _chapterDataSource->GlobalTalents();
    for (const int valueId : *talents) {
        const auto talent = ConfigManager::GetConfig<GlobalTalentValueConfigTable>()->GetRowData(valueId);
        if (talent->TalentType != AppliedTalentType) continue;
        const auto value = ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(talent->SkillValueId);
        const auto skill = ConfigManager::GetConfig<SkillConfigTable>()->GetRowData(value->SkillId);
        _skillSet->AddGlobalFieldValue(static_cast<SkillField>(skill->FieldId), value->ValueMax);
    }
}

void Game::InitGain() {
    using App::Gain::GainType;
    const auto gains = App::Gain::GainManager::Instance();
    // Starting from an empty map makes a repeated call drop gains that have run out since.
    _gain.Clear();

    const int speed = static_cast<int>(GainType::GamePlayX3Speed);
    const int freeGear = GetGamePlayConst()->DefaultMaxFightSpeedGear;
    if (gains->GetGain(speed) > 0) {
        // Stored as a plain 1, whatever the size of the gain, so this entry only tells that the
        // speed is unlocked.
        _gain.Set(speed, 1);
    } else if (DB::User->BattleSpeedGear() > freeGear) {
        // Without the gain, a higher gear chosen earlier is lowered in the user's own setting, not
        // just for this battle. With a free maximum of 2, gear 3 becomes 2 and gear 1 stays.
        DB::User->SetBattleSpeedGear(freeGear);
    }
    for (const GainType type : {GainType::GamePlayDamageIncreaseRatio, GainType::GamePlayAttackSpeedIncreaseRatio}) {
        const float sum = gains->GetGain(static_cast<int>(type));
        // A ratio that is not positive gets no entry, so readers of `Gain` must take a missing key
        // as no bonus.
        if (sum > 0) _gain.Set(static_cast<int>(type), sum);
    }
}

void Game::FixSkinData() {
    // Only a wholly empty skin map is filled. One that already has entries is left alone, even if
    // some hero is missing from it.
    if (!_appearHeroesSkin.IsEmpty()) return;
    for (const auto& hero : _appearHeroes) {
        _appearHeroesSkin.Add(hero.Key, SkinManager::Instance()->GetHeroDefaultSkinID(hero.Key));
    }
}

void Game::Restore() {
    // The sources are not part of the record, so they are made again from the saved mode, chapter
    // id and `Params`. This comes first because the checks and the day below depend on them.
    const ChapterSources sources = LevelCreator::GetChapterSources(_mode, _chapterID, Params);
    if (!sources.IsComplete()) throw InvalidOperationError("Chapter sources is null");
    _chapterController = sources.Controller;
    _chapterDataSource = sources.DataSource;
    _chapterWaveSource = sources.WaveSource;
    _chapterRewardSource = sources.RewardSource;

    // Has to precede the checks, which read the board's row count.
    _board->Restore();
    const bool knownLineup = _appearHeroes.Keys().All([&](int id) { return _heroConfigs.ContainsKey(id); });
    // Mends a damaged record kept for good, whose battle would fail or stall at entry, outside the record's guard.
    const bool stalls = _day > _chapterDataSource->EndDay() || _tower->Hp() < 1 || _step < 0;
    // With an end day of 30, day 30 is accepted and day 31 refused. Zero steps are accepted, but a
    // tower with 0 hit points, a play level of 0 or a hero without a config row is not.
    if (stalls || _playLevel < 1 || _board->RowCount() < 1 || !knownLineup || !ChapterConfig()) {
        throw FormatError("the record holds no playable battle");
    }
    // The day comes before the lord, who would otherwise gain the daily energy again. Setting it starts the day's
    // counters afresh, although part of the day has been played.
    SetDay(_day);
    _ruleCenter->Restore();
    _lordItem->Restore();

    // This asks the data source, so it works only after the sources have been made above.
    if (!OpenAutoMerge()) return;
    if (_day == 1) {
        LoadAutoMerge(CancellationToken());
    } else {
        CloseAutoMerge();
    }
}

// The first half of loading, which needs the line-up in place for the filler and the skill groups.
// `PostLoadLevel` is the second half and the one that sets `_loaded`, so `Loaded` stays false in
// between.
Task<> Game::LoadLevel(std::string gameName, Vector3 position, Token cancellationToken) {
    _loaded = false;
    _filler->Init(_appearHeroes);
    SkillGroups groups = GetValidSkillGroups(_appearHeroes, DB::User->MaxChapter());
    // Guardian skills join the pool before the skill set is initialised, since `Init` receives all
    // groups in one call.
    groups.AddRange(GetGuardianSkillGroups());
    _skillSet->Init(groups);

    // Mends a crash: the last level-up leaves the play level one past the table, which has no row for it.
    const auto levels = ConfigManager::GetConfig<PlayLevelConfigTable>();
    // With 20 rows, level 5 reads row 5 and level 21 reads row 20. This counts on row ids running
    // from 1 up to the row count.
    _maxExp = levels->GetRowData(Math::Min(_playLevel, levels->GetRowCount()))->Experience;

    // The root must exist before `LoadScene`, which places the scenery relative to it.
    _root = GameObject::Create(gameName)->GetTransform();
    _root->SetPosition(position);
    co_await LoadScene(cancellationToken);

    _board->LoadBoard();
    _lordItem->Load();
    _fightGround->LoadMask();
    // Sent only when board, lord and mask are loaded, so listeners find them in place. The
    // chapter's controller gets its turn after the listeners.
    DispatchEvent<GameLoadedEvent>(this);
    _chapterController->ProcessGameLoaded(this);
}

// Can run again for a battle that already has scenery: the old background is destroyed before the
// new one takes its place. The data source picks the scene from the battle's present state.
Task<> Game::LoadScene(Token cancellationToken) {
    _currentScene = ConfigManager::GetConfig<SceneConfigTable>()->GetRowData(_chapterDataSource->GetSceneId(this));
    if (_sceneBackground) Destroy(_sceneBackground->GetGameObject());

    const Ref<GameObject> scenery = Instantiate(_currentScene->ScenePrefab->Load<GameObject>());
    // The scenery sits one unit off the root, on the side that matches the drawing direction. With
    // the root at height 10 it stands at 11, or at 9 when `ReverseY` is set.
    scenery->GetTransform()->SetPosition(_root->Position() + Vector3(0, ReverseY ? -1 : 1, 0));
    _sceneBackground = scenery->GetComponent<GamePlay::SceneBackground>();
    _sceneBackground->SetGame(this);

    // Mends a crash: a battle left during this frame would go on loading its board into a root that is gone.
    co_await NextFrame(cancellationToken);
    DispatchEvent<GameSceneLoadedEvent>(this);
}

// A job runs once, in the order of registration. It has to be registered before `PostLoadLevel`
// has passed this stage; otherwise it stays in the list until `Unload` clears it.
void Game::RegisterPostLevelLoadBeforeBoardFillingAsyncJob(PostLoadJob job) {
    _postLevelLoadAsyncJobsBeforeBoardFilling.Add(std::move(job));
}

void Game::RegisterPostLevelLoadAfterBoardFillingAsyncJob(PostLoadJob job) {
    _postLevelLoadAsyncJobsAfterBoardFilling.Add(std::move(job));
}

Task<> Game::RunPostLoadJobs(List<PostLoadJob>* jobs, Token token) {
    // Mends the list changing under its walk: a job may register further ones, which then run in turn.
    while (!jobs->IsEmpty()) {
        // The job leaves the list before it is awaited, so a job that throws is not run again,
        // while those behind it remain listed.
        const PostLoadJob job = jobs->TakeFirst();
        co_await job(token);
    }
}

// Order matters here: the start event, terrain, early jobs, filling, retained skills, late jobs
// and then solving. Only after that does the battle run.
Task<> Game::PostLoadLevel(Token cancellationToken) {
    // Mends terrain made for a battle already left: the transition's exit before this ends quietly when cancelled.
    cancellationToken.ThrowIfCancellationRequested();
    // Exactly one of the two events is sent, which lets listeners tell a resumed battle from a new
    // one.
    if (IsRestore) {
        DispatchEvent<GameRestoreEvent>(this);
    } else {
        DispatchEvent<GameWillStartEvent>(this);
    }
    _board->CheckTerrain(IsRestore);
    co_await RunPostLoadJobs(&_postLevelLoadAsyncJobsBeforeBoardFilling, cancellationToken);
    co_await _filler->Refill(false, 0, cancellationToken);
    co_await _skillSet->ObtainRetainedSkills(cancellationToken);
    co_await RunPostLoadJobs(&_postLevelLoadAsyncJobsAfterBoardFilling, cancellationToken);
    if (ChapterConfig()->BossForecastStep == 0) _enemyRefresher->ShowBossWarning();
    // Solving comes after the filling, skills and jobs above, so it works on whatever board they
    // have left behind.
    co_await _solver->Solve(cancellationToken);
    // Mends a stale record: a battle left during the last solve would otherwise be saved, to be offered for resuming.
    cancellationToken.ThrowIfCancellationRequested();

    SetPause(false);
    // With no steps left, no save is requested at this point.
    if (_step > 0) _chapterController->TrySaveGame(this);
    LoadAutoMerge(cancellationToken);
    // Set last, so a load that is cancelled or throws along the way never counts as loaded.
    _loaded = true;
}

void Game::LoadAutoMerge(Token) {
    if (OpenAutoMerge()) _autoMergeCore = CreateAsyncOperator<GamePlay::AutoMerge::AutoMergeCore>();
}

// Parts are cleared and listeners removed while the battle's objects still exist. The objects go
// next, and the token is cancelled after that.
void Game::Unload() {
    _gameBuffSet->Clear();
    _ruleCenter->Clear();
    // Mends swamps of a left battle that went on hearing the next battle's step changes on the shared dispatcher.
    for (const auto& swamp :
         Tiles::AllOfType<Tiles::Module::TerrainWithSwamp>(_board->TerrainSystem()->AllTerrains())) {
        swamp->Unsubscribe();
    }
    _fightGround->Clear();
    _goalCenter->ClearGoals();
    _lordItem->Unload();
    _propertyCollectionCenter->Clear();
    // Unloading the lord can add a buff.
    _gameBuffSet->Clear();
    _postLevelLoadAsyncJobsBeforeBoardFilling.Clear();
    _postLevelLoadAsyncJobsAfterBoardFilling.Clear();

    // Mends a token never cancelled: a refused saved battle that never loaded has no root or background to destroy.
    if (_root) Destroy(_root->GetGameObject());
    if (_sceneBackground) Destroy(_sceneBackground->GetGameObject());
    // Emptying both references is what lets a second call skip the destruction.
    _root = nullptr;
    _sceneBackground = nullptr;

    // A finished battle may have cancelled its token already, in which case only the disposal
    // remains.
    if (!_cancellationToken->IsCancellationRequested()) _cancellationToken->Cancel();
    _cancellationToken->Dispose();
}

/// The shared rows, each replaced by the chapter's own of the same id.
List<Ref<SkillValueConfig>> Game::GetSkillValueRows() const {
    const auto rows = ConfigManager::GetConfig<SkillValueConfigTable>()->Rows().Values();
    const std::string& path = ChapterConfig()->SkillValueType;
    if (path.empty()) return rows;
    const auto own = ConfigManager::LoadTableCSV<SkillValueConfigTable>(path);
    // The shared table decides which ids exist. With shared rows 1, 2, 3 and own rows 2, 4, the
    // result is shared 1, own 2 and shared 3; row 4 is not taken up.
    return rows.Select([&](const Ref<SkillValueConfig>& row) { return own->Rows().GetOrDefault(row->Id, row); });
}

// Without a table of its own the chapter uses the shared index. Otherwise an index over the merged
// rows is built for this one call, so the shared one stays untouched.
Game::SkillGroups Game::GetValidSkillGroups(const Map<int, int>& heroes, int maxChapter) const {
    if (ChapterConfig()->SkillValueType.empty()) {
        return ConfigManager::Instance()->SkillRef()->GetValidSkillGroups(heroes, maxChapter);
    }
    const auto skills = ConfigManager::GetConfig<SkillConfigTable>()->Rows().Values();
    return New<SkillRef>(skills, GetSkillValueRows(), _heroConfigs.Values())->GetValidSkillGroups(heroes, maxChapter);
}

// Collects the skill values that effective guardians offer into one group per skill. With no such
// guardian it returns before building the row index.
Game::SkillGroups Game::GetGuardianSkillGroups() const {
    const auto all = _chapterDataSource->GuardianHeroes();
    const auto guardians = all ? all->Where(std::mem_fn(&GuardianHeroData::Effective)) : List<GuardianHeroData>();
    if (guardians.IsEmpty()) return {};

    Map<int, Ref<SkillValueConfig>> rows;
    for (const auto& row : GetSkillValueRows()) rows.Add(row->Id, row);
    Map<int, Ref<SkillRef::SkillGroup>> groups;
    for (const GuardianHeroData& guardian : guardians) {
        for (const int valueId : *guardian.SelectableSkills) {
            // Every selectable value id must be among the rows indexed above.
            const Ref<SkillValueConfig>& row = rows[valueId];
            auto& group = groups.GetOrAdd(row->SkillId);
            if (!group) {
                group =
                    New<SkillRef::SkillGroup>(ConfigManager::GetConfig<SkillConfigTable>()->GetRowData(row->SkillId));
                // The first guardian to name a skill owns its group. If guardians 5 and 6 both
                // offer values of skill 80, one group with `HeroID` 5 holds the values of both.
                group->HeroID = guardian.ID;
            }
            group->AddValue(row);
        }
    }
    return groups.Values();
}

}  // namespace App::GamePlay
