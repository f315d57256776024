// Releases the skills of the rival's lord on the timed plan of its row.
#include "battle/units/lord/LordAI.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/Game.h"
#include "battle/units/lord/LordItem.h"
#include "config/tables/LordTables.h"

namespace App::GamePlay {

std::optional<LordAI::SkillData> LordAI::SkillData::Parse(const std::string& text) {
    const List<std::string> parts = Strings::Split(text, ':');
    if (parts.Count() != 3) return std::nullopt;
    return SkillData{static_cast<LordSkillEffectPhase>(ParseInt(parts[0])), ParseFloat(parts[1]), ParseInt(parts[2])};
}

void LordAI::Init(const Ref<LordItem>& owner) {
    _owner = owner;
    _game = owner->Game();
    _tempStamp = 0;

    List<SkillData> plan;
    for (const std::string& cell : owner->LordConfig()->AiQueue) {
        if (const auto entry = SkillData::Parse(cell)) plan.Add(*entry);
    }
    plan.SortBy([](const SkillData& entry) { return entry.Delay; });

    const auto during = [&](LordSkillEffectPhase phase) {
        return plan.Where([&](const SkillData& entry) { return HasFlag(entry.EffectiveType, phase); });
    };
    _fightList = during(LordSkillEffectPhase::Fighting);
    _mergeList = during(LordSkillEffectPhase::Merge);
}

void LordAI::BeginPhase(const List<SkillData>& plan) {
    _tempStamp = 0;
    _targetQueue.AddRange(plan);
}

void LordAI::Update() {
    // Mends a plan that was never set up, or whose battle has ended, failing at every frame.
    if (!_game || _game->Pause()) return;
    _tempStamp += Time::DeltaTime();
    if (!_targetQueue.IsEmpty() && _targetQueue.First().Delay <= _tempStamp) {
        _owner->ReleaseSkill(_targetQueue.TakeFirst().SkillId);
    }
}

}  // namespace App::GamePlay
