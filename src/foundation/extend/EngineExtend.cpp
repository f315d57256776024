/*
 * Stateless shorthands for changing and querying scene objects through their handles. Narrow
 * setters read back the values they must keep and pass them to a wider one: sizes end in the
 * two-value SetSize, local scales in the three-axis SetScale3. Recoloring and relayering of a
 * subtree both rely on OnActiveSubtree to pick their targets.
 */
#include "foundation/extend/EngineExtend.h"

#include "base/Text.h"
#include "engine/reflect/JsonMapping.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

constexpr float ScreenUnitsPerWorldUnit = 100;
constexpr float FullAlpha = 255;
// Ends with the dot that GetFullName puts between names, so removing it leaves no leading dot.
constexpr std::string_view EnvironmentPrefix = "Canvas (Environment).";

/// On the object and on those of its descendants that are active in the scene: under an object that is not, none is.
template <class T>
List<Ref<T>> OnActiveSubtree(const GameObject& object) {
    // For an inactive object this falls back to its own components, so callers still change the
    // object itself.
    return object.ActiveInHierarchy() ? object.GetComponentsInChildren<T>() : object.GetComponents<T>();
}

}  // namespace

void EngineExtend::SetPivot(Node rect, float x, float y) {
    rect->GetRectTransform()->SetPivot({x, y});
}

void EngineExtend::SetWidth(Node rect, float width) {
    SetSize(rect, width, rect->GetRectTransform()->SizeDelta().y);
}

void EngineExtend::SetHeight(Node rect, float height) {
    SetSize(rect, rect->GetRectTransform()->SizeDelta().x, height);
}

void EngineExtend::SetSize(Node rect, float width, float height) {
    rect->GetRectTransform()->SetSizeDelta({width, height});
}

void EngineExtend::SetSize(Node rect, float size) {
    SetSize(rect, size, size);
}

void EngineExtend::SetAnchorPos(Node rect, float x, float y) {
    SetAnchorPos(rect, {x, y});
}

void EngineExtend::SetAnchorPos(Node rect, Vector2 position) {
    rect->GetRectTransform()->SetAnchoredPosition(position);
}

void EngineExtend::SetAnchorPosX(Node rect, float x) {
    SetAnchorPos(rect, x, rect->GetRectTransform()->AnchoredPosition().y);
}

void EngineExtend::SetAnchorPosY(Node rect, float y) {
    SetAnchorPos(rect, rect->GetRectTransform()->AnchoredPosition().x, y);
}

void EngineExtend::SetLocPos(Node transform, float x, float y, float z) {
    transform->SetLocalPosition({x, y, z});
}

// SetLocPosX, SetLocPosY and the Vector2 form all end here, which is how they keep the local z.
void EngineExtend::SetLocPos(Node transform, float x, float y) {
    SetLocPos(transform, x, y, transform->LocalPosition().z);
}

void EngineExtend::SetLocPos(Node transform, Vector2 position) {
    SetLocPos(transform, position.x, position.y);
}

void EngineExtend::SetLocPosX(Node transform, float x) {
    SetLocPos(transform, x, transform->LocalPosition().y);
}

void EngineExtend::SetLocPosY(Node transform, float y) {
    SetLocPos(transform, transform->LocalPosition().x, y);
}

void EngineExtend::SetLocPosZ(Node transform, float z) {
    transform->SetLocalPosition({transform->LocalPosition().XY(), z});
}

void EngineExtend::Set3DLocPosX(Node transform, float x) {
    // An x of 250 becomes a local x of 2.5; y and z stay.
    SetLocPosX(transform, x / ScreenUnitsPerWorldUnit);
}

void EngineExtend::SetPos(Node transform, float x, float y) {
    transform->SetPosition({x, y, transform->Position().z});
}

void EngineExtend::SetRotationAroundZ(Node transform, float degrees) {
    // Writes all three world angles, so any tilt around x or y is reset to 0.
    transform->SetEulerAngles({0, 0, degrees});
}

void EngineExtend::SetLocalRotationAroundZ(Node transform, float degrees) {
    transform->SetLocalEulerAngles({0, 0, degrees});
}

void EngineExtend::SetScale(Node transform, float value) {
    SetScale3(transform, value, value, transform->LocalScale().z);
}

void EngineExtend::SetScaleX(Node transform, float value) {
    const Vector3 scale = transform->LocalScale();
    SetScale3(transform, value, scale.y, scale.z);
}

void EngineExtend::SetScaleY(Node transform, float value) {
    const Vector3 scale = transform->LocalScale();
    SetScale3(transform, scale.x, value, scale.z);
}

void EngineExtend::SetScale3(Node transform, float value) {
    SetScale3(transform, value, value, value);
}

void EngineExtend::SetScale3(Node transform, float x, float y, float z) {
    transform->SetLocalScale({x, y, z});
}

void EngineExtend::SetAlpha(const Ref<Graphic>& graphic, float alpha) {
    graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

// The argument's type picks the scale: 51 gives 51 / 255 = 0.2, and a literal 1 lands here as 1 /
// 255, almost transparent, while 1.0f is opaque.
void EngineExtend::SetAlpha(const Ref<Graphic>& graphic, int alpha) {
    SetAlpha(graphic, static_cast<float>(alpha) / FullAlpha);
}

void EngineExtend::SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) {
    renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
}

void EngineExtend::SetAlpha(const Ref<SpriteRenderer>& renderer, int alpha) {
    SetAlpha(renderer, static_cast<float>(alpha) / FullAlpha);
}

void EngineExtend::SetColors(Node transform, Color color) {
    // The whole color is replaced, so each graphic also loses its own alpha.
    for (const Ref<Graphic>& graphic : OnActiveSubtree<Graphic>(*transform->GetGameObject())) graphic->SetColor(color);
}

