/*
 * Hands out copies from the arcade's pool through Take and gets them back either by GiveBack or,
 * for effects, by a timer that PlayEffect sets on the copy.
 */
#include "arcade/numbergate/Support.h"

#include "arcade/ArcadeManager.h"
#include "foundation/audio/AudioManager.h"
#include "startup/assets/AssetRef.h"

namespace App::Arcade::NumberGate::Detail {

Ref<GameObject> LoadTemplate(const std::string& path) {
    return AssetRef::Parse(path)->Load<GameObject>();
}

Ref<GameObject> Take(const Ref<GameObject>& original, const Ref<Transform>& parent,
                     std::optional<Vector2> localPosition) {
    const auto object = ArcadeManager::Instance()->GameObjectPool->Get(original);
    // False keeps the local values, so without a `localPosition` the copy sits at its own offset
    // under the parent.
    object->GetTransform()->SetParent(parent, false);
    if (localPosition) object->GetTransform()->SetLocalPosition(*localPosition);
    // Activated last, so that it appears already in place.
    object->SetActive(true);
    return object;
}

void GiveBack(const Ref<GameObject>& object) {
    if (!object) return;
    const auto pooled = object->GetComponent<Pool::PooledObject>();
    pooled ? pooled->Recycle() : Destroy(object);
}

void PlayEffect(const Ref<GameObject>& original, const Ref<Transform>& parent, Vector2 worldPosition, float seconds) {
    // Take wants a local position, hence the conversion into the parent's space.
    const auto pooled =
        Take(original, parent, parent->InverseTransformPoint(worldPosition))->GetComponent<Pool::PooledObject>();
    pooled->Method = Pool::RecycleMethod::Time;
    pooled->Duration = seconds;
}

void PlaySound(const std::string& key) {
    AudioManager::Instance()->PlaySound(key);
}

}  // namespace App::Arcade::NumberGate::Detail
