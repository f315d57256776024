// A battle's steps, days, experience and outcome.
#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/SceneTransfer.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/automerge/AutoMergeCore.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/board/terrain/TerrainListeners.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/EnemyTables.h"
#include "engine/tween/Tweens.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay {

namespace {

/// Seconds for the HUD's fanfare before the scene changes.
constexpr float TransferDelay = 1.3f;

// Adds Count times ExpProportion for each group, so 10 enemies of 2 and 1 of 5 give 25.
// AddExperience divides by this sum to turn a kill into its share of the wave's experience. A
// group whose ID has no table row adds nothing.
int TotalExpProportion(const ChapterSource::IChapterWave& wave) {
    const auto enemies = ConfigManager::GetConfig<EnemyConfigTable>();
    int total = 0;
    for (const EnemyGroupInfo& group : wave.EnemyGroupInfos()) {
        if (const auto enemy = enemies->GetRowData(group.ID)) total += group.Count * enemy->ExpProportion;
    }
    return total;
}

}  // namespace

// Books the change in two running counters before clamping, so going from 3 to -1 adds 4 to
// _totalConsumeStep while _step itself stops at 0. The event goes out even when the value is
// unchanged.
void Game::SetStep(int value) {
    const int origin = _step;
    if (value > origin) {
        _stepExtra += value - origin;
    } else {
        _totalConsumeStep += origin - value;
    }
    _step = Math::Max(value, 0);
    if (_step < origin) CloseAutoMerge();
    DispatchEvent<GameLeftStepChangedEvent>(_step, origin);
}

// A customStep of 1 or more replaces the count. Anything lower adds a random refill from the
// wave's range to the steps still left.
void Game::RefillStep(int customStep) {
    SetStep(customStep >= 1 ? customStep : _step + Random::Range(_chapterWave->MinStep(), _chapterWave->MaxStep() + 1));
    // SetStep has just counted the refill itself as extra, so the counter is cleared here, before
    // the bonus is added. A refill of 20 with a bonus of 3 leaves _stepExtra at 3.
    _stepExtra = 0;

    const int addition = Math::ToInt(_skillSet->GetGlobalFieldValue(SkillField::AddDailySteps));
    if (addition < 1) return;
    SetStep(_step + addition);
    DispatchEvent<GameAdditionStepEvent>(addition);
}

// While OpenAutoMerge() holds and its core has not completed, a combo is dropped entirely: neither
// the count changes nor the event is sent.
void Game::AddComboStep(int stepCount, Vector2Int causedTileIndex) {
    if (OpenAutoMerge() && _autoMergeCore && !_autoMergeCore->IsCompleted()) return;
    SetStep(_step + stepCount);
    DispatchEvent<GameStepAddedByComboEvent>(stepCount, causedTileIndex);
}

void Game::ConsumeStep(int count) {
    _solver->SetCurrentMoveMergeRound(0);
    SetStep(_step - count);
    _consumedStep += count;
    // Tested after the subtraction and strictly: with a BossForecastStep of 5 the warning comes on
    // reaching 4. A value of 0 can't trigger it here, because _step never goes below 0; PostFight
    // handles that case.
    if (_step < ChapterConfig()->BossForecastStep) _enemyRefresher->ShowBossWarning();
    _lordItem->OnConsumeStep();
}

Task<> Game::EndStep(Token cancellationToken) {
    if (_step > 0) co_return;
    // Mends a stale record: a battle already lost or left would otherwise be saved again, to be offered for resuming.
    cancellationToken.ThrowIfCancellationRequested();
    // Saved with the count at 0 and before the fight begins. GameManager::EnterGameAsync starts
    // the fight at once for a battle that has no steps, so a battle resumed in this state goes
    // straight on to it.
    _chapterController->TrySaveGame(this);
    while (GameFightWaiting) co_await NextFrame(cancellationToken);
    co_await Fight(cancellationToken);
}

Task<> Game::Fight(Token cancellationToken) {
    // GameManager::Update adds to its boss battle time as long as this flag is set. PostFight
    // clears it under the same day test, before _day can change.
    if (_day == _chapterDataSource->EndDay()) GameManager::Instance()->BossBattleTimeFlag = true;
    co_await _fightGround->Fight(cancellationToken);
}

