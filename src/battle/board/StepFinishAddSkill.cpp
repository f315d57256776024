// Holds a skill that scripts grant once the player's steps are used up.
#include "battle/board/StepFinishAddSkill.h"

#include "battle/Game.h"
#include "battle/skills/SkillSet.h"

namespace App::GamePlay::Tiles {

void StepFinishAddSkill::AddStepFinishSkill(const Ref<Game>& game, Skill skill) {
    _game = game;
    _targetSkill = std::move(skill);
}

Callback<Task<>(CancellationToken)> StepFinishAddSkill::GetPostStepFinishAsyncOperation() {
    return Bind(this, &StepFinishAddSkill::AddSkillAsync);
}

Task<> StepFinishAddSkill::AddSkillAsync(CancellationToken cancellationToken) {
    if (!_targetSkill) return {};
    return _game->SkillSet()->AddSkill(_targetSkill->first, _targetSkill->second, cancellationToken);
}

}  // namespace App::GamePlay::Tiles
