// Searches and describes the visible scene.
#include "tools/drive/Inspect.h"

#include "base/Format.h"
#include "base/Text.h"
#include "battle/board/input/TouchInputReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/text/Markup.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Drive {
namespace {

// Adds an object before its children, and leaves out the whole branch below an inactive object or
// a canvas group faded to nothing. Groups above the starting object are not looked at.
void Collect(const Ref<GameObject>& object, List<Ref<GameObject>>& found) {
    if (!object->ActiveInHierarchy()) return;
    if (const auto group = object->GetComponent<CanvasGroup>(); group && group->Enabled() && group->Alpha() <= 0)
        return;
    found.Add(object);
    for (const Ref<Transform>& child : object->GetTransform()->Children()) Collect(child->GetGameObject(), found);
}

// Objects under a canvas are projected with that canvas's camera, the others with the main camera.
Vector2 ToScreen(const Ref<GameObject>& object, Vector2 local) {
    const Ref<Transform>& transform = object->GetTransform();
    const Ref<Camera> camera =
        object->GetComponentInParent<Canvas>() ? RectUtility::CameraOf(transform) : Camera::Main();
    return RectUtility::WorldToScreenPoint(camera, transform->TransformPoint(local));
}

// The object's actual class counts, not the declared one: App::UI::SettingLayer becomes
// SettingLayer. A name without a colon stays whole.
std::string ShortClassName(const Object& object) {
    const std::string name = Demangle(typeid(object).name());
    const auto colon = name.rfind(':');
    return colon == name.npos ? name : name.substr(colon + 1);
}

// The blank in front belongs to the result, so the caller can append it as it is; without a sprite
// nothing is added.
std::string SpriteNameOf(const Ref<Component>& component) {
    Ref<Sprite> sprite;
    if (const auto image = As<Image>(component)) sprite = image->GetSprite();
    if (const auto renderer = As<SpriteRenderer>(component)) sprite = renderer->GetSprite();
    return sprite ? " " + sprite->Name() : "";
}

// Makes one line, such as: Play  at 640,360 size 200x80 [Image button] "Start".
std::string Describe(const Ref<GameObject>& object) {
    std::string line = object->Name();
    const Vector2Int middle = Vector2Int::RoundToInt(ScreenPointOf(object));
    line += Format("  at {0},{1}", middle.x, middle.y);
    if (const RectTransform* rect = object->GetTransform()->AsRect()) {
        // Both corners are projected first, so the size is in screen units: a 100 by 40 rectangle
        // drawn at twice its size gives 200x80.
        const Vector2Int size =
            Vector2Int::RoundToInt(ToScreen(object, rect->GetRect().Max()) - ToScreen(object, rect->GetRect().Min()));
        line += Format(" size {0}x{1}", size.x, size.y);
    }
    for (const Ref<Component>& component : object->Components()) {
        if (!Is<Transform>(component) && component->Enabled())
            line += " [" + ShortClassName(*component) + SpriteNameOf(component) + "]";
    }
    // Line breaks are written as a backslash and an n, which keeps each object on one line of the
    // dump.
    const std::string text = Strings::Replace(TextOf(object), "\n", "\\n");
    return text.empty() ? line : line + " \"" + text + "\"";
}

}  // namespace

// A null root stands for all roots of the world.
List<Ref<GameObject>> VisibleObjects(const Ref<GameObject>& root) {
    List<Ref<GameObject>> found;
    for (const Ref<GameObject>& top : root.Get() ? List<Ref<GameObject>>{root} : World::Roots()) Collect(top, found);
    return found;
}

std::string PathOf(const Ref<GameObject>& object) {
    const Ref<Transform> parent = object->GetTransform()->Parent();
    return parent ? PathOf(parent->GetGameObject()) + "/" + object->Name() : object->Name();
}

// The slash put before both sides makes whole names match: Body/Item fits RootTrans/Body/Item but
// not RootTrans/MyBody/Item. The first test spares most objects the building of their path.
bool HasPathEnding(const Ref<GameObject>& object, std::string_view path) {
    return path.ends_with(object->Name()) && ("/" + PathOf(object)).ends_with("/" + std::string(path));
}

