// The tasks that change a board in the middle of a fight. A hero whose grade or id changes is made anew.
#pragma once

#include "battle/behaviours/ActionSupport.h"

namespace Engine {
class SpriteRenderer;
}

namespace App::GamePlay::Behaviors {

/// For a single hero, fails when it has left the board.
class TREE_CATEGORY("GameCore") AddHeroGrade : public ElementAction {
public:
    SharedHero TargetHero;
    SharedBool UseList;
    SharedHeroList TargetHeros;
    /// The new grade is kept between 1 and the hero's highest.
    SharedInt AddValue;
    /// A control shield may absorb the change.
    SharedBool EffectShield = true;

    TreeStatus OnUpdate() override;

private:
    /// That of the tree's object, not of its unit.
    Ref<GamePlay::Game> ProvidedGame() const { return KeptProviderGame(*this, _gameProvider, _providerLooked); }

    mutable Ref<IGameProvider> _gameProvider;
    mutable bool _providerLooked = false;
};

/// Turns the hero on a cell into another of the line-up, unless a control shield absorbs it.
class ChangeHero : public ElementAction {
public:
    SharedVector2Int TargetIndex;

    TreeStatus OnUpdate() override;
};

/// Adds `OffSetGrade` to the grade of the hero on a cell. Fails when there is none.
class ChangeHeroGrade : public ElementAction {
public:
    SharedVector2Int TargetIndex;
    /// Receives the new grade. What it held tells only whether the change counts as harmful.
    SharedInt HeroGrade;
    /// A negative offset counts as harmful too.
    SharedBool UseOffSetGrade;
    SharedInt OffSetGrade;
    /// A control shield may absorb a harmful change.
    SharedBool EffectShield = true;

    TreeStatus OnUpdate() override;
};

/// Fails when nothing is removed, except when a shield saves the hero at `TargetIndex`.
class TREE_CATEGORY("GameCore") RemoveHero : public ProvidedGameAction {
public:
    /// Goes before `TargetIndex`.
    SharedHero TargetHero;
    SharedVector2Int TargetIndex;
    /// A control shield may absorb the removal. Without it, other items are removed too.
    SharedBool EffectShield = true;

    TreeStatus OnUpdate() override;
};

/// The first sprite renderer of a net shows the hero that it has caught.
class NetTask : public ElementAction {
public:
    void OnAwake() override;

protected:
    Ref<SpriteRenderer> _heroRenderer;
};

class InitNet : public NetTask {
public:
    TreeStatus OnUpdate() override;
};

/// Takes the hero on a cell off the board. It spares an invincible one, and only breaks a shield of hit points.
class CloseNet : public NetTask {
public:
    SharedVector2Int TargetIndex;

    TreeStatus OnUpdate() override;
};

class SwapBoardItemLocation : public ElementAction {
public:
    SharedVector2Int First;
    SharedVector2Int Second;
    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;

    TreeStatus OnUpdate() override;
};

/// Fails unless these are two heroes on the board.
class TREE_CATEGORY("GameCore") SwapHeroLocation : public ProvidedGameAction {
public:
    SharedHero HeroStart;
    SharedHero HeroEnd;

    TreeStatus OnUpdate() override;
};

/// Swaps the first hero with the second, a moment later the third with the fourth, and so on; it does not wait.
/// An odd last hero is dropped from the list. Fails for fewer than two.
class TREE_CATEGORY("GameCore") SwapHerosLocation : public ProvidedGameAction {
public:
    SharedHeroList Heros;

    TreeStatus OnUpdate() override;
};

/// Picks up to `Count` pairs of neighbouring cells that do not overlap. Fails when it finds none.
class TREE_CATEGORY("GameCore/Operation") Board1X2GridSelector : public ElementAction {
public:
    enum class Direction { Horizontal, Vertical };

    SharedInt Count;
    Direction Dir = Direction::Horizontal;
    /// 0 chooses the own battle, as `Self` does.
    Behaviors::GameFlag GameFlag{};
    /// The cell with the lower index of each pair, and its position.
    SharedVector2IntList SelectedPairs;
    SharedVector2List SelectedPosList;

    TreeStatus OnUpdate() override;

private:
    List<Vector2Int> SelectPairs(const Board& board, Vector2Int toNeighbour) const;
};

}  // namespace App::GamePlay::Behaviors
