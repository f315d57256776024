// A spider chart: a polygon grid with the data as a filled shape on it.
#pragma once

#include "engine/ui/Graphic.h"
#include "foundation/Prelude.h"

namespace App::UI::Utility {

class AttributeData : public Object {
public:
    AttributeData() = default;
    /// Clamps the value and the position into 0 to 1.
    AttributeData(std::string name, float value, Color color, float position);

    std::string name;
    float value = 0;
    Color color = Color::White;
    /// Around the circle, as a fraction of a turn.
    float position = 0;
};

/// A filled ring that reaches from the previous one out to its own radius.
struct GridColorLayer {
    float radiusRatio = 0.2f;
    Color fillColor{1, 1, 1, 0.1f};
};

class RadarChart : public Graphic {
public:
    static constexpr int MinSides = 3;
    static constexpr int MaxSides = 20;

    const List<Ref<AttributeData>>& Attributes() const { return attributes; }

    /// One attribute of value 0 for each side.
    void Initialize(int sideCount);
    /// By attribute index. The greatest value becomes `maxValue`.
    void SetAttributeValue(const Map<int, int>& values);
    void UpdateAttribute(int index, float value);
    /// By default one side further than the last attribute, in the fill colour.
    void AddAttribute(const std::string& name, float value, std::optional<Color> color = {},
                      std::optional<float> position = {});
    void AddGridColorLayer(float radiusRatio, Color color);

    // Sample data, for judging a chart's look.
    void TestMultipleZeros();
    void TestAllZeros();
    void TestAlternatingZeros();

    int sides = 6;
    /// The angle of the first corner, in degrees counter-clockwise from the right.
    float rotationOffset = 90;
    float maxValue = 100;
    /// The attributes hold fractions of `maxValue`.
    bool normalizeValues = true;
    float zeroValueRadius = 0.01f;

    int gridCount = 5;
    Color gridColor{1, 1, 1, 0.2f};
    float gridLineWidth = 1;
    List<GridColorLayer> gridColorLayers;

    Color dataFillColor{1, 0.5f, 0.2f, 0.5f};
    Color dataLineColor{1, 0.5f, 0.2f, 1};
    float dataLineWidth = 2;
    /// The fill's corners and the markers take each attribute's colour.
    bool useIndividualColors = false;
    bool showDataPoints = true;
    float pointRadius = 5;
    Color pointColor = Color::White;

protected:
    void OnPopulateMesh(MeshData& mesh) override;

private:
    float ShareOfMax(float value) const;
    /// At `degrees` counter-clockwise from the right; `reach` is a fraction of the chart's radius.
    Vector2 PointAt(float degrees, float reach) const;
    List<Vector2> Polygon(float reach) const;
    void AddRings(MeshData& mesh);
    void AddData(MeshData& mesh);
    void FillSample(const char* nameFormat, const List<float>& values, const Callback<Color(int)>& colorOf);

    List<Ref<AttributeData>> attributes;
    // Rebuilt by each mesh build.
    List<Vector2> polygonVertices;
    List<Vector2> dataPoints;
    List<Ref<AttributeData>> sortedAttributes;
};

}  // namespace App::UI::Utility
