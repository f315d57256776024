/*
 * Searches the live scene for active widgets and plays a finger on them. `Find` and `ShowsText`
 * share one search over the roots and their children, and `Tap` finds its target with `Find`, then
 * feeds pointer events to `Input` with frames stepped between them.
 */
#include "tests/support/Screens.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace Screens {

using namespace Engine;

namespace {

template <class T, class Test>
Ref<T> FindShown(Test test) {
    for (const auto& root : World::Roots()) {
        for (const Ref<T>& part : root->GetComponentsInChildren<T>()) {
            // Tests the whole chain of parents, so an active widget under an inactive panel does
            // not count as shown.
            if (part->GetGameObject()->ActiveInHierarchy() && test(*part)) return part;
        }
    }
    return nullptr;
}

}  // namespace

Ref<GameObject> Find(const std::string& name) {
    const auto found = FindShown<Transform>([&](Transform& node) { return node.GetGameObject()->Name() == name; });
    return found ? found->GetGameObject() : nullptr;
}

bool ShowsText(const std::string& text) {
    return FindShown<Text>([&](Text& label) { return label.GetText() == text; }) != nullptr;
}

void Tap(const std::string& name) {
    EngineTest::Step();
    const auto target = Find(name);
    if (!target) throw Error(name + " is not shown");
    const Ref<RectTransform> rect = target->GetRectTransform();
    // The middle goes from the widget's own space to the world, then through its canvas's camera
    // to the screen.
    const Vector2 point =
        RectUtility::WorldToScreenPoint(RectUtility::CameraOf(rect), rect->TransformPoint(rect->GetRect().Center()));
    // Press and release each get a frame, so that the game sees them as two events in order.
    Input::PointerDown(point);
    EngineTest::Step();
    Input::PointerUp(point);
    EngineTest::Step();
}

}  // namespace Screens
