// Short forms for what screens and battles do to scene objects all the time.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Camera;
class Graphic;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
class Text;
class Value;
}  // namespace Engine

/// An empty handle is an error, unless an operation says otherwise.
class EngineExtend {
public:
    using Node = const Ref<Transform>&;
    using Part = const Ref<Component>&;

    // These throw for a transform that is no rectangle.
    static void SetPivot(Node rect, float x, float y);
    static void SetWidth(Node rect, float width);
    static void SetHeight(Node rect, float height);
    static void SetSize(Node rect, float width, float height);
    static void SetSize(Node rect, float size);
    static void SetAnchorPos(Node rect, float x, float y);
    static void SetAnchorPos(Node rect, Vector2 position);
    static void SetAnchorPosX(Node rect, float x);
    static void SetAnchorPosY(Node rect, float y);

    // An axis that is not given keeps its value.
    static void SetLocPos(Node transform, float x, float y, float z);
    static void SetLocPos(Node transform, float x, float y);
    static void SetLocPos(Node transform, Vector2 position);
    static void SetLocPosX(Node transform, float x);
    static void SetLocPosY(Node transform, float y);
    static void SetLocPosZ(Node transform, float z);
    /// `x` is in screen units.
    static void Set3DLocPosX(Node transform, float x);
    static void SetPos(Node transform, float x, float y);
    static void SetRotationAroundZ(Node transform, float degrees);
    static void SetLocalRotationAroundZ(Node transform, float degrees);
    /// x and y only.
    static void SetScale(Node transform, float value);
    static void SetScaleX(Node transform, float value);
    static void SetScaleY(Node transform, float value);
    static void SetScale3(Node transform, float value);
    static void SetScale3(Node transform, float x, float y, float z);

    // A float runs from 0 to 1, an integer from 0 to 255.
    static void SetAlpha(const Ref<Graphic>& graphic, float alpha);
    static void SetAlpha(const Ref<Graphic>& graphic, int alpha);
    static void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha);
    static void SetAlpha(const Ref<SpriteRenderer>& renderer, int alpha);
    // These reach the object and its active descendants.
    static void SetColors(Node transform, Color color);
    static void SetShadowColors(const Ref<Engine::Text>& text, Color color);

    /// Empty when the path finds nothing.
    static Ref<Transform> Find(Part component, const std::string& path);
    /// Throws when the path finds nothing.
    template <class T>
    static Ref<T> FindC(Part component, const std::string& path) {
        return Find(component, path)->GetComponent<T>();
    }
    template <class T>
    static Ref<T> FindC(const std::string& path) {
        return GameObject::Find(path)->GetComponent<T>();
    }
    /// Logs an error when the object has no `T`.
    template <class T>
    static Ref<T> GetC(Part component) {
        Ref<T> found = component->GetComponent<T>();
        if (!found) LogMissing(component, typeid(T));
        return found;
    }
    template <class T>
    static Ref<T> GetOrCreateComponent(const Ref<GameObject>& object) {
        return object->GetOrAddComponent<T>();
    }
    /// Empty for a plain transform.
    static Ref<RectTransform> AsRT(Part component);
    static Base::Rect Rect(Part component);
    static List<Ref<Transform>> GetChildArray(Node transform);
    /// The names from the top ancestor down, joined with ".".
    static std::string GetFullName(Node transform);

    static bool IsActive(Part component);
    static void ShowSelf(Part component);
    static void HideSelf(Part component);
    static void SetActive(Node transform, bool active);
    /// Kills the component's tweens and destroys its object.
    static void DestroySelf(Part component);
    static void DestroysInChildren(Node transform);
    static bool IsNull(const Ref<Object>& object) { return !object; }
    static bool IsNoNull(const Ref<Object>& object) { return !IsNull(object); }
    // These reach the object and its active descendants.
    static void SetLayers(const Ref<GameObject>& object, int layer);
    static void SetLayers(const Ref<GameObject>& object, const std::string& layerName);
    static void SetLayers(Node transform, int layer);

    /// To the screen and back through the main camera, at the position's own distance from it.
    static Vector3 ConvertToWorld(Vector3 position);
    static Vector3 ConvertToWorld(Part component);
    /// The point that the main camera shows where `camera` shows the position.
    static Vector3 CameraToUIPos(Vector3 position, const Ref<Camera>& camera);
    static Vector3 CameraToUIPos(Part component, const Ref<Camera>& camera);
    /// The direction of a world point in the transform's space: 0 below, 90 right, 180 above, 270 left.
    static float ToAngle(Node transform, Vector2 point);
    static float GetDistance(Node from, Node to);

    static std::string SerializeObject(const Map<std::string, Value>& values);
    static std::string SerializeObjectToJson(const Map<std::string, Value>& values);
    /// Sorted by name.
    static List<Ref<Sprite>> GetSprites(const Ref<SpriteAtlas>& atlas);

private:
    static void LogMissing(Part component, const std::type_info& type);
};