Task<> Game::PostFight(Token cancellationToken) {
    if (_day == _chapterDataSource->EndDay()) GameManager::Instance()->BossBattleTimeFlag = false;
    // Sent before the GameOver test, so listeners also hear of a fight that ended the battle, and
    // a battle stopped by a handler goes no further.
    DispatchEvent<GameFightFinishedEvent>(this);
    if (GameOver) co_return;
    while (_tower->ResurrectionInProgress()) co_await NextFrame(cancellationToken);

    // False when the tower was resurrected and a boss appears. The same day is then replayed: no
    // win, no AdvanceDay, but the board and steps are still refilled below.
    const bool advances = !(_tower->Resurrected() && _enemyRefresher->BossAppear());
    if (advances && _day >= _chapterDataSource->EndDay()) {
        Win();
        co_return;
    }
    if (advances) co_await AdvanceDay(cancellationToken);

    // Clears the resurrected flag, so it has to come after advances has been worked out from it.
    RefreshCurrentDay();
    // Hiding comes first, or it would take away the warning that a forecast of 0 steps shows from
    // the start of the day.
    _enemyRefresher->HideBossWarning();
    if (ChapterConfig()->BossForecastStep == 0) _enemyRefresher->ShowBossWarning();

    // Also after a replayed day; without a transfer period only a merge phase of day 1 transfers.
    const int sceneDays = _chapterDataSource->TransferDay();
    // _day is already the new day here. With a period of 5 the scene changes on entering days 6,
    // 11 and 16, each leaving a remainder of 1.
    if ((sceneDays == 0 ? _day : _day % sceneDays) == 1) co_await TransferScene(cancellationToken);

    co_await _filler->RefillAsync(cancellationToken);
    // Stops a battle cancelled during the refill from being given steps and saved.
    cancellationToken.ThrowIfCancellationRequested();
    RefillStep(0);
    _board->CheckTerrain(false);
    // Comes last, so that the save is made with the new day, the filled board and the fresh steps
    // in place.
    _chapterController->TrySaveGame(this);
}

Task<> Game::AdvanceDay(Token token) {
    // Awaited before SetDay, so the controller's task starts while _day is still the day just
    // fought.
    co_await _chapterController->GetPostFightTask(this, token);
    token.ThrowIfCancellationRequested();
    SetDay(_day + 1);
    for (int x = 0; x < _board->ColumnCount(); ++x) {
        for (int y = 0; y < _board->RowCount(); ++y) {
            for (const auto& terrain : _board->Item(x, y)->TerrainsOf<Tiles::Module::IDayChangeListener>()) {
                terrain->OnDayChanged(_day);
            }
        }
    }
}

Task<> Game::TransferScene(Token token) {
    DispatchEvent<GameSceneTransferEvent>();
    co_await Delay(TransferDelay, token);
    co_await _sceneTransfer->Transfer(token);
    DispatchEvent<GameSceneTransferEndEvent>(this);
}

// Also resets the counters that belong to one day. The wave is fetched first because the enemy
// refresher and the experience total are both built from it, and the event goes last so that
// listeners find the new day complete.
void Game::SetDay(int value) {
    // Setting the same or an earlier day keeps today's skill values.
    if (value > _day) _skillSet->ClearTodayEffectiveGlobalSkillValue();
    _day = value;
    _consumedStep = 0;
    _chapterWave = _chapterWaveSource->GetChapterWave(value);
    _enemyRefresher->Init(_chapterWave);
    _enemyTotalExpProportion = TotalExpProportion(*_chapterWave);
    _lordItem->OnDayPassed();
    TodayMergeCount = AddStepOnMergeMaxHeroTriggerCount = TodayQuadMergeCount = 0;
    _tower->SetTodayDamaged(false);
    DispatchEvent<GameDayPassedEvent>(this, _day);
}

// Holds the resets that a replayed day needs as well; SetDay runs just when the day moves on.
void Game::RefreshCurrentDay() {
    _solver->SetCurrentDayMergeRound(0);
    _tower->SetResurrected(false);
}

