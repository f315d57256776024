/*
 * Gives a test a square canvas and works its widgets with a simulated pointer. Test points are
 * measured from the canvas's middle, and OnScreen turns them into screen pixels before they reach
 * Input or the hit test. Each press, move and release is followed by a Step, so widgets meet them
 * in separate frames. Draw submits the canvas to a list that records meshes.
 */
#include "tests/support/UiTest.h"

#include "engine/render/Screen.h"

using namespace Engine;

namespace {

constexpr int CanvasSide = 1000;
constexpr int PullFrames = 10;

class Recorder : public DrawList {
public:
    List<UiTest::DrawnMesh> Drawn;

    void Draw(const MeshData& mesh, const Matrix4&, Texture*, const Material*, const TextOutline&) override {
        // Stores the state current at this call next to the mesh, since it may differ for the next
        // one.
        Drawn.Add({mesh, State});
    }
};

}  // namespace

UiTest::UiTest() {
    Screen::SetSize(CanvasSide, CanvasSide);
    const Ref<GameObject> object = GameObject::CreateUi("Canvas");
    object->AddComponent<HitTester>();
    Root = object->AddComponent<Canvas>();
}

UiTest::~UiTest() {
    // The screen size is global and would otherwise carry over into later tests.
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
}

Ref<GameObject> UiTest::Node(Vector2 size, Vector2 position, const Ref<GameObject>& parent) const {
    const Ref<GameObject> object = GameObject::CreateUi("Node", parent ? parent->GetTransform() : Root->GetTransform());
    object->GetRectTransform()->SetSizeDelta(size);
    object->GetRectTransform()->SetAnchoredPosition(position);
    return object;
}

Ref<GameObject> UiTest::Box(Vector2 size, Vector2 position, const Ref<GameObject>& parent) const {
    const Ref<GameObject> object = Node(size, position, parent);
    object->AddComponent<Image>();
    return object;
}

Vector2 UiTest::OnScreen(Vector2 point) {
    // The middle (0, 0) becomes (500, 500).
    return point + Vector2::One * (static_cast<float>(CanvasSide) / 2);
}

Ref<GameObject> UiTest::HitAt(Vector2 point) {
    return PointerSystem::HitTest(OnScreen(point)).Target;
}

void UiTest::Tap(Vector2 point) {
    Input::PointerDown(OnScreen(point));
    Step();
    Release();
}

void UiTest::Pull(Vector2 from, Vector2 to) {
    Input::PointerDown(OnScreen(from));
    Step();
    // Counts from 1 because the press already stands at `from`; frame 10 lands exactly on `to`.
    for (int frame = 1; frame <= PullFrames; ++frame) {
        Input::PointerMove(OnScreen(Vector2::Lerp(from, to, static_cast<float>(frame) / PullFrames)));
        Step();
    }
}

void UiTest::Release() {
    Input::PointerUp(Input::PointerPosition());
    Step();
}

List<UiTest::DrawnMesh> UiTest::Draw() const {
    Recorder recorder;
    Root->Submit(recorder);
    return recorder.Drawn;
}
