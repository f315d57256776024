// What a battle counts, and the documents that its settlement sends.
#include "base/Text.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/modes/ChallengeGoalEvents.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/LordTables.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/time/TimeManager.h"

namespace App::GamePlay {

using Activity::DailyChallenge::AttributeTotleDamageChangedEvent;
using Activity::DailyChallenge::HeroTotalDamageChangedEvent;
using Activity::DailyChallenge::NextGradeHeroCreatedEvent;
using Tiles::Module::TileItemHero;

namespace {

// Tallies damage, kills, merges and records while a battle runs, and turns the tallies into the
// JSON that its settlement sends. The Log methods change the tallies in place, and some then
// dispatch the new total. The damage maps are sparse, since a hero enters them with a hit, so the
// public getters first fill in zeros for the rest of the lineup. That is why those getters, and
// the task document built on them, are not const. The cost, task and check documents are built as
// objects first, and the ToJson methods only write them as text.
constexpr int BossEnemyType = 2;
constexpr const char* DiamondKey = "1";
constexpr int GlobalAttackSkill = 1;
constexpr int GlobalSpeedSkill = 2;

// Adds the zeros to the caller's own map, and TryAdd leaves existing totals alone. With the lineup
// {7, 9} and the damage {7: 50}, the map becomes {7: 50, 9: 0}.
template <class Number>
const Map<int, Number>& WithIdleHeroes(Map<int, Number>& byHero, const Map<int, int>& lineup) {
    // Only the sizes are compared, so the shortcut relies on the map holding no hero from outside
    // the lineup.
    if (byHero.Count() == lineup.Count()) return byHero;
    for (const auto& hero : lineup) byHero.TryAdd(hero.Key, 0);
    return byHero;
}

}  // namespace

// Hits of 30, 50 and 40 by one hero leave a total of 120 and a best hit of 50. The totals are
// 64-bit, while a single hit is an int.
void Game::LogDamage(int heroId, int damage) {
    const int64_t heroTotal = _heroHitStatistics.GetOrAdd(heroId) += damage;
    // The hero must have an entry in _heroConfigs, as the row is read without a check.
    const int attribute = _heroConfigs[heroId]->AttackAttribute;
    const int64_t attributeTotal = _attributeHitStatistics.GetOrAdd(attribute) += damage;
    // A hit of 0 by a hero with no best hit yet stores nothing here, though the total above
    // already has its entry, so the two maps can differ in size.
    if (damage > _heroMaxHitStatistics.GetOrDefault(heroId)) _heroMaxHitStatistics.Set(heroId, damage);
    // Both events go out after all three tallies are updated and carry the running total, not the
    // single hit.
    DispatchEvent<HeroTotalDamageChangedEvent>(heroId, heroTotal);
    DispatchEvent<AttributeTotleDamageChangedEvent>(attribute, attributeTotal);
}

// Lord damage has its own two tallies and does not enter TotalDamage, which sums the heroes alone.
void Game::LogLordDamage(int damage) {
    _lordHitStatistics += damage;
    _lordMaxHitStatistics = Math::Max(_lordMaxHitStatistics, damage);
}

void Game::LogKillCount(const Ref<Enemy>& enemy) {
    const EnemyConfig& row = *enemy->Config();
    // The condition picks which counter is incremented, so a boss is not also counted as an
    // ordinary enemy. The map below takes both kinds, by row id.
    ++(row.Type == BossEnemyType ? TotalBossKillCount : TotalEnemyKillCount);
    ++EnemyKillMap.GetOrAdd(row.Id);
}

void Game::LogNewHeroMerged(int heroId, int level) {
    // There is one entry for each pair of hero and level, found by a linear search.
    int index = _heroMergeStatistics.FindIndex(
        [&](const HeroMergeData& made) { return made.id == heroId && made.level == level; });
    if (index < 0) {
        index = _heroMergeStatistics.Count();
        // A new entry starts at 0 because the dispatch below increments new and old entries alike;
        // the first merge is thus reported as 1.
        _heroMergeStatistics.Add({heroId, level, 0});
    }
    DispatchEvent<NextGradeHeroCreatedEvent>(heroId, level, ++_heroMergeStatistics[index].count);
}

void Game::LogStatistics(const std::string&, const Json&) {}

// Returns the live map, so later hits show through the reference.
const Map<int, int64_t>& Game::HeroHitStatistics() {
    return WithIdleHeroes(_heroHitStatistics, _appearHeroes);
}

const Map<int, int>& Game::HeroMaxHitStatistics() {
    return WithIdleHeroes(_heroMaxHitStatistics, _appearHeroes);
}

int64_t Game::TotalDamage() const {
    int64_t total = 0;
    for (const auto& hero : _heroHitStatistics) total += hero.Value;
    return total;
}

// The highest grade is looked up for each hero, as it may differ between them. Slots without a
// hero are passed over before any config is read.
int Game::GetMaxGradeHeroCount() const {
    const auto& grades = ConfigManager::Instance()->HeroGradeRef();
    int count = 0;
    for (const auto& slot : *_board) {
        const auto hero = slot->GetComponent<TileItemHero>();
        if (hero && hero->GradeConfig()->Grade == grades->GetMaxGrade(hero->HeroConfig()->Id)) ++count;
    }
    return count;
}

void Game::SetGameIntRecord(const std::string& key, int value) {
    // The value replaces the old one, so a caller that wants to add must read it first. The event
    // names only the key, and a listener that reads the record already finds the new value.
    _gameIntRecordMap.Set(key, value);
    DispatchEvent<GameIntRecordSetEvent>(key);
}

int Game::GetDiamondCost() const {
    int total = GetInGameDiamondCost();
    for (const auto& cost : _extraDiamondCostMap) total += cost.Value;
    return total;
}

// Two resurrections at a price of 50 and three skill refreshes at 20 would give 2 * 50 + 3 * 20 =
// 160. GetDiamondCost adds the extra costs on top.
int Game::GetInGameDiamondCost() const {
    return _resurrectionDiamondTimes * GetGamePlayConst()->ResurgenceDiamondCost +
           _skillRefreshDiamondTimes * GetGamePlayConst()->RefreshSkillDiamondCost;
}

JsonObject Game::GetInGameCost() const {
    return {{DiamondKey, GetInGameDiamondCost()}};
}

JsonObject Game::GetGameCost() const {
    JsonObject cost = {{DiamondKey, GetDiamondCost()}};
    for (const auto& [id, count] : _extraItemCostMap) cost.Set(ToText(id), count);
    return cost;
}

JsonObject Game::GetGameResultTaskParam() {
    return {{"CombeTime", ComboCount},     {"KillBosses", TotalBossKillCount}, {"KillMonster", TotalEnemyKillCount},
            {"MergeTime", MergeHeroCount}, {"PassMergeBox", MergeCoinCount},   {"HeroDamage", HeroHitStatistics()}};
}

// The keys come from the names of the CheckItem enumerators, so renaming one changes the document.
JsonObject Game::GetGameCheckData() const {
    JsonObject data;
    const auto add = [&](CheckItem item, Json value) { data.Add(GetCheckItemName(item), std::move(value)); };
    // Turns a ratio into a whole percentage: 0.256 becomes 26.
    const auto percent = [&](SkillField field) {
        return Math::RoundToInt(_skillSet->GetGlobalFieldValue(field) * 100);
    };

    add(CheckItem::Days, PassedDay());
    // Measured up to the moment of the call, so building the document later gives a longer time.
    add(CheckItem::PassTime, TimeManager::ServerTimeUTC() - GameStartTimeStamp);
    add(CheckItem::TotalStep, _totalConsumeStep);
    add(CheckItem::SkillCount, _skillSet->GetTotalLearnedSkillValueCount());
    add(CheckItem::LvUpCount, _playLevel);
    add(CheckItem::BoxCount, MergeCoinCount);
    add(CheckItem::TowerMaxHp, _tower->MaxHp());
    add(CheckItem::GlobalAttackAddRatio, percent(SkillField::GlobalAttackDamageAddedRatio));
    add(CheckItem::GlobalSpeedAddRatio, percent(SkillField::GlobalAttackSpeedAddedRatio));
    add(CheckItem::GlobalAttackAddCount, _skillSet->GetLearnedSkillCount(GlobalAttackSkill));
    add(CheckItem::GlobalSpeedAddCount, _skillSet->GetLearnedSkillCount(GlobalSpeedSkill));
    add(CheckItem::HeroLevel, AppearHeroesToString());
    add(CheckItem::GuardianHeroes, GuardianHeroesToString());

    JsonObject grades;
    for (const auto& [id, info] : GetHeroGradeInfos()) grades.Add(ToText(id), ToJson(info));
    add(CheckItem::HeroGradeInfo, grades);

    // Without a lord the document has no entry for it at all, rather than an empty one.
    if (const Ref<LordConfig> lord = _lordItem->LordConfig()) {
        add(CheckItem::BattleLord,
            ToJson(LordStatisticsInfo{lord->Id, Math::ToInt(_lordItem->GetAttribute(LordAttributeField::DamageValue)),
                                      _lordItem->GetAttribute(LordAttributeField::CriticalDamageValue),
                                      _lordMaxHitStatistics}));
    }
    return data;
}

std::string Game::GetGameCostToJson() const {
    return Json(GetGameCost()).Write();
}

std::string Game::GetGameResultTaskParamToJson() {
    return Json(GetGameResultTaskParam()).Write();
}

std::string Game::GetGameResultCheckDataToJson() const {
    return Json(GetGameCheckData()).Write();
}

// Lowers the first letter only: PassTime becomes passTime. The enumerator must have a name, since
// substr(1) throws on an empty text.
std::string Game::GetCheckItemName(CheckItem item) {
    const std::string name = EnumName(item);
    return Strings::ToLower(name.substr(0, 1)) + name.substr(1);
}

Map<int, Game::HeroGradeInfo> Game::GetHeroGradeInfos() const {
    Map<int, HeroGradeInfo> infos;
    // Each lineup hero starts at grade 1, so one that is no longer on the board is still listed,
    // with its best hit or 0.
    for (const auto& hero : _appearHeroes) infos.Add(hero.Key, {1, _heroMaxHitStatistics.GetOrDefault(hero.Key)});
    for (const auto& slot : *_board) {
        const auto hero = slot->GetComponent<TileItemHero>();
        // A board hero outside the lineup finds no entry and is skipped. The pointer stays good
        // because the map does not grow in this loop.
        HeroGradeInfo* info = hero ? infos.Find(hero->HeroConfig()->Id) : nullptr;
        // Copies of grades 3 and 5 on the board give 5.
        if (info) info->Grade = Math::Max(info->Grade, hero->GradeConfig()->Grade);
    }
    return infos;
}

std::string Game::AppearHeroesToString() const {
    List<std::string> heroes;
    // The heroes 7 at level 3 and 9 at level 1 become "7:3|9:1".
    for (const auto& [id, level] : _appearHeroes) heroes.Add(Format("{0}:{1}", id, level));
    return Strings::Join("|", heroes);
}

std::string Game::GuardianHeroesToString() const {
    List<int> ids;
    for (const auto& guardian : ItemsOrNone(_chapterDataSource->GuardianHeroes())) {
        if (guardian.Effective()) ids.Add(guardian.ID);
    }
    return Strings::Join("|", ids);
}

}  // namespace App::GamePlay
