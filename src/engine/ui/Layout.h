// Automatic layout: what widgets ask for, and the components that size and place them.
#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"

namespace Engine {

/// What something asks for along one axis. A negative value is no opinion.
struct LayoutSize {
    float Min = -1;
    float Preferred = -1;
    /// The share of the space left over.
    float Flexible = -1;
};

/// Axis 0 is the width and 1 the height. Heights are measured after the widths are set.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutSize MeasureLayout(int axis) = 0;
    /// Of several sources on one object, the highest priority holds.
    virtual int LayoutPriority() const { return 0; }
};

struct RectOffset {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }
    int Along(int axis) const { return axis == 0 ? Horizontal() : Vertical(); }
    int Leading(int axis) const { return axis == 0 ? Left : Top; }
};

// clang-format off
enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
// clang-format on

/// Layouts are rebuilt after the late updates of a frame in which one of their inputs changed.
class LayoutRebuilder {
public:
    /// Lays out `root` and everything active below it now.
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& root);
    /// Needed only when what a source measures has changed; settings, sizes and children are watched.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    static void RebuildPending();

    /// What the sources on the object ask for together; never negative.
    static LayoutSize Measure(const Ref<RectTransform>& rect, int axis);
    /// How many layouts have been rebuilt, for benchmarks and tests.
    static int RebuildCount();

private:
    static void Apply(const Ref<RectTransform>& rect, int axis);
    static void Settle(const Ref<RectTransform>& rect);
};

/// Sizes its own rectangle or places its children. A subclass that overrides `OnEnable` or `OnDisable` calls the base.
class LayoutController : public Component {
public:
    virtual void ApplyLayout(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Appends every number that the layout depends on.
    virtual void ListInputs(std::vector<double>& inputs) const;

private:
    friend class LayoutRebuilder;

    bool IsStale() const;

    /// As they were after the last rebuild.
    std::vector<double> _settledInputs;
};

/// Overrides what an object asks of the group above it.
class LayoutElement : public LayoutController, public ILayoutSource {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;

    LayoutSize MeasureLayout(int axis) override;
    int LayoutPriority() const override { return 1; }
    void ApplyLayout(int axis) override {}

protected:
    void ListInputs(std::vector<double>& inputs) const override;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its rectangle the size that the text, image or group on its object asks for.
class ContentSizeFitter : public LayoutController {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void ApplyLayout(int axis) override;

protected:
    void ListInputs(std::vector<double>& inputs) const override;
};

/// Places its active children, and anchors them at its top left corner.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    RectOffset Padding;
    ChildAlignment Alignment = ChildAlignment::MiddleCenter;

protected:
    List<Ref<RectTransform>> LaidOutChildren() const;
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentAlong(int axis) const;
    float InnerLength(int axis) const;
    /// `position` is the distance of the child's leading edge from the left or top.
    static void Place(RectTransform& child, int axis, float position, float size);
    void ListInputs(std::vector<double>& inputs) const override;
};

/// One row or column. Children keep their size along an axis that is not controlled.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlWidth = false;
    bool ControlHeight = false;
    /// Shares the space left over among all children.
    bool ExpandWidth = false;
    bool ExpandHeight = false;
    /// The last child, which is drawn over the others, comes first. Set it before the first layout.
    bool Reversed = false;

    LayoutSize MeasureLayout(int axis) override;
    void ApplyLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}
    void ListInputs(std::vector<double>& inputs) const override;

private:
    bool Controls(int axis) const { return axis == 0 ? ControlWidth : ControlHeight; }
    LayoutSize MeasureChild(const Ref<RectTransform>& child, int axis) const;
    void PlaceInSlot(RectTransform& child, int axis, float position, float slot) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);

    int _mainAxis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 CellSize{176, 176};
    Vector2 Spacing;
    /// Fix one of the two; with neither, a row holds as many cells as fit.
    int Columns = 0;
    int Rows = 0;
    /// Aligns a short last row by itself, rather than under the first columns.
    bool AlignLastRow = false;

    LayoutSize MeasureLayout(int axis) override;
    void ApplyLayout(int axis) override;

protected:
    void ListInputs(std::vector<double>& inputs) const override;

private:
    /// The columns and rows that `count` cells take.
    Vector2Int Shape(int count) const;
    float Span(int cells, int axis) const;
};

}  // namespace Engine
