// Holds a skill that scripts grant once the player's steps are used up.
#pragma once

#include "foundation/Prelude.h"

class SkillValueConfig;

namespace App::GamePlay {
class Game;
}

namespace App::GamePlay::Tiles {

class IPostStepFinishAsyncOperation {
public:
    virtual ~IPostStepFinishAsyncOperation() = default;
    virtual Callback<Task<>(CancellationToken)> GetPostStepFinishAsyncOperation() = 0;
};

class StepFinishAddSkill : public Engine::Component, public IPostStepFinishAsyncOperation {
public:
    using Skill = std::pair<Ref<SkillValueConfig>, float>;

    /// The skill is kept, and granted by every run of the operation.
    void AddStepFinishSkill(const Ref<Game>& game, Skill skill);
    Callback<Task<>(CancellationToken)> GetPostStepFinishAsyncOperation() override;

private:
    Task<> AddSkillAsync(CancellationToken cancellationToken);

    Ref<Game> _game;
    std::optional<Skill> _targetSkill;
};

}  // namespace App::GamePlay::Tiles
