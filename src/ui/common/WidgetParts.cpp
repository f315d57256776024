/*
 * Fills, hides and clears widget parts, passing over null ones so that callers need no checks of
 * their own. SetPicture and ReplacePicture differ in what a missing picture does to the image.
 */
#include "ui/common/WidgetParts.h"

#include "foundation/language/LanguageExtend.h"
#include "startup/assets/AssetRef.h"

namespace App::UI {

void SetShown(const Ref<GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetTextKey(const Ref<Text>& label, const std::string& key) {
    if (label) LanguageExtendRichText::SetLang(label, key);
}

Ref<Sprite> LoadSprite(const Ref<AssetRef>& asset) {
    return asset ? asset->Load<Sprite>() : nullptr;
}

void SetPicture(const Ref<Image>& image, const Ref<Sprite>& picture) {
    if (image && picture) image->SetSprite(picture);
}

void SetPicture(const Ref<Image>& image, const Ref<AssetRef>& picture) {
    // Tests the image first, so that no asset is loaded for a part that is not there.
    if (image) SetPicture(image, LoadSprite(picture));
}

void ReplacePicture(const Ref<Image>& image, const Ref<Sprite>& picture) {
    if (image) image->SetSprite(picture);
}

void ReplacePicture(const Ref<Image>& image, const Ref<AssetRef>& picture) {
    // A null asset loads as a null sprite, which clears the image.
    ReplacePicture(image, LoadSprite(picture));
}

namespace {

void DestroyChild(const Ref<Transform>& child) {
    child->GetGameObject()->SetActive(false);
    Destroy(child->GetGameObject());
}

}  // namespace

void DestroyChildren(const Ref<Transform>& parent) {
    if (!parent) return;
    // Walks a copy of the list, as removing children may change the parent's own.
    for (const auto& child : List(parent->Children())) DestroyChild(child);
}

void DestroyChildrenFromLast(const Ref<Transform>& parent) {
    if (!parent) return;
    const auto children = List(parent->Children());
    // Starts at Count() - 1, so a parent without children is passed over.
    for (int i = children.Count() - 1; i >= 0; --i) DestroyChild(children[i]);
}

}  // namespace App::UI
