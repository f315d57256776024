// Terrains that change what a cell accepts.
#pragma once

#include "battle/board/terrain/TileTerrain.h"

class TileElementResConfigTable;

namespace Engine {
class SpriteRenderer;
}

namespace App::GamePlay::Tiles::Module {

class TerrainWithElementNoDragging : public TileTerrain, public ISlotInteractableModifier {
public:
    TerrainWithElementNoDragging(int id, const Ref<TileSlot>& slot) : TileTerrain(id, slot) {}

    bool SlotMovable() const override { return false; }
};

class TerrainWithElementNoFill : public TileTerrain, public ISlotCanFillModifier, public ISlotInteractableModifier {
public:
    TerrainWithElementNoFill(int id, const Ref<TileSlot>& slot) : TileTerrain(id, slot) {}

    bool CanFill() const override { return false; }
    bool SlotMovable() const override { return false; }
};

/// Blocks its cell until matches beside it have worn it down; it then stays, unseen. Parameter: hit points.
class BreakableTerrain : public TileTerrain,
                         public ISlotCanFillModifier,
                         public ISlotInteractableModifier,
                         public IItemHealth,
                         public ISideMatchedListener,
                         public IBeforeFightStartListener,
                         public ITileItemMergeBlockModifier {
public:
    /// One picture for each.
    static constexpr int MaxHp = 6;
    static constexpr const char* ParticleResSuffix = "_Particle";

    void Init(bool isRestore) override;

    bool Active() const { return _hp > 0; }
    bool CanFill() const override { return !Active(); }
    bool SlotMovable() const override { return !Active(); }
    bool MergeBlocked() const override { return Active(); }

    int Hp() const override { return _hp; }
    void SetHp(int value);
    /// Only for one that stands with at most four.
    void AddHp(int addValue) override;
    void RemoveHp(int removeValue) override;
    void OnSideMatched(const Ref<TileSlot>& slot) override;
    void OnBeforeFightStart() override { StoreHp(_hp); }

protected:
    /// The pictures are the resources `resPrefix` + hit points.
    BreakableTerrain(int id, const Ref<TileSlot>& slot, const std::string& resPrefix);

    virtual bool LoadHp(int& hp) const = 0;
    virtual void StoreHp(int hp) = 0;

private:
    Ref<AssetRef> Resource(const std::string& suffix) const;
    void RefreshView();
    void PlayBreakEffect();

    int _hp = 0;
    /// The picture ids `resPrefix` 1 to 6, one for each hit point.
    List<std::string> _resPathList;
    Ref<TileElementResConfigTable> _elementConfigTable;
    Ref<Engine::SpriteRenderer> _spriteRenderer;
    Weak<TileSlot> _tileSlot;
};

class TerrainWithObstacle : public BreakableTerrain {
public:
    TerrainWithObstacle(int id, const Ref<TileSlot>& slot) : BreakableTerrain(id, slot, "Obstacle") {}

protected:
    bool LoadHp(int& hp) const override;
    void StoreHp(int hp) override;
};

/// Lets an item in, and then holds it: a caged hero neither moves, merges nor fights.
class TerrainWithRopeCage : public BreakableTerrain, public IHeroCreateListener, public IPersistentEffectTerrain {
public:
    TerrainWithRopeCage(int id, const Ref<TileSlot>& slot) : BreakableTerrain(id, slot, "Cirrus") {}

    bool CanFill() const override { return !Active() || Slot()->Vacant(); }
    void OnHeroCreated(const Ref<GamePlay::Hero>& hero) override;
    void CancelEffectInFighting() override;
    void ResumeEffectInFighting() override;

protected:
    bool LoadHp(int& hp) const override;
    void StoreHp(int hp) override;
};

}  // namespace App::GamePlay::Tiles::Module
