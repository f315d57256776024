/*
 * Builds a polygon grid and a data shape out of fans of triangles, all appended to one mesh. The
 * methods that change attributes or layers store them and mark the vertices dirty; the next mesh
 * build sorts them and turns them into points. Angles and radii pass through `PointAt`, so grid
 * and data share a centre, a rotation and a scale. Shapes added later cover earlier ones, which
 * makes the order of the calls the order of the layers.
 */
#include "ui/common/effects/RadarChart.h"

namespace App::UI::Utility {

namespace {

constexpr float RadiusShare = 0.45f;
constexpr float AlmostZero = 0.001f;
constexpr int DiscSegments = 12;
constexpr int SampleCount = 9;

Vector2 Direction(float degrees) {
    return {std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad)};
}

// Indices start at the present vertex count, so fans can follow one another in a mesh. Four points
// make two triangles, and fewer than three make none.
void AddFan(MeshData& mesh, const List<Vector2>& points, Color color) {
    const int first = mesh.VertexCount();
    for (const Vector2 point : points) mesh.AddVertex(point, color, {});
    for (int i = 1; i + 1 < points.Count(); ++i) mesh.AddTriangle(first, first + i, first + i + 1);
}

void AddLine(MeshData& mesh, Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 along = (to - from).Normalized();
    const Vector2 side = Vector2(-along.y, along.x) * width * 0.5f;
    AddFan(mesh, {from - side, from + side, to + side, to - side}, color);
}

void AddOutline(MeshData& mesh, const List<Vector2>& points, float width, Color color) {
    for (int i = 0; i < points.Count(); ++i) AddLine(mesh, points[i], points[(i + 1) % points.Count()], width, color);
}

void AddDisc(MeshData& mesh, Vector2 centre, float radius, Color color) {
    List<Vector2> points{centre};
    // The rim's last point repeats the first at 360 degrees, which closes the disc: 13 rim points
    // for 12 triangles.
    for (int i = 0; i <= DiscSegments; ++i) points.Add(centre + Direction(i * 360.0f / DiscSegments) * radius);
    AddFan(mesh, points, color);
}

}  // namespace

AttributeData::AttributeData(std::string name, float value, Color color, float position)
    : name(std::move(name)), value(Math::Clamp01(value)), color(color), position(Math::Clamp01(position)) {}

void RadarChart::Initialize(int sideCount) {
    // A refused count leaves the present sides and attributes untouched.
    if (sideCount < MinSides || sideCount > MaxSides) return Log::Error("多边形设置异常！");
    sides = sideCount;
    attributes.Clear();
    float position = 0;
    for (int i = 0; i < sides; ++i) {
        // Four sides give 0, 0.25, 0.5 and 0.75, the same angles as the grid's corners.
        if (i > 0) position = Math::Clamp01(position + 1.0f / sides);
        attributes.Add(New<AttributeData>(ToText(i), 0, dataFillColor, position));
    }
    SetVerticesDirty();
}

void RadarChart::SetAttributeValue(const Map<int, int>& values) {
    List<int> sorted = values.Values();
    sorted.Sort();
    maxValue = sorted.Last();
    for (const auto& [index, value] : values) attributes[index]->value = value;
    SetVerticesDirty();
}

void RadarChart::UpdateAttribute(int index, float value) {
    if (!attributes.HasIndex(index)) return;
    // With a maximum of 200, a value of 50 is stored as 0.25 when normalised and as 50 when not.
    attributes[index]->value = normalizeValues ? Math::Clamp01(ShareOfMax(value)) : Math::Clamp(value, 0.0f, maxValue);
    SetVerticesDirty();
}

void RadarChart::AddAttribute(const std::string& name, float value, std::optional<Color> color,
                              std::optional<float> position) {
    // The constructor clamps the sum: with six sides, the attribute after 5/6 gets 1, the same
    // angle as 0.
    const float next = attributes.IsEmpty() ? 0 : attributes.Last()->position + 1.0f / sides;
    attributes.Add(New<AttributeData>(name, value, color.value_or(dataFillColor), position.value_or(next)));
    SetVerticesDirty();
}

void RadarChart::AddGridColorLayer(float radiusRatio, Color color) {
    gridColorLayers.Add({radiusRatio, color});
    SetVerticesDirty();
}

float RadarChart::ShareOfMax(float value) const {
    // 0 / 0 would be NaN, which no clamp turns into a point; a zero value then stays at the zero radius.
    if (maxValue == 0 && value == 0) return 0;
    // A positive value over a maximum of 0 gives infinity, which the callers' clamps bring to 1.
    return value / maxValue;
}

Vector2 RadarChart::PointAt(float degrees, float reach) const {
    const Rect rect = GetRect();
    // A rectangle of 200 by 100 gives a radius of 45, which leaves a margin for lines and markers.
    const float radius = std::min(rect.width, rect.height) * RadiusShare;
    return rect.Center() + Direction(degrees) * (reach * radius);
}

List<Vector2> RadarChart::Polygon(float reach) const {
    List<Vector2> corners;
    for (int i = 0; i < sides; ++i) corners.Add(PointAt(static_cast<float>(i * 360) / sides + rotationOffset, reach));
    return corners;
}

