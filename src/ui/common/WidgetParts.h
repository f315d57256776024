// Filling the parts of a screen. A part that its template leaves out is skipped.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

class AssetRef;

namespace App::UI {

void SetShown(const Ref<GameObject>& part, bool shown);
template <std::derived_from<Component> T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) SetShown(part->GetGameObject(), shown);
}

void SetText(const Ref<Text>& label, const std::string& text);
/// Shows the text of `key` in the player's language.
void SetTextKey(const Ref<Text>& label, const std::string& key);

/// Empty when `asset` is.
Ref<Sprite> LoadSprite(const Ref<AssetRef>& asset);
/// Without a picture the image keeps the one it has.
void SetPicture(const Ref<Image>& image, const Ref<Sprite>& picture);
void SetPicture(const Ref<Image>& image, const Ref<AssetRef>& picture);
/// Also without a picture, which leaves the image without one.
void ReplacePicture(const Ref<Image>& image, const Ref<Sprite>& picture);
void ReplacePicture(const Ref<Image>& image, const Ref<AssetRef>& picture);

/// Hides them at once, so that layouts forget them before the frame ends.
void DestroyChildren(const Ref<Transform>& parent);
/// The same, from the last child to the first.
void DestroyChildrenFromLast(const Ref<Transform>& parent);

}  // namespace App::UI
