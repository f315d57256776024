// Releases the skills of the rival's lord on the timed plan of its row.
#pragma once

#include <optional>

#include "battle/units/lord/LordBehaviors.h"

namespace App::GamePlay {

class LordItem;

/// The first merge phase has no plan. What a phase leaves undone goes first in the next; a refused skill is dropped.
class LordAI : public Engine::Component, public AI::ILordAI {
public:
    struct SkillData {
        /// "phase:delay:skill id"; absent for any other number of parts.
        static std::optional<SkillData> Parse(const std::string& text);

        LordSkillEffectPhase EffectiveType = LordSkillEffectPhase::Fighting;
        /// Seconds into the phase.
        float Delay = 0;
        int SkillId = 0;
    };

    void Init(const Ref<LordItem>& owner);
    Ref<LordItem> Owner() const { return _owner.Lock(); }
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }

    void StartFight(const Ref<Lord>& lord) override { BeginPhase(_fightList); }
    void EndFight() override { BeginPhase(_mergeList); }
    void StartMerge(const Ref<Lord>& lord) override {}
    void EndMerge() override {}

protected:
    void Update() override;

private:
    void BeginPhase(const List<SkillData>& plan);

    Weak<LordItem> _owner;
    Weak<GamePlay::Game> _game;
    List<SkillData> _fightList;
    List<SkillData> _mergeList;
    /// Seconds since the phase began.
    float _tempStamp = 0;
    List<SkillData> _targetQueue;
};

}  // namespace App::GamePlay
