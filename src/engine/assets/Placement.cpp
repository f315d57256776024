// The short forms for rectangles, positions, scales and angles.
#include "engine/assets/Placement.h"

#include <sstream>

#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {

/// An anchor along one axis that spans the parent.
constexpr float Span = -1;

// `X` and `Y` are fractions of the parent, 0 at the left or bottom and 1 at the right or top.
// `Span` in either one means that this axis has margins instead of a position and a size.
struct AnchorPreset {
    std::string_view Name;
    float X;
    float Y;
};

// clang-format off
constexpr AnchorPreset Presets[] = {
    {"top-left", 0, 1},        {"top", 0.5f, 1},            {"top-right", 1, 1},
    {"left", 0, 0.5f},         {"center", 0.5f, 0.5f},      {"right", 1, 0.5f},
    {"bottom-left", 0, 0},     {"bottom", 0.5f, 0},         {"bottom-right", 1, 0},
    {"fill-top", Span, 1},     {"fill-middle", Span, 0.5f}, {"fill-bottom", Span, 0},
    {"fill-left", 0, Span},    {"fill-center", 0.5f, Span}, {"fill-right", 1, Span},
    {"fill", Span, Span},
};
// clang-format on

/// A rectangle along one axis.
struct Extent {
    float AnchorMin, AnchorMax, Pivot, Position, Size;

    // The pivot equals the anchor, so a rectangle at "top-right" with position 0 touches that
    // corner with its own top right corner.
    static Extent Fixed(float anchor, float position, float size) { return {anchor, anchor, anchor, position, size}; }
    // The size is relative to the parent. Margins of 10 and 20 with a pivot of 0.5 give a size of
    // -30 and a position of 10 - 30 * 0.5 = -5.
    static Extent Spanning(float lowMargin, float highMargin, float pivot) {
        const float size = -lowMargin - highMargin;
        return {0, 1, pivot, lowMargin + size * pivot, size};
    }
};

// A lone scalar counts as one number and a list gives one for each item. A null node gives none
// and so fails wherever at least one is wanted.
List<float> NumbersOf(const DataNode& data, int fewest, int most) {
    List<float> numbers;
    if (data.IsScalar()) numbers.Add(data.AsFloat());
    for (const DataNode& item : data.Items) numbers.Add(item.AsFloat());
    if (numbers.Count() < fewest || numbers.Count() > most) data.Fail("wrong number of values for '" + data.Key + "'");
    return numbers;
}

const AnchorPreset& FindPreset(std::string_view name, const DataNode& place) {
    const auto preset = std::ranges::find(Presets, name, &AnchorPreset::Name);
    if (preset == std::end(Presets)) place.Fail("'" + std::string(name) + "' is no anchor");
    return *preset;
}

/// The horizontal and the vertical extent. `pivot` matters only along a spanning axis.
std::pair<Extent, Extent> ParseRect(const DataNode& data, Vector2 pivot) {
    std::string anchor = "center";
    List<float> n;
    std::istringstream words(data.AsText());
    for (std::string word; words >> word;) {
        // An anchor is recognised only before the first number; a later word is read as a number.
        // Without an anchor the rectangle is centred.
        if (n.IsEmpty() && std::isalpha(static_cast<unsigned char>(word[0]))) {
            anchor = word;
        } else {
            n.Add(DataNode::Scalar(word, data).AsFloat());
        }
    }
    const AnchorPreset& preset = FindPreset(anchor, data);
    const bool spansX = preset.X == Span;
    const bool spansY = preset.Y == Span;
    if (spansX && spansY) {
        // For "fill", no numbers mean no margins and one number serves all four sides: "fill 8"
        // becomes 8, 8, 8, 8.
        if (n.Count() < 2) n.Resize(4, n.IsEmpty() ? 0 : float(n[0]));
    } else if (n.Count() == 2) {
        // Two numbers are position and size on the fixed axis if the other one spans, so "fill-top
        // 0 40" becomes 0, 40, 0, 0. With no spanning axis they are the size: "center 100 50"
        // becomes 0, 0, 100, 50.
        n = spansX || spansY ? List<float>{n[0], n[1], 0, 0} : List<float>{0, 0, n[0], n[1]};
    }
    if (n.Count() != 4) data.Fail("wrong number of values for a '" + anchor + "' rect");

    // Margins are written left, top, right, bottom, but the vertical axis runs upwards, so the
    // bottom margin is passed as the low one.
    if (spansX && spansY) return {Extent::Spanning(n[0], n[2], pivot.x), Extent::Spanning(n[3], n[1], pivot.y)};
    if (spansX) return {Extent::Spanning(n[2], n[3], pivot.x), Extent::Fixed(preset.Y, n[0], n[1])};
    if (spansY) return {Extent::Fixed(preset.X, n[0], n[1]), Extent::Spanning(n[3], n[2], pivot.y)};
    return {Extent::Fixed(preset.X, n[0], n[2]), Extent::Fixed(preset.Y, n[1], n[3])};
}