// Gives the characters left after the markup is parsed, or an empty text without an enabled label.
// If both kinds of label are present, the WorldText wins.
std::string TextOf(const Ref<GameObject>& object) {
    std::string source;
    if (const auto label = object->GetComponent<Text>(); label && label->Enabled()) source = label->GetText();
    if (const auto label = object->GetComponent<WorldText>(); label && label->Enabled()) source = label->Text();
    std::string plain;
    for (const StyledCharacter& one : Markup::Parse(source, {}).Characters)
        Strings::AppendCodePoint(plain, one.Character);
    return plain;
}

// A rectangle is aimed at in its centre, which need not be its pivot; other objects at their
// origin.
Vector2 ScreenPointOf(const Ref<GameObject>& object) {
    const RectTransform* rect = object->GetTransform()->AsRect();
    return ToScreen(object, rect ? rect->GetRect().Center() : Vector2::Zero);
}

Vector2 LinkPointOf(const Ref<GameObject>& object, const std::string& id) {
    const Ref<RichText> label = object->GetComponentInChildren<RichText>();
    if (!label) throw Error(PathOf(object) + " shows no rich text");
    const TextInfo& shown = label->GetTextInfo();
    const int found = shown.Links.FindIndex([&](const TextLink& each) { return each.Id == id; });
    // A link without characters has no place to point at, so it counts as missing.
    if (found < 0 || shown.Links[found].CharacterCount == 0)
        throw Error(PathOf(object) + " has no link \"" + id + "\"");
    const TextLink& link = shown.Links[found];
    // Aims at the middle character: a link that starts at 10 with 5 characters gives character 12.
    // If the link wraps, the point still lies on the link, since the height comes from that
    // character's own line.
    const TextCharacter& middle = shown.Characters[link.FirstCharacter + link.CharacterCount / 2];
    const TextLine& line = shown.Lines[middle.LineNumber];
    return ToScreen(label->GetGameObject(), {(middle.Left + middle.Right) / 2, (line.Bottom + line.Top) / 2});
}

// An empty result means that the pointer gets through; otherwise it is the reason, worded for a
// message.
std::string ObstacleTo(const Ref<GameObject>& object) {
    const Vector2 point = ScreenPointOf(object);
    if (!Screen::SafeArea().Contains(point)) return "it is off the screen";
    const Ref<GameObject> hit = PointerSystem::HitTest(point).Target;
    // Objects of the world are worked through whatever part of the world takes the pointer there, but a screen over
    // them, such as a waiting mask or an advert, holds it; a HUD that reads the board's touches itself does not.
    if (!object->GetComponentInParent<Canvas>()) {
        const bool covered =
            hit && hit->GetComponentInParent<Canvas>() && !hit->GetComponent<App::GamePlay::TouchInputReader>();
        return covered ? "it is covered by " + PathOf(hit) : "";
    }
    if (!hit) return "nothing there takes the pointer";
    const Ref<Transform>& target = object->GetTransform();
    // The nearest click handler above the hit object. Both handlers are turned into components so
    // that they can be compared.
    const auto control = As<Component>(hit->GetComponentInParent<IPointerClickHandler>());
    // The hit may be a part of the object, an ancestor of it, or a neighbour under the same click
    // handler, such as a button's picture when its label is sought.
    const bool reaches = hit->GetTransform()->IsChildOf(target) || target->IsChildOf(hit->GetTransform()) ||
                         (control && control == As<Component>(object->GetComponentInParent<IPointerClickHandler>()));
    return reaches ? "" : "it is covered by " + PathOf(hit);
}

std::string DumpHierarchy(const Ref<GameObject>& root) {
    std::string text;
    for (const Ref<GameObject>& object : VisibleObjects(root)) {
        // Indents by two blanks for each ancestor up to the scene's root, even if the dump starts
        // lower: an object with three ancestors gets six.
        for (auto above = object->GetTransform()->Parent(); above; above = above->Parent()) text += "  ";
        text += Describe(object) + "\n";
    }
    return text;
}

}  // namespace Drive