void EngineExtend::SetShadowColors(const Ref<Engine::Text>& text, Color color) {
    for (const Ref<Shadow>& shadow : OnActiveSubtree<Shadow>(*text->GetGameObject())) shadow->SetEffectColor(color);
}

Ref<Transform> EngineExtend::Find(Part component, const std::string& path) {
    return component->GetTransform()->Find(path);
}

Ref<RectTransform> EngineExtend::AsRT(Part component) {
    return component->GetTransform()->AsRect();
}

Base::Rect EngineExtend::Rect(Part component) {
    return component->GetRectTransform()->GetRect();
}

List<Ref<Transform>> EngineExtend::GetChildArray(Node transform) {
    return transform->Children();
}

std::string EngineExtend::GetFullName(Node transform) {
    std::string name = transform->Name();
    // Climbs from the parent to the root, putting each name in front: Title under Panel under
    // "Canvas (Environment)" grows to "Canvas (Environment).Panel.Title", which the replacement
    // cuts to "Panel.Title".
    for (Ref<Transform> above = transform->Parent(); above; above = above->Parent()) name = above->Name() + "." + name;
    return Strings::Replace(name, EnvironmentPrefix, "");
}

bool EngineExtend::IsActive(Part component) {
    return component->GetGameObject()->ActiveSelf();
}

void EngineExtend::ShowSelf(Part component) {
    component->GetGameObject()->SetActive(true);
}

void EngineExtend::HideSelf(Part component) {
    component->GetGameObject()->SetActive(false);
}

void EngineExtend::SetActive(Node transform, bool active) {
    transform->GetGameObject()->SetActive(active);
}

void EngineExtend::DestroySelf(Part component) {
    // The tweens go first, so that none is left to drive a component whose object is being
    // destroyed.
    Tweens::Kill(component);
    Destroy(component->GetGameObject());
}

void EngineExtend::DestroysInChildren(Node transform) {
    // The child list is fetched once, before the first child is destroyed.
    for (const Ref<Transform>& child : GetChildArray(transform)) DestroySelf(child);
}

void EngineExtend::SetLayers(const Ref<GameObject>& object, int layer) {
    object->SetLayer(layer);
    // A descendant that is inactive now keeps its old layer, and still has it when it is activated
    // later.
    for (const Ref<Transform>& node : OnActiveSubtree<Transform>(*object)) node->GetGameObject()->SetLayer(layer);
}

void EngineExtend::SetLayers(const Ref<GameObject>& object, const std::string& layerName) {
    SetLayers(object, Layers::FromName(layerName));
}

void EngineExtend::SetLayers(Node transform, int layer) {
    SetLayers(transform->GetGameObject(), layer);
}

Vector3 EngineExtend::ConvertToWorld(Vector3 position) {
    const Ref<Camera> camera = Camera::Main();
    // Screen points need a depth to become world points again. It is measured along world z alone,
    // which suits a camera that looks along that axis: camera z -10 and position z 5 give 15.
    const float depth = Math::Abs(camera->GetTransform()->Position().z - position.z);
    return camera->ScreenToWorldPoint({camera->WorldToScreenPoint(position).XY(), depth});
}

Vector3 EngineExtend::ConvertToWorld(Part component) {
    return ConvertToWorld(component->GetTransform()->Position());
}

Vector3 EngineExtend::CameraToUIPos(Vector3 position, const Ref<Camera>& camera) {
    // Viewport coordinates are relative to each camera's view, so the two cameras may differ in
    // size and place. The z carried across is the distance from `camera`, reused as the distance
    // from the main one.
    return Camera::Main()->ViewportToWorldPoint(camera->WorldToViewportPoint(position));
}

Vector3 EngineExtend::CameraToUIPos(Part component, const Ref<Camera>& camera) {
    return CameraToUIPos(component->GetTransform()->Position(), camera);
}

float EngineExtend::ToAngle(Node transform, Vector2 point) {
    const Vector3 local = transform->InverseTransformPoint(point);
    // The arctangent covers only -90 to 90 degrees, so the sign of x picks the half: local (1, 1)
    // gives 45 + 90 = 135, and (-1, 1) gives -45 + 270 = 225. Straight above, x is 0 and the
    // quotient infinite, which gives 90 + 90 = 180. A point on the transform's own origin divides
    // 0 by 0 and yields NaN.
    return Math::Atan(local.y / local.x) * Math::Rad2Deg + (local.x < 0 ? 270.0f : 90.0f);
}

float EngineExtend::GetDistance(Node from, Node to) {
    return Vector3::Distance(from->Position(), to->Position());
}

std::string EngineExtend::SerializeObject(const Map<std::string, Value>& values) {
    return ToJson(values).Write();
}

std::string EngineExtend::SerializeObjectToJson(const Map<std::string, Value>& values) {
    return SerializeObject(values);
}

List<Ref<Sprite>> EngineExtend::GetSprites(const Ref<SpriteAtlas>& atlas) {
    List<Ref<Sprite>> sprites = atlas->Sprites;
    sprites.SortBy([](const Ref<Sprite>& sprite) { return sprite->Name(); });
    return sprites;
}

void EngineExtend::LogMissing(Part component, const std::type_info& type) {
    const std::string name = Demangle(type.name());
    // Keeps what follows the last colon, so "Engine::Text" is logged as "Text". Without a colon,
    // rfind gives npos, and adding 1 wraps it to 0, which keeps the whole name.
    Log::Error("NAME:{0} no has component {1}", component->Name(), name.substr(name.rfind(':') + 1));
}
