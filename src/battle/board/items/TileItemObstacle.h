// An obstacle that merges beside it wear down.
#pragma once

#include "battle/board/items/SpriteTile.h"

class TileElementResConfigTable;

namespace App::GamePlay::Tiles::Module {

class TileItemObstacle : public SpriteTile, public IItemHealth, public ISideMatchedListener {
public:
    /// The goal parameter that counts destroyed obstacles.
    static constexpr int ObstacleId = 6;
    static constexpr int MaxHp = 4;
    static constexpr const char* ParticleResSuffix = "_Particle";

    TileItemObstacle();

    void Init(int hp);
    Ref<GameObject> LoadView(const Ref<TileItem>& item, const Ref<Pool::GameObjectPool>& pool) override;
    /// The id of the picture for the present hit points; empty at none.
    std::string ResTag() const;
    void SetView();
    void PlayVfx();

    int Hp() const override { return _hp; }
    void AddHp(int addValue) override;
    void RemoveHp(int removeValue) override;
    void OnSideMatched(const Ref<TileSlot>& slot) override;

private:
    int _hp = 0;
    /// The item whose view this loaded.
    Weak<TileItem> _owner;
    Ref<TileElementResConfigTable> _elementConfigTable;
    /// The picture ids, one for each hit point.
    List<std::string> _resPathList;
};

}  // namespace App::GamePlay::Tiles::Module