void RadarChart::OnPopulateMesh(MeshData& mesh) {
    // The field is public and may hold less than a polygon needs.
    sides = std::max(sides, MinSides);
    polygonVertices = Polygon(1);
    AddRings(mesh);
    for (int i = 1; i <= gridCount; ++i)
        AddOutline(mesh, Polygon(static_cast<float>(i) / gridCount), gridLineWidth, gridColor);
    for (const Vector2 corner : polygonVertices) AddLine(mesh, GetRect().Center(), corner, gridLineWidth, gridColor);
    AddData(mesh);
    // The outermost grid line is drawn again, so that the data does not hide the border.
    AddOutline(mesh, polygonVertices, gridLineWidth, gridColor);
}

void RadarChart::AddRings(MeshData& mesh) {
    // Rings are laid from the centre outwards, which needs rising radii. Ratios of 0.5, 0.2 and
    // 0.5 fill 0 to 0.2, then 0.2 to 0.5, and the repeat is skipped, so translucent colours do not
    // overlap.
    gridColorLayers.SortBy([](const GridColorLayer& layer) { return layer.radiusRatio; });
    float filled = 0;
    for (const GridColorLayer& layer : gridColorLayers) {
        const float reach = Math::Clamp01(layer.radiusRatio);
        if (reach <= filled) continue;
        // The exchange hands over the old radius as the inner edge and records the new one. For
        // the first ring, all inner corners lie at the centre.
        const List<Vector2> inner = Polygon(std::exchange(filled, reach)), outer = Polygon(reach);
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            AddFan(mesh, {inner[i], inner[next], outer[next], outer[i]}, layer.fillColor);
        }
    }
}

void RadarChart::AddData(MeshData& mesh) {
    sortedAttributes = attributes;
    // Neighbours in the list have to be neighbours around the circle, or the outline would cross
    // itself.
    sortedAttributes.SortBy([](const Ref<AttributeData>& attribute) { return attribute->position; });
    dataPoints = sortedAttributes.Select([this](const Ref<AttributeData>& attribute) {
        const float share = normalizeValues ? attribute->value : ShareOfMax(attribute->value);
        return PointAt(attribute->position * 360 + rotationOffset,
                       share <= AlmostZero ? zeroValueRadius : Math::Clamp01(share));
    });
    const auto colorOf = [&](int i, Color shared) { return useIndividualColors ? sortedAttributes[i]->color : shared; };

    const int count = dataPoints.Count();
    // Fewer points enclose no area, so only their markers are drawn.
    if (count >= MinSides) {
        AddOutline(mesh, dataPoints, dataLineWidth, dataLineColor);
        // Each side gets a triangle from the chart's centre, since a fan from the first data point
        // would spill outside a shape with dents. The centre keeps the shared colour, so
        // individual colours fade towards it.
        for (int i = 0; i < count; ++i) {
            const int first = mesh.VertexCount();
            mesh.AddVertex(GetRect().Center(), dataFillColor, {});
            for (const int corner : {i, (i + 1) % count})
                mesh.AddVertex(dataPoints[corner], colorOf(corner, dataFillColor), {});
            mesh.AddTriangle(first, first + 1, first + 2);
        }
    }
    for (int i = 0; showDataPoints && i < count; ++i) AddDisc(mesh, dataPoints[i], pointRadius, colorOf(i, pointColor));
}

void RadarChart::FillSample(const char* nameFormat, const List<float>& values, const Callback<Color(int)>& colorOf) {
    attributes.Clear();
    // The positions divide the circle by the sample count, whatever `sides` is, and `values` has
    // to hold that many entries.
    for (int i = 0; i < SampleCount; ++i) {
        attributes.Add(
            New<AttributeData>(Format(nameFormat, i + 1), values[i], colorOf(i), static_cast<float>(i) / SampleCount));
    }
    SetVerticesDirty();
}

void RadarChart::TestMultipleZeros() {
    static constexpr Color Colors[SampleCount] = {
        Color::Red,   Color::Green, Color::Blue, {1, 0.92156863f, 0.015686275f}, Color::Cyan, Color::Magenta,
        {1, 0.5f, 0}, {0.5f, 0, 1}, {0, 1, 0.5f}};
    Log::Info("测试9个点中有多个0值点的情况");
    FillSample("Point {0}", {80, 0, 60, 0, 0, 70, 0, 50, 0}, [](int i) { return Colors[i]; });
    const int zeros =
        attributes.CountIf([](const Ref<AttributeData>& attribute) { return attribute->value <= AlmostZero; });
    Log::Info("总点数: {0}, 0值点数: {1}", attributes.Count(), zeros);
}

void RadarChart::TestAllZeros() {
    Log::Info("测试所有点都是0值的情况");
    FillSample("Zero {0}", List<float>(SampleCount), [](int) { return Color::Gray; });
}

void RadarChart::TestAlternatingZeros() {
    Log::Info("测试交替的0值和非0值");
    // As the count is odd, the first and last zeros are neighbours across the start of the circle.
    FillSample("Alt {0}", {0, 70, 0, 70, 0, 70, 0, 70, 0},
               [](int i) { return Color::HsvToRgb(static_cast<float>(i) / SampleCount, 0.8f, 1); });
}

}  // namespace App::UI::Utility
