// Draws every floating damage, heal and miss number as quads of one mesh.
#pragma once

#include "battle/units/FightElement.h"

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace Engine

namespace App::GamePlay {

class AtlasData;
class AtlasDataAsset;

/// One quad: a digit, an icon or a background.
struct DamageOne {
    /// The anchor of the whole number.
    Vector2 Position;
    float OffsetX = 0;
    float Z = 0;
    /// Half the width and height.
    Vector2 ShowSize;
    Rect UnitRect;
    Base::Color Color;
    float MoveTimer = 0;
};

/// One frame's rise and fade, over a copy of the records.
struct DamageShowJob {
    List<DamageOne> DataArray;
    float DeltaTime = 0;
    float MoveDuration = 0;
    float Speed = 0;
    float FadeDelay = 0;
    float FadeDuration = 0;

    void Execute(int index);
};

class DamageShowSystem : public Object {
public:
    // `Initialize` copies these from `GameViewConst`.
    static inline float FontScale = 0.004f;
    static inline float CriticScale = 0.01f;
    static inline float KillScale = 0.01f;
    static inline float FontSpacingX = 0.1f;
    static inline float CriticSpacingX = 0.2f;
    static inline float KillSpacingX = 0.2f;
    static inline float IconSpacingX = 0.01f;
    static inline float ResistanceScale = 0.003f;
    static inline float ResistanceSpacingX = 0.09f;
    static inline float VulnerabilityScale = 0.008f;
    static inline float VulnerabilitySpacingX = 0.18f;
    static inline float MissScale = 0.006f;
    static inline float MissSpacingX = 0;
    static inline float FontFadeDelay = 0;
    static inline float MaxMoveTimer = 2;
    static inline float MoveSpeed = 0.2f;
    static inline float ZoomStartSin = 0;
    static inline float ZoomEndSin = 0;
    static inline float ZoomSpeed = 0;

    void Initialize(int basicDamage, const Ref<Material>& material, const Ref<Transform>& root);
    void CleanUp();
    void Update(float deltaTime);

    /// Does nothing outside a battle.
    void AddDamage(int value, Vector2 position, Color color, DamageShowType type);
    /// The icon sits to the left of where the text `font` would be.
    void AddDamageIcon(const std::string& iconPath, const std::string& font, Vector2 position, Color color,
                       bool italics, float scale, float space);
    /// Ends at the first character that the atlas lacks.
    void AddDamageNumber(const std::string& font, Vector2 position, Color color, bool italics, float scale,
                         float space);

    const List<DamageOne>& Damages() const { return _damages; }

private:
    static void ReadSettings();
    const AtlasData* Glyph(char character, bool italics) const;
    void AddKillBoard(int length, Vector2 position);
    void AddQuad(const AtlasData& entry, Vector2 position, float offsetX, Vector2 halfSize, Color color);
    void Calculate(float deltaTime);
    void UpdateMesh();

    Ref<MeshFilter> _meshFilter;
    Ref<MeshRenderer> _renderer;
    Ref<Mesh> _mesh;
    Ref<AtlasDataAsset> _atlas;
    List<DamageOne> _damages;
    int _basicDamage = 0;
    bool _isInitialized = false;
};

}  // namespace App::GamePlay
