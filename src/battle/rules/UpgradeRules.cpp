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

void UpgradeUnawaited(const Ref<Game>& game, int heroCount, int attributeFilter, int gradeIncrease) {
    const auto job = New<UpgradeHeroesAsync>(game);
    job->AddTargetAttributeHeroes(heroCount, attributeFilter, UpgradeType::Upgrade);
    // The battle's token stops the replacements from playing on a battle that has been left in the meantime.
    if (job->DoUpgrade(gradeIncrease)) job->ExecuteAsync(game->CancellationToken()).Forget();
}

UpgradeType CandidatesFor(int gradeIncrease) {
    if (gradeIncrease == 0) return UpgradeType::NoChange;
    return gradeIncrease > 0 ? UpgradeType::Upgrade : UpgradeType::Downgrade;
}

}  // namespace

void RandomUpgradeHeroOnBeforeFightStartRule::Process(const GameFightStartedEvent& /*evt*/) {
    const auto game = TargetGame(_camp);
    if (!game || game->Day() > 1) return;
    const auto job = New<UpgradeHeroesAsync>(game);
    job->AddRandom(_randomCount, CandidatesFor(_gradeIncrease));
    if (!Replace(*job, _gradeIncrease)) return;
    game->FightGround()->AddBeforeFightStartAsyncJobs(Bind(job, &UpgradeHeroesAsync::ExecuteAsync));
}

bool RandomUpgradeHeroOnBeforeFightStartRule::Replace(UpgradeHeroesAsync& job, int gradeIncrease) {
    return job.DoUpgrade(gradeIncrease);
}

bool RandomUpgradeToOtherHeroBeforeFightStartRule::Replace(UpgradeHeroesAsync& job, int gradeIncrease) {
    return job.DoUpgradeToOtherHero(gradeIncrease);
}

void RandomUpgradeHeroOnPassDayRule::Init() {
    Listen<GameDayPassedEvent>(Bind(this, &RandomUpgradeHeroOnPassDayRule::OnGameDayPassed));
}

void RandomUpgradeHeroOnPassDayRule::OnGameDayPassed(const GameDayPassedEvent& evt) {
    if (_dayCount != 0 && evt.CurrentDay() % _dayCount == 0) UpgradeUnawaited(evt.Game(), _heroCount, AllTargetType, 1);
}

void RandomUpgradeTargetAttributeHeroOnPassDayRule::Init() {
    Listen<GameDayPassedEvent>(Bind(this, &RandomUpgradeTargetAttributeHeroOnPassDayRule::OnGameDayPassed));
}

void RandomUpgradeTargetAttributeHeroOnPassDayRule::OnGameDayPassed(const GameDayPassedEvent& evt) {
    if (evt.CurrentDay() - _lastExecuteDay <= _dayCount) return;
    _lastExecuteDay = evt.CurrentDay();
    UpgradeUnawaited(evt.Game(), _heroCount, _typeParam, 1);
}

void RandomUpgradeHeroOnGameRevivedRule::Init() {
    Listen<GameRevivedEvent>(Bind(this, &RandomUpgradeHeroOnGameRevivedRule::OnGameRevived));
}

void RandomUpgradeHeroOnGameRevivedRule::OnGameRevived() {
    UpgradeUnawaited(Game(), _randomCount, AllTargetType, _gradeIncrease);
}

void TopGradeHeroesUpRule::OnGameWillStart() {
    Game()->RegisterPostLevelLoadAfterBoardFillingAsyncJob(Bind(this, &TopGradeHeroesUpRule::Upgrade));
}

Task<> TopGradeHeroesUpRule::Upgrade(CancellationToken token) {
    const auto game = Game();
    List<Item> items;
    for (const auto& hero : BoardHeroes(game)) {
        const auto row = hero->GradeConfig();
        if (row->Grade >= ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(row->HeroId)) continue;
        items.Add({game->Board()->Item(hero->Owner()->Index()), hero});
    }
    items.SortByDescending([](const Item& item) { return item.Hero->GradeConfig()->Grade; });
    items.Resize(Math::Clamp(_topCount + 1, 0, items.Count()));
    Random::Shuffle(items);
    for (int i = 0; i < Math::Min(_randomCount, items.Count()); ++i) {
        game->DestroyAsyncJob()->AddItem(items[i].Slot->Item());
        items[i].Hero->CreateNextGradeHero(items[i].Slot->Index(), _upgrade);
    }
    return game->DestroyAndCreateViewAsync(token);
}

}  // namespace App::GamePlay::Rules