void PlaceRect(RectTransform& rect, const DataNode& node) {
    if (const DataNode* position = node.Find("pos")) position->Fail("a node has either 'rect' or 'pos'");
    std::optional<Vector2> pivot;
    if (const DataNode* data = node.Find("pivot")) {
        const List<float> n = NumbersOf(*data, 2, 2);
        pivot = Vector2{n[0], n[1]};
    }
    const DataNode* shape = node.Find("rect");
    // The pivot has to be known by now because the position along a spanning axis depends on it. A
    // node without "rect" fills its parent.
    auto [x, y] = ParseRect(shape ? *shape : DataNode::Scalar("fill", node), pivot.value_or(Vector2{0.5f, 0.5f}));
    if (const DataNode* data = node.Find("anchors")) {
        const List<float> n = NumbersOf(*data, 4, 4);
        // Written as low x, low y, high x, high y. Only the anchors are replaced; position and
        // size stay as "rect" gave them.
        std::tie(x.AnchorMin, y.AnchorMin, x.AnchorMax, y.AnchorMax) = std::tie(n[0], n[1], n[2], n[3]);
    }
    rect.SetAnchorMin({x.AnchorMin, y.AnchorMin});
    rect.SetAnchorMax({x.AnchorMax, y.AnchorMax});
    // Without an explicit pivot, a fixed axis uses its anchor and a spanning one 0.5.
    rect.SetPivot(pivot.value_or(Vector2{x.Pivot, y.Pivot}));
    rect.SetSizeDelta({x.Size, y.Size});
    rect.SetAnchoredPosition({x.Position, y.Position});
}

}  // namespace

TransformKind TransformKindOf(const DataNode& node, Transform* parent) {
    // "rect" decides by itself; otherwise a child of a rectangle becomes one too, unless "pos"
    // asks for a plain transform. A node with both is a rectangle, and `PlaceRect` then rejects
    // it.
    const bool isRect = node.Find("rect") || (parent && parent->AsRect() && !node.Find("pos"));
    return isRect ? TransformKind::Rect : TransformKind::Plain;
}

void Place(Transform& transform, const DataNode& node) {
    if (RectTransform* rect = transform.AsRect()) {
        PlaceRect(*rect, node);
    } else if (const DataNode* data = node.Find("pos")) {
        const List<float> n = NumbersOf(*data, 2, 3);
        transform.SetLocalPosition({n[0], n[1], n.Count() == 3 ? n[2] : 0});
    }
    if (const DataNode* data = node.Find("scale")) {
        const List<float> n = NumbersOf(*data, 1, 3);
        // One number scales all axes, while two leave the depth at 1: "2" gives 2, 2, 2 and the
        // list 2, 3 gives 2, 3, 1.
        transform.SetLocalScale(n.Count() == 1 ? Vector3{n[0], n[0], n[0]}
                                               : Vector3{n[0], n[1], n.Count() == 3 ? n[2] : 1});
    }
    if (const DataNode* data = node.Find("angle")) {
        // A single number turns the node about the z axis.
        const List<float> n = data->IsList() ? NumbersOf(*data, 3, 3) : List<float>{0, 0, data->AsFloat()};
        transform.SetLocalEulerAngles({n[0], n[1], n[2]});
    }
}

}  // namespace Engine
