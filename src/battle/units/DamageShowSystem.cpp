/*
 * Turns hits into textured quads that rise, fade and zoom within a single mesh. `AddDamage` picks
 * a look from the flags and appends a record for each glyph, icon or board to one list; `Update`
 * then ages that list, drops what has expired and rebuilds the mesh from the rest. Both do nothing
 * until `Initialize` has built the layer, loaded the atlas and copied the settings, and again
 * after `CleanUp`. The settings are static, so all instances share them.
 */
#include "battle/units/DamageShowSystem.h"

#include <cmath>

#include "battle/units/AtlasData.h"
#include "config/ConfigManager.h"
#include "config/sheets/GameViewConst.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "startup/assets/AssetBundleManager.h"

namespace App::GamePlay {

namespace {

constexpr std::int64_t AbbreviateFrom = 100000;
/// The kill board sits off the anchor by this share of a glyph.
constexpr float KillBoardShift = 0.3f;

std::string TextOf(int value) {
    // Widened before the sign is dropped, because the magnitude of the lowest `int` does not fit
    // in an `int`.
    const std::int64_t amount = Math::Abs<std::int64_t>(value);
    // The division cuts off the remainder: 99999 stays "99999", 100000 becomes "100k" and 123999
    // becomes "123k".
    return amount < AbbreviateFrom ? std::to_string(amount) : std::to_string(amount / 1000) + "k";
}

/// Settings are plain statics that scripts may set to anything; a non-number becomes `ifNotANumber`.
float Clamp01Or(float value, float ifNotANumber) {
    return std::isnan(value) ? ifNotANumber : Math::Clamp01(value);
}

}  // namespace

void DamageShowJob::Execute(int index) {
    DamageOne& damage = DataArray[index];
    // With a duration of zero even a new record stops here, and `Calculate` removes it in the same
    // frame.
    if (damage.MoveTimer >= MoveDuration) return;
    damage.MoveTimer += DeltaTime;
    damage.Position.y += DeltaTime * Speed;
    // Opaque until the delay is over, then linear: with a delay of 0.5 and a fade of 1.5, a timer
    // of 1.25 gives 1 - 0.75 / 1.5 = 0.5. The test avoids dividing by zero when the delay fills
    // the whole display time. This replaces any alpha that the caller's colour had.
    damage.Color.a = FadeDuration > 0 ? 1 - Math::Max(damage.MoveTimer - FadeDelay, 0.0f) / FadeDuration : 1;
}

void DamageShowSystem::Initialize(int basicDamage, const Ref<Material>& material, const Ref<Transform>& root) {
    // Mends a second set-up without a clean-up leaving the old layer on screen with its last numbers.
    CleanUp();
    _basicDamage = basicDamage;

    const Ref<GameObject> layer = GameObject::Create("DamageLayer", root);
    layer->GetTransform()->SetPosition(Vector3::Zero);
    _mesh = New<Mesh>();
    _meshFilter = layer->AddComponent<MeshFilter>();
    _meshFilter->SetMesh(_mesh);
    _renderer = layer->AddComponent<MeshRenderer>();
    _renderer->SetSortingLayerName("Damage");
    _renderer->SetMaterial(material);

    _atlas = AssetBundleManager::Instance()->LoadAsset<AtlasDataAsset>("res/damage_show", "AtlasAsset");
    ReadSettings();
    // Set last, so that the flag stands for a finished layer and mesh.
    _isInitialized = true;
}

// Overwrites whatever the statics held before. Scales and spacings are read when a number is
// added, so a later change affects new numbers only; the timing, speed and zoom values are read
// every frame and also affect numbers already on screen.
void DamageShowSystem::ReadSettings() {
    const GameViewConst& view = *ConfigManager::GetConfig<GameViewConst>();
    FontScale = view.DamageFontScale;
    CriticScale = view.DamageCriticScale;
    KillScale = view.DamageKillScale;
    FontSpacingX = view.DamageFontSpacingX;
    CriticSpacingX = view.DamageCriticSpacingX;
    KillSpacingX = view.DamageKillSpacingX;
    IconSpacingX = view.DamageIconSpacingX;
    ResistanceScale = view.DamageResistanceScale;
    ResistanceSpacingX = view.DamageResistanceSpacingX;
    VulnerabilityScale = view.DamageVulnerabilityScale;
    VulnerabilitySpacingX = view.DamageVulnerabilitySpacingX;
    MissScale = view.DamageMissScale;
    MissSpacingX = view.DamageMissSpacingX;
    FontFadeDelay = view.DamageFadeDelay;
    MaxMoveTimer = view.DamageDisplayDuration;
    MoveSpeed = view.DamageMoveSpeed;
    ZoomStartSin = view.DamageZoomStartSin;
    ZoomEndSin = view.DamageZoomEndSin;
    ZoomSpeed = view.DamageZoomSpeed;
}

void DamageShowSystem::CleanUp() {
    _damages.Clear();
    // The renderer sits on the layer object, so this removes the mesh filter with it. The test
    // lets the method run before any set-up, as `Initialize` does, or twice in a row.
    if (_renderer) Destroy(_renderer->GetGameObject());
    _meshFilter = nullptr;
    _renderer = nullptr;
    _mesh = nullptr;
    _atlas = nullptr;
    _isInitialized = false;
}

void DamageShowSystem::AddDamage(int value, Vector2 position, Color color, DamageShowType type) {
    // Mends a number added with no battle set up (no atlas loaded) throwing at the hitting unit.
    if (!_isInitialized || HasFlag(type, DamageShowType::Swallow)) return;
    const std::string text = TextOf(value);
    const auto addWithIcon = [&](const std::string& icon, bool italics, float scale, float iconSpace, float space) {
        // The icon stays white; the caller's colour tints only the text.
        AddDamageIcon(icon, text, position, Color::White, italics, scale, iconSpace);
        AddDamageNumber(text, position, color, italics, scale, space);
    };

    // Flags can be combined, and the first match in this chain decides the look: `Kill` with
    // `Critic` looks like a kill, and `Resistance` with `Shield` like a resistance.
    if (HasFlag(type, DamageShowType::Kill)) {
        // Added before the icon and the digits, so that it precedes them in the mesh.
        AddKillBoard(static_cast<int>(text.size()), position);
        addWithIcon("kill_icon", true, KillScale, KillSpacingX, KillSpacingX);
    } else if (HasFlag(type, DamageShowType::Critic)) {
        addWithIcon("critic_icon", true, CriticScale, CriticSpacingX, CriticSpacingX);
    } else if (HasFlag(type, DamageShowType::Resistance)) {
        addWithIcon("resistance_icon", false, ResistanceScale, IconSpacingX, ResistanceSpacingX);
    } else if (HasFlag(type, DamageShowType::Vulnerability)) {
        // Too long for a string's own storage.
        static const std::string icon = "vulnerability_icon";
        addWithIcon(icon, false, VulnerabilityScale, IconSpacingX, VulnerabilitySpacingX);
    } else if (HasFlag(type, DamageShowType::Miss)) {
        // A miss shows a picture and no amount. The empty text still leaves half a digit's width
        // between the anchor and the icon.
        AddDamageIcon("miss_en", "", position, Color::White, false, MissScale, MissSpacingX);
    } else if (HasFlag(type, DamageShowType::Shield)) {
        addWithIcon("shield", false, ResistanceScale, IconSpacingX, ResistanceSpacingX);
    } else {
        AddDamageNumber(text, position, color, false, FontScale, FontSpacingX);
    }
}

const AtlasData* DamageShowSystem::Glyph(char character, bool italics) const {
    // Italic entries carry an "i" before the character, so '7' is looked up as "i7". The plain
    // pointer stays valid because the atlas list holds the entry; it is null for a missing one.
    return _atlas->GetData(italics ? std::string{'i', character} : std::string{character}).Get();
}

void DamageShowSystem::AddKillBoard(int length, Vector2 position) {
    const AtlasData& board = *_atlas->GetData("kill_board");
    const float digitWidth = _atlas->GetData("i0")->Rect.width;
    const float iconWidth = _atlas->GetData("kill_icon")->Rect.width;
    const Vector2 anchor{position.x, position.y - KillBoardShift * KillScale * digitWidth};
    // Half sizes, wide enough for the icon and `length` digits: at scale 0.01, an icon 30 wide and
    // three digits 20 wide give 0.01 * (30 + 60) = 0.9 to each side of the centre.
    const Vector2 halfSize{KillScale * (iconWidth + digitWidth * length), KillScale * board.Rect.height};
    AddQuad(board, anchor, KillBoardShift * KillScale * iconWidth, halfSize, Color::White);
}

void DamageShowSystem::AddDamageIcon(const std::string& iconPath, const std::string& font, Vector2 position,
                                     Color color, bool italics, float scale, float space) {
    const AtlasData& icon = *_atlas->GetData(iconPath);
    const float digitWidth = _atlas->GetData(italics ? "i0" : "0")->Rect.width;
    // Half the text, half a digit more, the icon's half width and the gap: for "123" with digits
    // 20 wide, an icon 40 wide, scale 0.01 and space 0.2, that is -0.4 - 0.4 - 0.2 = -1.
    const float offsetX = -0.5f * digitWidth * (font.size() + 1) * scale - icon.Rect.width * scale - space;
    AddQuad(icon, position, offsetX, icon.Rect.Size() * scale, color);
}

void DamageShowSystem::AddDamageNumber(const std::string& font, Vector2 position, Color color, bool italics,
                                       float scale, float space) {
    const int length = static_cast<int>(font.size());
    for (int i = 0; i < length; ++i) {
        const AtlasData* glyph = Glyph(font[i], italics);
        if (!glyph) return;
        // Centres the row on the anchor: three glyphs 20 wide at scale 0.01 with space 0.1 are 0.3
        // apart, at -0.3, 0 and 0.3.
        const float offsetX = (i - (length - 1) * 0.5f) * (glyph->Rect.width * scale + space);
        AddQuad(*glyph, position, offsetX, glyph->Rect.Size() * scale, color);
    }
}

// The offset is kept apart from the anchor because `UpdateMesh` scales it with the zoom. The timer
// starts at its default of zero.
void DamageShowSystem::AddQuad(const AtlasData& entry, Vector2 position, float offsetX, Vector2 halfSize, Color color) {
    _damages.Add(
        {.Position = position, .OffsetX = offsetX, .ShowSize = halfSize, .UnitRect = entry.UnitRect, .Color = color});
}

void DamageShowSystem::Update(float deltaTime) {
    if (!_isInitialized) return;
    // Has to come before the mesh is built, so that expired numbers are not drawn once more.
    Calculate(deltaTime);
    UpdateMesh();
}

void DamageShowSystem::Calculate(float deltaTime) {
    // The fade fills the time between the delay and the end of the display, so a number reaches
    // zero alpha just as it expires.
    DamageShowJob job{_damages, deltaTime, MaxMoveTimer, MoveSpeed, FontFadeDelay, MaxMoveTimer - FontFadeDelay};
    for (int i = 0; i < job.DataArray.Count(); ++i) job.Execute(i);
    _damages = std::move(job.DataArray);
    // The same limit as in `Execute`; a record that overshot it, and so has a negative alpha, goes
    // before it can be drawn.
    _damages.RemoveAll([](const DamageOne& damage) { return damage.MoveTimer >= MaxMoveTimer; });
}

void DamageShowSystem::UpdateMesh() {
    // With the layer at the origin, vertices are world positions.
    Transform& layer = *_renderer->GetTransform();
    // The layer hangs under the given root, whose movement would otherwise carry the numbers
    // along. Only the depth is kept.
    layer.SetPosition({0, 0, layer.Position().z});

    // Also needed when the list is empty, or the last numbers would stay on screen.
    _mesh->Clear();
    for (const DamageOne& damage : _damages) {
        // `ZoomSpeed` shortens the zoom relative to the display time: with a duration of 2 and a
        // speed of 4, a timer of 0.25 gives 0.125 * 4 = 0.5, and the zoom is over at 0.5.
        const float progress = Clamp01Or(ZoomSpeed * Clamp01Or(damage.MoveTimer / MaxMoveTimer, 1), 0);
        // The settings are angles in degrees. From 30 to 90 the size grows from half to full; from
        // 0 to 150 it peaks at 90, when progress is 0.6, and shrinks back to half.
        const float zoom = Math::Sin(Math::LerpUnclamped(ZoomStartSin, ZoomEndSin, progress) * Math::Deg2Rad);
        // Scaling the offset like the size keeps the glyphs of a number together while it grows.
        const Vector2 center{damage.Position.x + damage.OffsetX * zoom, damage.Position.y};
        const Vector2 half = damage.ShowSize * zoom;
        _mesh->AddRect(Rect::MinMax(center - half, center + half), damage.Color, damage.UnitRect);
    }
}

}  // namespace App::GamePlay
