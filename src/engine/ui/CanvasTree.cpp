/*
 * Walks the objects below a canvas, once to draw them and once to find the one under a point.
 * Drawing goes parent first and then children in order, carrying tint, clip and stencil in the
 * draw list's state; hit testing goes the other way, so the first hit is what was drawn last. Both
 * gather an object's components into `Parts` and stop at nested canvases that are disabled or sort
 * by themselves. Such a sorting canvas is walked by its own call, which first collects the fading
 * and pointer settings of the objects above it.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/ui/Graphic.h"

namespace Engine::CanvasTree {

namespace {

constexpr int StencilBits = 8;
/// Meshes may reach beyond their rectangles, so only those this far outside a clip, in its sizes, are left out.
constexpr float CullMargin = 0.25f;

/// The components of one object that the walks care for. All but the canvas and the tester are enabled.
struct Parts {
    Canvas* OwnCanvas = nullptr;
    // Kept even when disabled, since a disabled tester still replaces the one above it and so
    // switches off its subtree.
    HitTester* Tester = nullptr;
    CanvasGroup* Group = nullptr;
    Mask* StencilMask = nullptr;
    RectMask* Clip = nullptr;
    Graphic* Widget = nullptr;
    /// Such as particles between two widgets.
    Renderer* Guest = nullptr;

    explicit Parts(const Transform& transform) {
        const List<Ref<Component>>& components = transform.GetGameObject()->Components();
        for (int i = 1; i < components.Count(); ++i) Sort(components[i].Get());
    }

    // A disabled canvas counts too, so its widgets disappear with it and do not fall to the canvas
    // above.
    bool LeavesParentCanvas() const { return OwnCanvas && (OwnCanvas->OverrideSorting() || !OwnCanvas->Enabled()); }
    // The mask's shape is the object's graphic, so without an enabled one there is nothing to cut
    // with.
    bool HasStencilMask() const { return StencilMask && Widget; }

private:
    template <class T>
    static bool Take(T*& slot, Component* component) {
        T* found = dynamic_cast<T*>(component);
        if (found && !slot) slot = found;
        return found != nullptr;
    }

    void Sort(Component* component) {
        // The canvas has to be tried before `Guest`: it is a `Renderer` itself and would otherwise
        // be taken for a guest of its own object.
        if (Take(OwnCanvas, component) || Take(Tester, component) || !component->Enabled()) return;
        if (Take(Group, component) || Take(StencilMask, component) || Take(Clip, component)) return;
        if (!Take(Widget, component)) Take(Guest, component);
    }
};

/// What a canvas that sorts by itself still takes from the objects above it.
struct Inherited {
    float Alpha = 1;
    bool BlocksRaycasts = true;
    const HitTester* Tester = nullptr;

    // Begins at the parent, because the walk applies the canvas's own group and tester itself. The
    // nearest tester wins, while alphas multiply: two groups at 0.5 leave 0.25. Masks are not
    // collected, as they do not reach such a canvas.
    explicit Inherited(const Canvas& canvas) {
        for (Ref<Transform> above = canvas.GetTransform()->Parent(); above; above = above->Parent()) {
            const Parts parts(*above);
            if (!Tester) Tester = parts.Tester;
            if (!parts.Group) continue;
            Alpha *= parts.Group->Alpha();
            BlocksRaycasts = BlocksRaycasts && parts.Group->BlocksRaycasts();
        }
    }
};

// A scale of zero in x or y flattens the object to nothing, and its points could not be brought
// back into local space. The object's own active flag is enough, because the walks never go below
// a hidden child.
bool IsShown(const Transform& transform) {
    const Vector3 scale = transform.LocalScale();
    return transform.GetGameObject()->ActiveSelf() && scale.x != 0 && scale.y != 0;
}

// `BitsBelow(3)` is 7, binary 111: one bit for each mask at depths 0, 1 and 2.
int BitsBelow(int depth) {
    return (1 << depth) - 1;
}

/// Passes where each of the first `depth` masks has set its bit.
StencilState InsideMasks(int depth) {
    if (depth == 0) return {};
    return {
        .Reference = BitsBelow(depth), .Compare = StencilCompare::Equal, .ReadMask = BitsBelow(depth), .WriteMask = 0};
}

class Painter {
public:
    explicit Painter(DrawList& list) : _list(list) {}

    // Puts back the state it found, so a group's alpha reaches its own subtree and not the
    // siblings after it. At zero alpha the whole subtree is skipped, masks included.
    void Paint(Transform& node, const Parts& parts, int depth) {
        const DrawState outer = _list.State;
        if (parts.Group) _list.State.Tint.a *= parts.Group->Alpha();
        if (_list.State.Tint.a > 0) PaintVisible(node, parts, depth);
        _list.State = outer;
    }

private:
    void PaintVisible(Transform& node, const Parts& parts, int depth) {
        // Each nested mask takes one stencil bit. At depth 8 none is left, so a further mask cuts
        // nothing and its graphic is drawn like any other.
        const bool masks = parts.HasStencilMask() && depth < StencilBits;
        if (parts.Widget && (!masks || parts.StencilMask->ShowMaskGraphic)) PaintWidget(*parts.Widget, depth);
        if (parts.Guest && !parts.Guest->SortsAlone()) PaintGuest(*parts.Guest);
        // Such a guest draws the children itself. Leaving before the mask bit is written means
        // that none stays set.
        if (parts.Guest && parts.Guest->DrawsDescendants()) return;

        if (masks) WriteMaskBit(*parts.Widget, depth, StencilOperation::Replace);
        const DrawState around = _list.State;
        if (masks) _list.State.Stencil = InsideMasks(depth + 1);
        if (parts.Clip && node.AsRect()) ClipTo(*node.AsRect());
        for (const Ref<Transform>& child : node.Children()) {
            if (!IsShown(*child)) continue;
            const Parts childParts(*child);
            if (!childParts.LeavesParentCanvas()) Paint(*child, childParts, masks ? depth + 1 : depth);
        }
        _list.State = around;
        // Clears the bit again, so that a sibling mask at the same depth does not let its children
        // show through this one's shape.
        if (masks) WriteMaskBit(*parts.Widget, depth, StencilOperation::Zero);
    }

    void PaintWidget(Graphic& widget, int depth) {
        // Only this graphic is skipped; its children are still painted, unlike below a group with
        // zero alpha.
        if (widget.Alpha() <= 0) return;
        if (widget.Maskable()) {
            if (!IsFarOutsideClip(widget)) widget.Render(_list, depth);
            return;
        }
        // A graphic that is not maskable escapes both clip and stencil but keeps the tint, so
        // groups still fade it.
        const DrawState masked = std::exchange(_list.State, {.Tint = _list.State.Tint});
        widget.Render(_list, 0);
        _list.State = masked;
    }

    void PaintGuest(Renderer& guest) {
        const DrawState before = _list.State;
        guest.Submit(_list);
        _list.State = before;
    }

    // Changes one bit, and only where all outer masks let it through. At depth 2 the test reads
    // bits 011, while the reference 111 and write mask 100 touch only the third bit. The clip
    // stays in force for both calls, so clearing covers the same pixels as setting did.
    void WriteMaskBit(Graphic& shape, int depth, StencilOperation operation) {
        StencilState stencil = InsideMasks(depth);
        stencil.Reference = BitsBelow(depth + 1);
        stencil.Operation = operation;
        stencil.WriteMask = 1 << depth;
        stencil.WritesColor = false;
        const DrawState before = std::exchange(_list.State, {.Clip = _list.State.Clip, .Stencil = stencil});
        shape.Render(_list, depth);
        _list.State = before;
    }

    void ClipTo(RectTransform& rect) {
        const Rect bounds = RectUtility::BoundsIn(&rect);
        // Nested clips can only narrow each other.
        _list.State.Clip = _list.State.Clip ? _list.State.Clip->Intersection(bounds) : bounds;
    }

    bool IsFarOutsideClip(const Graphic& widget) const {
        if (!_list.State.Clip) return false;
        const Rect clip = *_list.State.Clip;
        // A clip 400 wide keeps graphics up to 100 beyond either side.
        const Vector2 margin = clip.Size() * CullMargin;
        return !Rect::MinMax(clip.Min() - margin, clip.Max() + margin)
                    .Overlaps(RectUtility::BoundsIn(widget.GetRectTransform()));
    }

    DrawList& _list;
};

// `padding` moves the left, bottom, right and top edges inwards, and negative values move them
// outwards. The point is tested in local space, so rotation and scale are allowed for.
bool Covers(Transform& node, Vector3 worldPoint, Vector4 padding = {}) {
    if (!node.AsRect()) return false;
    const Rect rect = node.AsRect()->GetRect();
    return Rect::MinMax(rect.Min() + Vector2{padding.x, padding.y}, rect.Max() - Vector2{padding.z, padding.w})
        .Contains(node.InverseTransformPoint(worldPoint));
}

Ref<GameObject> FindHit(Transform& node, const Parts& parts, Vector3 point, const HitTester* tester, bool maskedOut) {
    // A group that lets the pointer through does so for its whole subtree.
    if (parts.Group && !parts.Group->BlocksRaycasts()) return nullptr;
    if (parts.Tester) tester = parts.Tester;

    // Being outside a mask does not end the search, because graphics below that are not maskable
    // can still be hit. The mask's own graphic is judged by the masks above it alone.
    const bool childrenMaskedOut = maskedOut || ((parts.Clip || parts.HasStencilMask()) && !Covers(node, point));
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Transform& child = *node.Children()[i];
        if (!IsShown(child)) continue;
        const Parts childParts(child);
        if (childParts.LeavesParentCanvas()) continue;
        if (Ref<GameObject> hit = FindHit(child, childParts, point, tester, childrenMaskedOut)) return hit;
    }

    const Graphic* widget = parts.Widget;
    if (!tester || !tester->Enabled() || !widget || !widget->RaycastTarget()) return nullptr;
    if (maskedOut && widget->Maskable()) return nullptr;
    return Covers(node, point, widget->RaycastPadding()) ? node.GetGameObject() : nullptr;
}

}  // namespace

void Draw(const Canvas& canvas, DrawList& list) {
    Transform& top = *canvas.GetTransform();
    const DrawState before = list.State;
    // The parents' fading is applied here, since this walk starts at the canvas and never passes
    // their groups.
    list.State.Tint.a *= Inherited(canvas).Alpha;
    Painter(list).Paint(top, Parts(top), 0);
    list.State = before;
}

Ref<GameObject> HitTest(const Canvas& canvas, Vector3 worldPoint) {
    Transform& top = *canvas.GetTransform();
    const Inherited inherited(canvas);
    // The world scale is needed, as a flattened object above the canvas hides it just as well.
    const Vector3 scale = top.WorldScale();
    if (!inherited.BlocksRaycasts || scale.x == 0 || scale.y == 0) return nullptr;
    return FindHit(top, Parts(top), worldPoint, inherited.Tester, false);
}

int StencilDepth(const Transform& transform) {
    if (Parts(transform).LeavesParentCanvas()) return 0;
    int depth = 0;
    for (Ref<Transform> above = transform.Parent(); above; above = above->Parent()) {
        const Parts parts(*above);
        // Counted before the break: a mask on the canvas that ends the walk cuts its own children,
        // though nothing above it does. A mask on `transform` itself does not count, matching the
        // depth at which `Painter` renders it.
        if (parts.HasStencilMask()) ++depth;
        if (parts.LeavesParentCanvas()) break;
    }
    return Math::Min(depth, StencilBits);
}

}  // namespace Engine::CanvasTree
