// The lord's attributes, energy and skills.
#include "battle/units/lord/LordItem.h"

#include "battle/Game.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"
#include "config/tables/LordTables.h"
#include "platform/analytics/LogEvent.h"

namespace App::GamePlay {

namespace {

using Field = LordAttributeField;

constexpr const char* DailyEnergySource = "1";
constexpr const char* StepEnergySource = "2";

// Both bounds are exclusive, so a key equal to `start` or `end` is rejected.
bool LiesBetween(int key, Field start, Field end) {
    return key > static_cast<int>(start) && key < static_cast<int>(end);
}

bool IsActiveSkill(const LordItem::SkillGroup& skill) {
    return LiesBetween(skill.SkillValueConfig->SkillField, Field::SkillFieldStart, Field::SkillFieldEnd);
}

}  // namespace

// `SkillConfig` is looked up through `SkillValueConfig`, so the two members must stay declared in
// this order, and the id must have a row in the value table.
LordItem::SkillGroup::SkillGroup(int skillValueId)
    : SkillValueConfig(ConfigManager::GetConfig<LordSkillValueConfigTable>()->GetRowData(skillValueId)),
      SkillConfig(ConfigManager::GetConfig<LordSkillConfigTable>()->GetRowData(SkillValueConfig->SkillId)) {}

// The order matters: attributes come first because the maximum energy and the hero bonuses read
// them, and the starting energy needs the maximum. Returning before `_lordConfig` is set leaves
// the item not `Effective`, and the energy and skill methods then do nothing.
void LordItem::Init() {
    const ChapterSource::LordData lord = _game->ChapterDataSource()->Lord();
    if (!lord.Effective()) return;
    _id = lord.ID;
    _lordConfig = ConfigManager::GetConfig<LordConfigTable>()->GetRowData(_id);
    if (!_lordConfig) return;

    for (const auto& [key, value] : lord.Attributes) {
        if (LiesBetween(key, Field::AttributeStart, Field::AttributeEnd)) _attributes.TryAdd(key, value);
    }
    InitMaxEnergy();
    AddExtraAttribute();
    // A starting value outside the range is pulled in: 15 with a maximum of 10 gives 10, and -2
    // gives 0.
    _energy = lord.InitFullEnergy ? _maxEnergy : Math::Clamp(GetAttribute(Field::InitEnergyValue), 0, _maxEnergy);

    _skills.AddRange(lord.Skills);
    // Going through `Skills()` counts a skill id once even if `_skills` holds two value ids for
    // it. The sum goes straight into the map, not through `AddAttribute`, which would reach for
    // the tower.
    for (const auto& [id, skill] : Skills()) {
        _attributes.GetOrAdd(skill->SkillValueConfig->SkillField) += skill->SkillValueConfig->Param;
    }
    // Marks today as already handled, so `OnDayPassed` grants nothing until the day number is
    // higher.
    _preDay = _game->Day();
}

// Only the row, the maximum energy and the day are rebuilt. The saved attributes already contain
// the hero bonuses and the skill parameters, so adding them here would count them twice.
void LordItem::Restore() {
    if (_id > 0) {
        _lordConfig = ConfigManager::GetConfig<LordConfigTable>()->GetRowData(_id);
        InitMaxEnergy();
    }
    _preDay = _game->Day();
}

void LordItem::InitMaxEnergy() {
    _maxEnergy = Math::ToInt(GetAttribute(Field::EnergyCountValue)) + GetSameHeroAttackAttributeAddMaxEnergy();
}

// The order of the two calls shows in the result, as the second reads the damage the first has
// raised. With damage 100, 5 flat and a ratio of 0.1 per hero, and two matching heroes, the first
// adds 10 and the second 110 * 0.2 = 22, giving 132.
void LordItem::AddExtraAttribute() {
    AddAttribute(Field::DamageValue, GetSameHeroAttackAttributeAddAttackDamage());
    AddAttribute(Field::DamageValue, GetSameHeroAttackAttributeAddBaseAttackRatio());
}

// Needs `_lordConfig` and a row for each hero that appears. The three callers skip it when their
// value per hero is not positive.
int LordItem::CountSameAttributeHeroes() const {
    const auto heroes = ConfigManager::GetConfig<HeroConfigTable>();
    return _game->ChapterDataSource()->AppearHeroes()->CountIf([&](const ChapterSource::HeroData& hero) {
        return heroes->GetRowData(hero.ID)->AttackAttribute == _lordConfig->AttackAttribute;
    });
}

int LordItem::GetSameHeroAttackAttributeAddMaxEnergy() const {
    const int each = Math::ToInt(GetAttribute(Field::SameHeroAttackAttributeEnergyMaxAddValue));
    return each > 0 ? each * CountSameAttributeHeroes() : 0;
}

float LordItem::GetSameHeroAttackAttributeAddAttackDamage() const {
    const float each = GetAttribute(Field::SameHeroAttackAttributeDamageAddValue);
    return each > 0 ? each * CountSameAttributeHeroes() : 0;
}

float LordItem::GetSameHeroAttackAttributeAddBaseAttackRatio() const {
    const float each = GetAttribute(Field::SameHeroAttackAttributeBaseDamageAddRatio);
    return each > 0 ? GetAttribute(Field::DamageValue) * (each * CountSameAttributeHeroes()) : 0;
}

// Tower health is held in two places: a change of `TowerHpValue` also moves the tower's initial
// health by the same amount, so the tower must exist by then. Other fields touch only the map.
void LordItem::AddAttribute(LordAttributeField field, float value) {
    _attributes.GetOrAdd(static_cast<int>(field)) += value;
    if (field != Field::TowerHpValue) return;
    Tower& tower = *_game->Tower();
    tower.SetInitialHp(Math::ToInt(tower.InitialHp() + value));
}

// The new value is stored before the event goes out, so a listener that calls `Energy()` sees the
// same value as `CurValue()`. The event is sent even when the two values are equal.
void LordItem::SetEnergy(float energy) {
    const float previous = std::exchange(_energy, energy);
    _game->DispatchEvent<LordEnergyChangedEvent>(Ref(this), previous, energy);
}

void LordItem::RestoreEnergy(float value, const std::string& srcKey) {
    if (value <= 0 || !Effective()) return;
    const float before = _energy;
    SetEnergy(Math::Min(_energy + value, _maxEnergy));
    if (srcKey.empty()) return;

    // Records what was really gained after the cap: at 8 of 10, a value of 5 counts as 2. The
    // tracked event below carries the requested 5 beside its source.
    _game->LogLordEnergyResume(srcKey, _energy - before);
    LogEvent::I()
        ->Track("Lord_Energy_Get")
        ->Add("Level_ID", _game->ChapterID())
        ->Add("Days", _game->Day())
        ->Add("Lord_ID", _lordConfig->Id)
        ->Add("Lord_Energy", _energy)
        ->Add("Type", _game->Mode())
        ->Add("Lord_Energy_Get", Format("{0}:{1}", srcKey, value))
        ->IsNew()
        ->AddMaxChapter()
        ->Send();
}

// `_preDay` is set only by `Init` and `Restore`, so it is a starting mark, not the last day
// handled: each call on a later day grants energy.
void LordItem::OnDayPassed() {
    if (!Effective() || _preDay >= _game->Day()) return;
    const float recharge = 1 + GetAttribute(Field::EnergyRechargeAddRatio);
    // The ratio scales the daily constant but not the flat addition: a ratio of 0.5, a constant of
    // 4 and an addition of 1 give 1.5 * 4 + 1 = 7.
    RestoreEnergy(
        recharge * _game->GetGamePlayConst()->LordDailyEnergy + GetAttribute(Field::DailyEnergyRechargeAddValue),
        DailyEnergySource);
    // Opens a new allowance of steps for `OnConsumeStep`.
    _stepCount = 0;
    // Cooldowns are worked out from the current day, so they shorten with no stored value
    // changing; listeners have to be told.
    _game->DispatchEvent<LordLastCdChangedEvent>(Ref(this));
}

void LordItem::OnConsumeStep() {
    if (!Effective()) return;
    const GamePlayConst& constants = *_game->GetGamePlayConst();
    // The step is counted before the test, so a limit of 3 lets steps 1 to 3 grant energy and
    // refuses the fourth, until `OnDayPassed` resets the count.
    if (++_stepCount > constants.LordMaxEnergyStep) return;
    RestoreEnergy((1 + GetAttribute(Field::EnergyRechargeAddRatio)) * constants.LordConsumeStepEnergy,
                  StepEnergySource);
}

Map<int, Ref<LordItem::SkillGroup>> LordItem::Skills() const {
    Map<int, Ref<SkillGroup>> skills;
    for (const int valueId : _skills) {
        const auto skill = New<SkillGroup>(valueId);
        // If two value ids belong to the same skill, the one earlier in `_skills` wins.
        skills.TryAdd(skill->SkillConfig->Id, skill);
    }
    return skills;
}

Ref<LordItem::SkillGroup> LordItem::GetSkillBySlot(int slot) const {
    return Skills().Values().Find([&](const auto& skill) { return skill->SkillConfig->ActiveSkillSlot == slot; });
}

// `PayForSkill` writes the release day under this key and `GetLastCd` reads it back, so a change
// of the format would lose cooldowns already recorded.
std::string LordItem::GetSkillRecordKey(int skillId) {
    return Format("Com_SKill_{0}", skillId);
}

// Derived from the recorded day of release; a record of 0 or less means no release. With a
// cooldown of 3 and a release on day 5, it gives 3 on day 5, 1 on day 7 and 0 from day 8.
int LordItem::GetLastCd(int skillId) const {
    const Ref<SkillGroup> skill = Effective() ? Skills().GetOrDefault(skillId) : nullptr;
    const int releaseDay = _game->GetGameIntRecord(GetSkillRecordKey(skillId));
    if (!skill || releaseDay <= 0) return 0;
    return Math::Max(0, skill->SkillValueConfig->CoolDown + releaseDay - _game->Day());
}

void LordItem::ReleaseSkill(int skillId) {
    if (!Effective() || !_lord) return;
    const Ref<SkillGroup> skill = Skills().GetOrDefault(skillId);
    if (!skill || !IsActiveSkill(*skill) || GetLastCd(skillId) >= 1) return;
    const int cost = skill->SkillValueConfig->EnergyConsumption;
    if (_energy < cost) return;

    // Nothing is paid here. The cost is captured by value, so the amount taken at the end is the
    // one tested above, and a failed skill costs neither energy nor cooldown.
    _lord->ReleaseSkill(skill->SkillConfig->ActiveSkillSlot, BindWeak(this, [this, skillId, cost](bool success) {
                            if (success) PayForSkill(skillId, cost);
                        }));
}

void LordItem::PayForSkill(int skillId, int cost) {
    SetEnergy(Math::Min(_energy - cost, _maxEnergy));
    // Must come before the events below, so that a listener asking `GetLastCd` already gets the
    // new cooldown.
    _game->SetGameIntRecord(GetSkillRecordKey(skillId), _game->Day());
    _game->DispatchEvent<LordLastCdChangedEvent>(Ref(this));
    _game->DispatchEvent<LordReleasedSkillEvent>(Ref(this), skillId);
    _game->LogLordReleaseSkill(skillId);
    LogEvent::I()
        ->Track("Lord_Skill_Use")
        ->Add("Level_ID", _game->ChapterID())
        ->Add("Lord_ID", _lordConfig->Id)
        ->Add("SKill_ID", skillId)
        ->Add("Lord_Energy", _energy)
        ->Add("Type", _game->Mode())
        ->IsNew()
        ->AddMaxChapter()
        ->Send();
}

}  // namespace App::GamePlay