void Game::AddExperience(int proportion) {
    const auto levels = ConfigManager::GetConfig<PlayLevelConfigTable>();
    // Nothing is earned with a fallen tower, above the last level row, or in a wave where a boss
    // appears.
    if (_tower->Hp() < 1 || _playLevel > levels->GetRowCount() || _chapterWave->AppearBoss()) return;

    // The casts keep the fraction: a proportion of 5 out of 25 with a TotalExp of 100 gives 20,
    // where integer division would give 0. A total of 0 is caught before dividing.
    const float share = _enemyTotalExpProportion == 0
                            ? 0
                            : static_cast<float>(proportion) / static_cast<float>(_enemyTotalExpProportion) *
                                  static_cast<float>(_chapterWave->TotalExp());
    const float factor = 1 + _skillSet->GetGlobalFieldValue(SkillField::EnemyDeadExperienceAddedRatio);
    // _expAddedRatio is added as a flat amount, not multiplied. With 0.5, a factor of 1.5 and a
    // share of 20 the sum is 30.5, and rounding down gives 30. The fraction is dropped on each
    // call, not carried over.
    _currentExp += Math::FloorToInt(_expAddedRatio + factor * share);
    AnnounceExperience();
    if (_currentExp < _maxExp) return;

    // Surplus is not carried over: 95 of 100 plus 10 becomes 0, and one call raises the level by
    // one at most.
    _currentExp = 0;
    // Read before _playLevel goes up, so the boxes belong to the level just completed. Field2 is
    // the weight and Field1 the box id.
    const List<IntPair>& boxes = levels->GetRowData(_playLevel)->SkillBoxes;
    const int boxId = boxes[ListExtend::Weight(boxes, [](IntPair box) { return box.Field2; })].Field1;
    if (++_playLevel < levels->GetRowCount()) _maxExp = levels->GetRowData(_playLevel)->Experience;
    // Not awaited, and given an empty token, so the caller continues while the skill is being
    // added and the battle's own cancellation isn't passed on.
    PlayLevelUp(boxId, CancellationToken()).Forget();
}

Task<> Game::PlayLevelUp(int boxId, Token token) {
    // A rival still levels up in AddExperience but gets no skill from here.
    if (_isRival) co_return;
    co_await _skillSet->AddSkill(boxId, token);
    AnnounceExperience();
}

void Game::AnnounceExperience() {
    DispatchEvent<GameExperienceChangedEvent>(this, _playLevel, _currentExp, _maxExp);
}

void Game::SetPause(bool value) {
    if (value == _pause || GameOver) return;
    _pause = value;
    if (value) {
        _enemyRefresher->GamePause();
        _fireOutFactory->GamePause();
        Tweens::Pause(_root);
    } else {
        _enemyRefresher->GameResume();
        _fireOutFactory->GameResume();
        Tweens::Play(_root);
    }
}

void Game::Win() {
    Stop(true);
}

void Game::Defeat() {
    Stop(false);
}

void Game::Stop(bool victory) {
    // Mends a second result: a later win or defeat would settle the battle again and open another result screen.
    if (GameOver) return;
    // A handler may leave the battle, and so drop the manager's hold on it.
    const Ref<Game> self = this;
    _victory = victory;
    // Must precede GameOver, because SetPause returns at once after that. For the same reason a
    // later GameResume can't set the stopped battle moving again.
    SetPause(true);
    GameOver = true;
    // A win with OpenAutoMerge() holding leaves the token alive, so work that waits on it can
    // continue after the result.
    if (!victory || !OpenAutoMerge()) _cancellationToken->Cancel();
    DispatchEvent<GameStoppedEvent>(self);
    _chapterController->ProcessGameResult(self);
}

void Game::Damage(int damage, const Ref<IAttacker>& attacker) {
    AttackContext context;
    context.Damage = damage;
    context.Attacker = attacker;
    _tower->Damage(context);
}

void Game::SendEnemyDeadEvents(const Ref<Enemy>& enemy, const Ref<IAttacker>& killer) {
    DispatchEvent<EnemyDeadEvent>(enemy, killer);
    DispatchEvent<FightElementDeadEvent>(enemy, killer);
}

void Game::AddPVPRageBuff(const Ref<Enemy>& enemy) {
    if (!enemy || enemy->Dead()) return;
    const GamePlayConst& rules = *GetGamePlayConst();
    const auto config = ConfigManager::GetConfig<EnemyBuffConfigTable>()->GetRowData(rules.PVPRageBuffID);
    // Duration and value come from the gameplay constants, while the affected field and the buff
    // type come from the buff's table row.
    const Buff::EnemyAttributeBuff::Data rage{.Duration = rules.PVPRageBuffTime,
                                              .Field = static_cast<Buff::EnemyAttributeField>(config->AttributeField),
                                              .Value = rules.PVPRageBuffValue};
    enemy->BuffSet()->AddBuff<Buff::EnemyAttributeBuff>(rage, enemy, config,
                                                        static_cast<Buff::EnemyBuffType>(config->Type));
}

void Game::DoFinalBattle() {
    // Fighting() looks at both boards, so a fight on the other one is enough to raise the event.
    if (GameManager::Instance()->Fighting()) DispatchEvent<FinalBattleEvent>(this);
}

}  // namespace App::GamePlay
