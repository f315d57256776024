// How one enemy withstands elements and shakes off buffs.
#include "battle/units/EnemyResistanceSet.h"

#include "config/tables/EnemyTables.h"

namespace App::GamePlay {

namespace {

// Adds to what earlier calls left rather than replacing it: 1.2 and then 1.5 for one element leave
// 2.7.
void AddRatios(Map<AttackAttributeType, float>& sums, const Map<int, float>& ratios) {
    for (const auto& [element, ratio] : ratios) sums.GetOrAdd(static_cast<AttackAttributeType>(element)) += ratio;
}

}  // namespace

// Every map is emptied first, since the same set serves each later life of its enemy and would
// otherwise carry over old ratios.
void EnemyResistanceSet::Init(const Ref<EnemyConfig>& config) {
    _attributeResistanceInfos.Clear();
    _buffResistanceInfos.Clear();
    _buffResistanceCurrentDurationRatio.Clear();
    _externalResistance.Clear();
    _externalWeakness.Clear();

    for (const AttackResistanceInfo& info : config->AttributeResitance) {
        // Of two entries for one element the first wins; the second is logged and dropped.
        if (!_attributeResistanceInfos.TryAdd(info.Type, info.ResistanceRatio)) {
            Log::Error("Duplicated enemy attribute resistance config for id {0}", config->Id);
        }
    }
    for (const BuffResistanceInfo& info : config->BuffResistance) {
        if (!_buffResistanceInfos.TryAdd(info.Type, info)) {
            Log::Error("Duplicated enemy buff resistance config for id {0}", config->Id);
        }
        // On a duplicate this keeps the first share as well, so it still matches the entry kept
        // above.
        _buffResistanceCurrentDurationRatio.TryAdd(info.Type, info.DurationRatio);
    }
}

void EnemyResistanceSet::ApplyExtraAttributeRatio(const Map<int, float>& resistanceRatio,
                                                  const Map<int, float>& weaknessRatio) {
    AddRatios(_externalResistance, resistanceRatio);
    AddRatios(_externalWeakness, weaknessRatio);
}

// The sign of the table value picks the multiplier: 0.4 with a resistance multiplier of 1.5 gives
// 0.6, and -0.5 with a weakness multiplier of 2 gives -1. An element without a table entry stays
// at 0 whatever the multipliers are.
float EnemyResistanceSet::GetResistance(AttackAttributeType type) const {
    const float base = _attributeResistanceInfos.GetOrDefault(type);
    return base * (base > 0 ? _externalResistance : _externalWeakness).GetOrDefault(type, 1);
}

int EnemyResistanceSet::AttackResistant(AttackAttributeType type, const Ref<IAttacker>& attacker, int& damage) const {
    float resistance = GetResistance(type);
    if (resistance > 0) {
        // Penetration can cancel a resistance, but never turns it into a weakness.
        const float penetration = attacker ? attacker->AttackPenetrateRatio() : 0;
        // The cap comes before the penetration, so 1.5 against a penetration of 0.3 leaves 0.7,
        // and 100 damage becomes 30.
        resistance = Math::Max(Math::Min(resistance, 1.0f) - penetration, 0.0f);
    }
    if (resistance == 0) return 0;

    damage = Math::RoundToInt(Math::Max(0.0f, 1 - resistance) * static_cast<float>(damage));
    return resistance > 0 ? 1 : -1;
}

void EnemyResistanceSet::BuffResistant(Buff::EnemyBuffType buffType, float& duration) {
    const BuffResistanceInfo* info = _buffResistanceInfos.Find(buffType);
    if (!info) return;

    float& share = _buffResistanceCurrentDurationRatio[buffType];
    duration *= Math::Max(0.0f, 1 - share);
    if (info->DurationRatioMax < info->DurationRatioMin) {
        throw ArgumentError("A buff resistance has its maximum below its minimum");
    }
    // The buff above used the old share; only the next one meets the lower value. With a ratio of
    // 0.5, an attenuation of 0.2 and a minimum of 0, buffs of 4 seconds last 2, 2.8, 3.6 and then
    // 4.
    share = Math::Clamp(share - info->DurationRatioAttenuation, info->DurationRatioMin, info->DurationRatioMax);
}

}  // namespace App::GamePlay
