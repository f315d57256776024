/*
 * Detects which layouts are out of date, then sizes and places their rectangles. Enabled
 * controllers register in a list, and `RebuildPending` compares the numbers each depends on with
 * those recorded after its last rebuild. A difference starts a rebuild at the topmost rectangle of
 * the chain of groups above it. The rebuild goes down the tree once for widths and once for
 * heights, because a height may depend on a width, and then records the inputs anew. Fitters and
 * groups learn what an object asks for through `Measure`, which weighs the sources on it.
 */
#include "engine/ui/Layout.h"

#include "engine/host/Guard.h"

namespace Engine {

namespace {

int layoutRebuilds = 0;

/// Never freed, because objects may be released after `main`.
List<LayoutController*>& EnabledControllers() {
    static auto& controllers = *new List<LayoutController*>;
    return controllers;
}

/// Calls `visit` with each enabled component of the object that is a `T`.
template <class T, class Visit>
void ForEachEnabled(const Transform& transform, Visit visit) {
    const List<Ref<Component>>& components = transform.GetGameObject()->Components();
    // Starts at the second component. The `Ref` keeps each one alive during `visit`, even if the
    // object drops it meanwhile.
    for (int i = 1; i < components.Count(); ++i) {
        const Ref<Component> component = components[i];
        T* found = component->Enabled() ? dynamic_cast<T*>(component.Get()) : nullptr;
        if (found) visit(*found);
    }
}

template <class Visit>
void ForEachActiveChild(const Transform& transform, Visit visit) {
    // Tests the child's own active flag, so children count even when an object above them is
    // inactive.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Ref<RectTransform> child = transform.Children()[i]->AsRect();
        if (child && child->GetGameObject()->ActiveSelf()) visit(child);
    }
}

/// The parent, when a group on it places its children.
Ref<RectTransform> PlacingParent(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    bool hasGroup = false;
    if (parent) ForEachEnabled<LayoutGroup>(*parent, [&](LayoutGroup&) { hasGroup = true; });
    return hasGroup ? parent->AsRect() : nullptr;
}

void FitToContent(const RectTransform& rect, int axis) {
    ForEachEnabled<ContentSizeFitter>(rect, [&](ContentSizeFitter& fitter) { fitter.ApplyLayout(axis); });
}

/// The greatest opinion among those of the highest priority.
class Opinion {
public:
    // After 10 and 30 at priority 0 the value is 30; a 20 at priority 1 then replaces it. A
    // negative value is dropped before its priority counts, so a `LayoutElement` that sets just a
    // minimum leaves the preferred size to the other sources.
    void Hear(float value, int priority) {
        if (value < 0 || priority < _priority) return;
        _value = priority > _priority ? value : Math::Max(_value, value);
        _priority = priority;
    }
    float Value() const { return _value; }

private:
    float _value = 0;
    int _priority = Math::IntMin;
};

template <class... Values>
void Append(std::vector<double>& inputs, Values... values) {
    (inputs.push_back(static_cast<double>(values)), ...);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& root) {
    ++layoutRebuilds;
    // Also marks a group on the parent, which this rebuild does not settle. After a direct call on
    // a nested rectangle, that group is therefore laid out by the next `RebuildPending`.
    MarkLayoutForRebuild(root);
    Apply(root, 0);
    Apply(root, 1);
    // Comes after both passes, so that the sizes set by the rebuild itself do not count as new
    // changes.
    Settle(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    // An empty record differs from any list of inputs here, since each `ListInputs` appends at
    // least one number.
    const auto unsettle = [](LayoutController& controller) { controller._settledInputs.clear(); };
    ForEachEnabled<LayoutController>(*rect, unsettle);
    if (const Ref<Transform> parent = rect->Parent()) ForEachEnabled<LayoutGroup>(*parent, unsettle);
}

void LayoutRebuilder::RebuildPending() {
    // Size handlers run inside a rebuild, and may ask for another.
    static bool rebuilding = false;
    if (std::exchange(rebuilding, true)) return;
    // The count is read on each turn, because a rebuild may enable or disable controllers.
    for (int i = 0; i < EnabledControllers().Count(); ++i) {
        const Ref<LayoutController> controller = EnabledControllers()[i];
        if (!controller->IsStale()) continue;
        // A change in a nested group can alter what it asks of the groups above, so the climb goes
        // on until a parent has no enabled group. The rebuild settles the controllers below that
        // root too, which spares them a rebuild of their own later in this loop.
        Ref<RectTransform> root = controller->GetRectTransform();
        while (const Ref<RectTransform> parent = PlacingParent(*root)) root = parent;
        Guard([&] { ForceRebuildLayoutImmediate(root); });
    }
    rebuilding = false;
}

LayoutSize LayoutRebuilder::Measure(const Ref<RectTransform>& rect, int axis) {
    Opinion min, preferred, flexible;
    ForEachEnabled<ILayoutSource>(*rect, [&](ILayoutSource& source) {
        const LayoutSize size = source.MeasureLayout(axis);
        min.Hear(size.Min, source.LayoutPriority());
        preferred.Hear(size.Preferred, source.LayoutPriority());
        flexible.Hear(size.Flexible, source.LayoutPriority());
    });
    // The preferred size is raised to the minimum: 50 and 30 give 50 and 50.
    return {min.Value(), Math::Max(min.Value(), preferred.Value()), flexible.Value()};
}

int LayoutRebuilder::RebuildCount() {
    return layoutRebuilds;
}

void LayoutRebuilder::Apply(const Ref<RectTransform>& rect, int axis) {
    // Fitters go first, whatever the order of the components, because a group on the same object
    // divides the size that the fitter sets.
    FitToContent(*rect, axis);
    ForEachEnabled<LayoutController>(*rect, [&](LayoutController& controller) {
        if (!Is<ContentSizeFitter>(&controller)) controller.ApplyLayout(axis);
    });
    // Children follow their parent, whose group may just have set the size that their own groups
    // divide.
    ForEachActiveChild(*rect, [&](const Ref<RectTransform>& child) { Apply(child, axis); });
}

void LayoutRebuilder::Settle(const Ref<RectTransform>& rect) {
    ForEachEnabled<LayoutController>(*rect, [](LayoutController& controller) {
        controller._settledInputs.clear();
        controller.ListInputs(controller._settledInputs);
    });
    ForEachActiveChild(*rect, Settle);
}

void LayoutController::OnEnable() {
    // A controller enabled again still holds its old record, which could match and hide the need
    // for a rebuild.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    EnabledControllers().Add(this);
}

void LayoutController::OnDisable() {
    // `Remove` tells whether the controller was registered, so a repeated call marks nothing.
    if (EnabledControllers().Remove(this)) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutController::ListInputs(std::vector<double>& inputs) const {
    // The own size is an input, so a rectangle resized from outside is laid out again.
    const Vector2 size = GetRectTransform()->Size();
    Append(inputs, size.x, size.y);
}

bool LayoutController::IsStale() const {
    // Shared by all controllers to avoid an allocation for each check, so `ListInputs` must not
    // lead back here.
    static std::vector<double> inputs;
    inputs.clear();
    ListInputs(inputs);
    return inputs != _settledInputs;
}

LayoutSize LayoutElement::MeasureLayout(int axis) {
    return axis == 0 ? LayoutSize{MinWidth, PreferredWidth, FlexibleWidth}
                     : LayoutSize{MinHeight, PreferredHeight, FlexibleHeight};
}

// Leaves out the element's own size, as its requests do not depend on it. A changed setting makes
// the element stale, and the climb in `RebuildPending` reaches the group that measures it.
void LayoutElement::ListInputs(std::vector<double>& inputs) const {
    Append(inputs, IgnoreLayout, MinWidth, MinHeight, PreferredWidth, PreferredHeight, FlexibleWidth, FlexibleHeight);
}

void ContentSizeFitter::ApplyLayout(int axis) {
    const FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
    if (mode == FitMode::Unconstrained) return;
    const Ref<RectTransform> rect = GetRectTransform();
    // For the height this measures at the width already set by the first pass.
    const LayoutSize size = LayoutRebuilder::Measure(rect, axis);
    rect->SetSizeAlong(static_cast<RectTransform::Axis>(axis), mode == FitMode::MinSize ? size.Min : size.Preferred);
}

void ContentSizeFitter::ListInputs(std::vector<double>& inputs) const {
    LayoutController::ListInputs(inputs);
    Append(inputs, HorizontalFit, VerticalFit);
}

List<Ref<RectTransform>> LayoutGroup::LaidOutChildren() const {
    List<Ref<RectTransform>> children;
    ForEachActiveChild(*GetTransform(), [&](const Ref<RectTransform>& child) {
        bool ignored = false;
        ForEachEnabled<LayoutElement>(*child, [&](const LayoutElement& element) { ignored = element.IgnoreLayout; });
        if (!ignored) children.Add(child);
    });
    return children;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    constexpr int PerRow = 3;
    const int value = static_cast<int>(Alignment);
    // The alignments form three rows of three: `MiddleRight` is 5, which gives 2 / 2 = 1 across
    // and 1 / 2 = 0.5 down.
    return static_cast<float>(axis == 0 ? value % PerRow : value / PerRow) / 2;
}

float LayoutGroup::InnerLength(int axis) const {
    return GetRectTransform()->Size()[axis] - static_cast<float>(Padding.Along(axis));
}

void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) {
    // Read before the anchors change, so that the other axis keeps its size.
    Vector2 newSize = child.Size();
    newSize[axis] = size;
    Vector2 anchored = child.AnchoredPosition();
    // The anchored position is that of the pivot, and y grows upwards from the top edge. With
    // position 10, size 40 and a pivot of 0.5, x becomes 30 and y becomes -30.
    anchored[axis] = axis == 0 ? position + size * child.Pivot().x : -position - size * (1 - child.Pivot().y);
    child.SetAnchorMin(Vector2::Up);
    child.SetAnchorMax(Vector2::Up);
    child.SetSizeDelta(newSize);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::ListInputs(std::vector<double>& inputs) const {
    LayoutController::ListInputs(inputs);
    Append(inputs, Padding.Left, Padding.Right, Padding.Top, Padding.Bottom, Alignment);
    ForEachActiveChild(*GetTransform(), [&](const Ref<RectTransform>& child) {
        // The id reveals children that were added, removed or reordered, even when all have the
        // same size.
        Append(inputs, child->InstanceId(), child->Size().x, child->Size().y, child->Pivot().x, child->Pivot().y);
    });
}

LayoutSize LinearLayoutGroup::MeasureLayout(int axis) {
    const List<Ref<RectTransform>> children = LaidOutChildren();
    const bool along = axis == _mainAxis;
    // Lengths add up along the main axis, and the largest counts across it. In a row, children
    // preferring 100 and 60 with spacing 10 and padding 5 on both sides ask for a width of 180.
    const auto gather = [along](float& total, float value) { total = along ? total + value : Math::Max(total, value); };
    // Starts from zeros, as the default of -1 would spoil the sums.
    LayoutSize total{0, 0, 0};
    for (const Ref<RectTransform>& child : children) {
        const LayoutSize size = MeasureChild(child, axis);
        gather(total.Min, size.Min);
        gather(total.Preferred, size.Preferred);
        gather(total.Flexible, size.Flexible);
    }
    const int gaps = along ? Math::Max(children.Count() - 1, 0) : 0;
    const float fixed = static_cast<float>(Padding.Along(axis)) + Spacing * static_cast<float>(gaps);
    return {total.Min + fixed, total.Preferred + fixed, total.Flexible};
}

void LinearLayoutGroup::ApplyLayout(int axis) {
    if (axis == _mainAxis) {
        ArrangeAlong(axis);
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayoutGroup::ListInputs(std::vector<double>& inputs) const {
    LayoutGroup::ListInputs(inputs);
    Append(inputs, Spacing, ControlWidth, ControlHeight, ExpandWidth, ExpandHeight);
}

// A child that sizes itself does so first, so that nested fitters settle in one rebuild.
LayoutSize LinearLayoutGroup::MeasureChild(const Ref<RectTransform>& child, int axis) const {
    LayoutSize size;
    if (Controls(axis)) {
        size = LayoutRebuilder::Measure(child, axis);
    } else {
        FitToContent(*child, axis);
        // Equal minimum and preferred sizes keep the slot from shrinking below the child's present
        // size.
        size = {child->Size()[axis], child->Size()[axis], 0};
    }
    // Expanding makes even an uncontrolled child's slot grow; the child keeps its size and is
    // aligned within the slot.
    if (axis == 0 ? ExpandWidth : ExpandHeight) size.Flexible = Math::Max(size.Flexible, 1.0f);
    return size;
}

void LinearLayoutGroup::PlaceInSlot(RectTransform& child, int axis, float position, float slot) const {
    const float size = Controls(axis) ? slot : child.Size()[axis];
    // A child of 60 centred in a slot of 100 starts 20 after the slot does.
    Place(child, axis, position + (slot - size) * AlignmentAlong(axis), size);
}

void LinearLayoutGroup::ArrangeAlong(int axis) {
    List<Ref<RectTransform>> children = LaidOutChildren();
    if (Reversed) children.Reverse();
    List<LayoutSize> sizes;
    LayoutSize total{0, 0, 0};
    for (const Ref<RectTransform>& child : children) {
        sizes.Add(MeasureChild(child, axis));
        total = {total.Min + sizes.Last().Min, total.Preferred + sizes.Last().Preferred,
                 total.Flexible + sizes.Last().Flexible};
    }

    const float room = InnerLength(axis) - Spacing * static_cast<float>(children.Count() - 1);
    // How far the children get from minimum to preferred. With minimums 20 and 40, preferred sizes
    // of 100 each and room for 130, the fraction is 0.5 and the slots are 60 and 70.
    const float towardsPreferred = Math::InverseLerp(total.Min, total.Preferred, room);
    const float surplus = Math::Max(room - total.Preferred, 0.0f);
    // A surplus of 60 with flexible shares 1 and 2 adds 20 and 40 to the slots.
    const float perFlexible = total.Flexible > 0 ? surplus / total.Flexible : 0;
    // When no child is flexible, the surplus stays empty and the alignment decides how much of it
    // lies before the first child.
    const float unused = total.Flexible > 0 ? 0 : surplus;

    float position = static_cast<float>(Padding.Leading(axis)) + unused * AlignmentAlong(axis);
    for (int i = 0; i < children.Count(); ++i) {
        const float slot =
            Math::Lerp(sizes[i].Min, sizes[i].Preferred, towardsPreferred) + sizes[i].Flexible * perFlexible;
        PlaceInSlot(*children[i], axis, position, slot);
        position += slot + Spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
    const float room = InnerLength(axis);
    for (const Ref<RectTransform>& child : LaidOutChildren()) {
        const LayoutSize size = MeasureChild(child, axis);
        // With a minimum of 20 and a preferred size of 60, room for 100 gives a slot of 60, or 100
        // if flexible. Room for 10 gives 20, and the alignment then decides on which side the
        // child sticks out.
        const float slot = Math::Clamp(room, size.Min, size.Flexible > 0 ? Math::Infinity : size.Preferred);
        PlaceInSlot(*child, axis, static_cast<float>(Padding.Leading(axis)) + (room - slot) * AlignmentAlong(axis),
                    slot);
    }
}

LayoutSize GridLayoutGroup::MeasureLayout(int axis) {
    const int count = LaidOutChildren().Count();
    const float padding = static_cast<float>(Padding.Along(axis));
    // The number of columns would depend on the width being asked about, so the minimum is one
    // column and the preferred width a single row of all cells.
    if (axis == 0 && Columns <= 0 && Rows <= 0)
        return {padding + Span(Math::Min(count, 1), 0), padding + Span(count, 0)};
    const Vector2Int shape = Shape(count);
    const float length = padding + Span(axis == 0 ? shape.x : shape.y, axis);
    return {length, length};
}

void GridLayoutGroup::ApplyLayout(int axis) {
    const List<Ref<RectTransform>> children = LaidOutChildren();
    const Vector2Int shape = Shape(children.Count());
    for (int i = 0; i < children.Count(); ++i) {
        const int row = i / shape.x;
        // Five cells in three columns leave two in the second row. With `AlignLastRow` the spare
        // width is then computed for two cells, which centres or right-aligns them by themselves.
        const int inRow = AlignLastRow ? Math::Min(shape.x, children.Count() - row * shape.x) : shape.x;
        const float spare = InnerLength(axis) - Span(axis == 0 ? inRow : shape.y, axis);
        const float start = static_cast<float>(Padding.Leading(axis)) + spare * AlignmentAlong(axis);
        const float steps = static_cast<float>(axis == 0 ? i % shape.x : row);
        Place(*children[i], axis, start + steps * (CellSize[axis] + Spacing[axis]), CellSize[axis]);
    }
}

void GridLayoutGroup::ListInputs(std::vector<double>& inputs) const {
    LayoutGroup::ListInputs(inputs);
    Append(inputs, CellSize.x, CellSize.y, Spacing.x, Spacing.y, Columns, Rows, AlignLastRow);
}

Vector2Int GridLayoutGroup::Shape(int count) const {
    constexpr float RoundingSlack = 0.01f;
    int columns = Columns;
    // Rounds up: seven cells in three rows take (7 + 2) / 3 = 3 columns. Without cells this gives
    // 0, which the next step raises to 1, so that `shape.x` can be divided by.
    if (columns <= 0 && Rows > 0) columns = (count + Rows - 1) / Rows;
    if (columns <= 0) {
        // A row of n cells has n - 1 gaps, so one spacing is added before dividing. Three cells of
        // 176 with spacing 10 need 548; the slack keeps the third column when rounding has made
        // the width 547.999.
        const int fitting = Math::FloorToInt((InnerLength(0) + Spacing.x + RoundingSlack) / (CellSize.x + Spacing.x));
        columns = Math::Max(Math::Min(fitting, count), 1);
    }
    return {columns, (count + columns - 1) / columns};
}

float GridLayoutGroup::Span(int cells, int axis) const {
    // Zero cells take no length, where the formula would give a negative spacing.
    return cells > 0 ? static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis] : 0;
}

}  // namespace Engine
