// A chest. Opens once the board is quiet, offers a choice of skills, and leaves.
#pragma once

#include "battle/board/TileCapabilities.h"
#include "battle/board/TileItem.h"

namespace Engine {
class SkeletonAnimation;
}

namespace App::GamePlay::Tiles::Module {

class TileItemBox : public Component, public ITileView, public IPostMergeAsync {
public:
    static constexpr int DemonChestGrade = 101;
    /// As an id: the skill box is drawn when the chest opens.
    static constexpr int DrawnOnOpening = -1;

    void Init(int grade, int id);
    int Grade() const { return _grade; }
    bool Opened() const { return _opened; }
    Ref<GameObject> LoadView(const Ref<TileItem>& item, const Ref<Pool::GameObjectPool>& pool) override;
    /// Draws one of the chapter's skill boxes for this grade.
    int GetSkillBox(const Ref<GamePlay::Game>& game) const;
    Task<> ExecutePostMergeAsync(Ref<GamePlay::Game> game, CancellationToken cancellationToken) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> _gameObject;
    Ref<SkeletonAnimation> _animation;
    int _grade = 0;
    int _id = DrawnOnOpening;
    bool _opened = false;
};

}  // namespace App::GamePlay::Tiles::Module
