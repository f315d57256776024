// The base of everything that is drawn, and the order in which it is.
#pragma once

#include <span>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine {

/// From back to front: "Background", "Board", "Default", "Unit", "Effect", "Damage", "UI".
class SortingLayer {
public:
    /// 0 for "Default" and for an unknown name; lower is further back.
    static int ValueOf(const std::string& name);
};

/// Each camera draws the enabled renderers that it sees by sorting layer, then order, then from far to near, then from
/// the top of the world down. The overlay comes after all cameras, in screen pixels from the lower left.
/// A subclass that overrides `OnEnable` or `OnDisable` calls the base.
class Renderer : public Component {
public:
    ~Renderer() override;

    /// Called only for frames that are drawn, so build meshes lazily and change no game state here.
    virtual void Submit(DrawList& list) = 0;

    /// `camera` is null for the overlay. By default, the cameras whose culling mask has the object's layer.
    virtual bool IsDrawnBy(const Camera* camera) const;

    /// True for a canvas or sorting group, which itself submits the renderers below it; cameras then leave those out,
    /// unless they say `SortsAlone`.
    virtual bool DrawsDescendants() const { return false; }
    virtual bool SortsAlone() const { return false; }

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// This renderer's own copy of its material, made on first use.
    Ref<Material> GetMaterial();
    /// May be empty, and may be used by other renderers too.
    const Ref<Material>& SharedMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material);

    /// The enabled renderers, in no order.
    static std::span<Renderer* const> All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    Ref<Material> _material;
    Weak<Material> _ownMaterial;
    int _listSlot = -1;
};

/// Sorts the renderers below it among themselves and draws them as one, so that units do not interleave.
class SortingGroup : public Renderer {
public:
    void Submit(DrawList& list) override;
    bool DrawsDescendants() const override { return true; }
};

}  // namespace Engine
