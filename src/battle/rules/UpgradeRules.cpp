// Rules that change the grade of heroes on the board.
#include "battle/rules/UpgradeRules.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/UpgradeHeroesAsync.h"
#include "battle/board/items/TileItemHero.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"

namespace App::GamePlay::Rules {

namespace {

using UpgradeType = UpgradeHeroesAsync::UpgradeType;

/// Started without a token, and not awaited.
void ExecuteUnawaited(const Ref<UpgradeHeroesAsync>& job) {
    // The caller goes on at once and must not count on the replacements being finished.
    job->ExecuteAsync(CancellationToken()).Forget();
}

// Zero has its own kind, since a hero can be exchanged for another without a change of grade.
UpgradeType CandidatesFor(int gradeIncrease) {
    if (gradeIncrease == 0) return UpgradeType::NoChange;
    return gradeIncrease > 0 ? UpgradeType::Upgrade : UpgradeType::Downgrade;
}

/// Queues the replacements of the day-1 fight start; `toOtherHero` gives each picked hero another hero's place.
void UpgradeBeforeFirstFight(const Ref<Game>& game, int randomCount, int gradeIncrease, bool toOtherHero) {
    // The rules hear every start of a fight; this test limits them to the first day. It also
    // covers a camp without a battle.
    if (!game || game->Day() > 1) return;
    const auto job = New<UpgradeHeroesAsync>(game);
    job->AddRandom(randomCount, CandidatesFor(gradeIncrease));
    // A false result means that nothing is to be replaced, and no job is queued.
    if (!(toOtherHero ? job->DoUpgradeToOtherHero(gradeIncrease) : job->DoUpgrade(gradeIncrease))) return;
    game->FightGround()->AddBeforeFightStartAsyncJobs(Bind(job, &UpgradeHeroesAsync::ExecuteAsync));
}

}  // namespace

void RandomUpgradeBeforeFightStartRuleBase::Upgrade(bool toOtherHero) const {
    UpgradeBeforeFirstFight(TargetGame(_camp), _randomCount, _gradeIncrease, toOtherHero);
}

void RandomUpgradeHeroOnBeforeFightStartRule::Process(const GameFightStartedEvent& /*evt*/) {
    Upgrade(false);
}

void RandomUpgradeToOtherHeroBeforeFightStartRule::Process(const GameFightStartedEvent& /*evt*/) {
    Upgrade(true);
}

void RandomUpgradeHeroOnPassDayRule::Init() {
    Listen<GameDayPassedEvent>(Bind(this, &RandomUpgradeHeroOnPassDayRule::OnGameDayPassed));
}

void RandomUpgradeHeroOnPassDayRule::OnGameDayPassed(const GameDayPassedEvent& evt) {
    // Zero is tested first, as the remainder by zero is undefined. With 3, the rule acts on days
    // 3, 6 and 9.
    if (_dayCount == 0 || evt.CurrentDay() % _dayCount != 0) return;
    const auto job = New<UpgradeHeroesAsync>(evt.Game());
    job->AddRandom(_heroCount, UpgradeType::Upgrade);
    if (job->DoUpgrade(1)) ExecuteUnawaited(job);
}

void RandomUpgradeTargetAttributeHeroOnPassDayRule::Init() {
    Listen<GameDayPassedEvent>(Bind(this, &RandomUpgradeTargetAttributeHeroOnPassDayRule::OnGameDayPassed));
}

void RandomUpgradeTargetAttributeHeroOnPassDayRule::OnGameDayPassed(const GameDayPassedEvent& evt) {
    // _lastExecuteDay starts at -_dayCount, so any day from 1 on passes the first time. With 2,
    // day 1 gives 3 and runs; days 2 and 3 give 1 and 2 and do not; day 4 gives 3 and runs again.
    if (evt.CurrentDay() - _lastExecuteDay <= _dayCount) return;
    // Noted before the upgrade is tried, so the wait starts anew even when no hero could be
    // raised.
    _lastExecuteDay = evt.CurrentDay();
    const auto job = New<UpgradeHeroesAsync>(evt.Game());
    job->AddTargetAttributeHeroes(_heroCount, _typeParam, UpgradeType::Upgrade);
    if (job->DoUpgrade(1)) ExecuteUnawaited(job);
}

void RandomUpgradeHeroOnGameRevivedRule::Init() {
    Listen<GameRevivedEvent>(Bind(this, &RandomUpgradeHeroOnGameRevivedRule::OnGameRevived));
}

void RandomUpgradeHeroOnGameRevivedRule::OnGameRevived() {
    const auto job = New<UpgradeHeroesAsync>(Game());
    // Asks for upgrade candidates whatever the sign of _gradeIncrease, unlike the rules before a
    // fight, so the row has to give a positive number.
    job->AddRandom(_randomCount, UpgradeType::Upgrade);
    if (job->DoUpgrade(_gradeIncrease)) ExecuteUnawaited(job);
}

void TopGradeHeroesUpRule::OnGameWillStart() {
    _game = Game();
    // The job reads its heroes from the board, which therefore has to be filled first.
    _game->RegisterPostLevelLoadAfterBoardFillingAsyncJob(Bind(this, &TopGradeHeroesUpRule::Upgrade));
}

Task<> TopGradeHeroesUpRule::Upgrade(CancellationToken token) {
    const Ref<GamePlay::Game> game = _game.Lock();
    List<Item> items;
    for (const auto& hero : BoardHeroes(game)) {
        const auto row = hero->GradeConfig();
        // Heroes at their highest grade are left out before the ranking, so they take no place
        // among the top ones.
        if (row->Grade >= ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(row->HeroId)) continue;
        items.Add({game->Board()->Item(hero->Owner()->Index()), hero});
    }
    items.SortByDescending([](const Item& item) { return item.Hero->GradeConfig()->Grade; });
    // With _topCount 3, ten heroes are cut to four, while two stay two. The lower bound keeps a
    // negative count from reaching Resize.
    items.Resize(Math::Clamp(_topCount + 1, 0, items.Count()));
    // Shuffled only after the cut, so the loop below takes different heroes at random, all from
    // the top group.
    Random::Shuffle(items);
    for (int i = 0; i < Math::Min(_randomCount, items.Count()); ++i) {
        // The old item is fetched from the slot before its successor is made for the same index.
        game->DestroyAsyncJob()->AddItem(items[i].Slot->Item());
        items[i].Hero->CreateNextGradeHero(items[i].Slot->Index(), _upgrade);
    }
    // The changes queued in the loop are carried out together, and the loading gets this task to
    // wait for.
    return game->DestroyAndCreateViewAsync(token);
}

}  // namespace App::GamePlay::Rules
