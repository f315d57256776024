/*
 * Draws what the running tutorial shows over the other screens, and turns the skip button into
 * calls on `TutorialsManager`. `Initialize` starts each play with a clear mask that takes no taps;
 * the manager then resets the hole, the finger and the taps at each step, before the step's own
 * method runs. The finger is moved or delayed by tweens that are found again only by their target,
 * so whoever ends a step has to kill them through `StopFinger`.
 */
#include "meta/tutorials/TutorialsView.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "foundation/layers/LayerManager.h"
#include "meta/tutorials/TutorialsManager.h"

namespace GameModule::Tutorials {

using namespace App;

using UI::SetShown;

void HollowOutMask::SetShowRect(float x, float y, float width, float height) {
    _showRect = {x, y, width, height};
    Log::Info("Rect:{0}", _showRect);
    SetVerticesDirty();
}

// Covers the mask with four bands around the hole. For a size of 1000 by 2000 and a hole at (100,
// 200) of 300 by 400, the top band ends at y 200, the bottom one starts at -200, the left one ends
// at x 100 and the right one starts at 400. An all-zero hole leaves the side bands flat, and the
// other two cover everything.
void HollowOutMask::OnPopulateMesh(MeshData& mesh) {
    const auto band = [&](float left, float top, float right, float bottom) {
        const int first = mesh.VertexCount();
        for (const Vector2 corner : {Vector2{left, top}, {left, bottom}, {right, bottom}, {right, top}})
            mesh.AddVertex(corner, GetColor(), {});
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    };
    const Vector2 half = _size / 2;
    const auto [x, y, width, height] = _showRect;
    band(-half.x, half.y, half.x, y);
    band(-half.x, y - height, half.x, -half.y);
    band(-half.x, y, x, y - height);
    band(x + width, y, half.x, y - height);
}

void HollowOutMask::Awake() {
    Graphic::Awake();
    _size = GetRectTransform()->Size();
}

void TutorialsView::Awake() {
    uiCamera = LayerManager::Instance()->GetTransform()->Find("UICamera")->GetComponent<Camera>();
    _skipButton->AddClick(BindWeak(this, &TutorialsView::OnSkipButtonClick));
}

void TutorialsView::OnDestroy() {
    Tweens::Kill(this);
}

void TutorialsView::Initialize(bool canSkip) {
    _canSkip = canSkip;
    SetShown(maskImage, true);
    maskImage->SetAlpha(0);
    SetShown(hintBg, false);
    SetShown(anyRegionText, false);
    SetShown(_skipButton, false);
    ShowBoardInput(false);
    maskButton->SetInteractable(false);
}

void TutorialsView::UpdateStep(int step) {
    SetShown(_skipButton, _canSkip && step >= ConfigManager::GetConfig<ConstConfig>()->TutorialsSkipMinStep);
}

void TutorialsView::OnSkipButtonClick() {
    const auto tutorials = TutorialsManager::Instance();
    // On any step, not only "Target": a control lifted by a button step would be destroyed with the view.
    tutorials->GetFunctionCallBack().InvokeSafe();
    tutorials->Skip();
    if (const auto& game = GamePlay::GameManager::Instance()->SelfGame()) game->GameFightWaiting = false;
}

Ref<GamePlay::TouchInputReader> TutorialsView::GamePlayTouchInput() {
    if (!_gamePlayTouchInput) _gamePlayTouchInput = _touchInputHolder->GetOrAddComponent<GamePlay::TouchInputReader>();
    return _gamePlayTouchInput;
}

void TutorialsView::PlayLoop(const std::string& key, Vector2 localPosition) const {
    static const Map<std::string, std::string> clips{
        {"click", "finger-click"}, {"up", "finger-dir1"}, {"down", "finger-dir2"}};
    SetShown(fingerAnimation, true);
    fingerAnimation->GetTransform()->SetLocalPosition(localPosition);
    // A key outside the map is taken as the clip's own name.
    fingerAnimation->Play(clips.ContainsKey(key) ? clips[key] : key);
}

void TutorialsView::PlayMoveTile(const std::string& key, Vector2 from, Vector2 to) const {
    const auto finger = fingerAnimation->GetTransform();
    SetShown(finger, true);
    Tweens::Kill(finger);
    finger->SetLocalScale(Vector3::One);
    finger->SetLocalPosition(from);
    if (key != "drag-up") return;
    // Each round takes 0.2 + 1 + 0.5 = 1.7 and the loop has no end, so it runs until a kill by its
    // target stops it.
    Tweens::Sequence()
        ->SetTarget(finger)
        ->AppendInterval(0.2f)
        ->Append(Tweens::LocalMove(finger, to, 1))
        ->AppendInterval(0.5f)
        ->SetLoops(Engine::Tween::Endless);
}

void TutorialsView::StopFinger() {
    Tweens::Kill(fingerAnimation->GetTransform());
    // The delayed start of a finger has the view as its target; left alive, it would show the
    // finger during a later step.
    Tweens::Kill(this);
    fingerAnimation->GetTransform()->SetLocalScale(Vector3::One);
    SetShown(fingerAnimation, false);
}

Vector2 TutorialsView::WorldToLocalPoint(Vector3 worldPosition) const {
    const Vector2 onScreen = Camera::Main()->WorldToScreenPoint(worldPosition);
    return GetTransform()->InverseTransformPoint(uiCamera->ScreenToWorldPoint(onScreen));
}

void TutorialsView::SetRectHollowRegion(const Ref<RectTransform>& target) const {
    // `_clickRegion` serves as a ruler: it takes the target's place and size, and its anchored
    // position is then read as the hole's corner. Its pivot and anchors must therefore make that
    // the top left corner, measured from the mask's middle.
    _clickRegion->SetPosition(target->Position());
    _clickRegion->SetSizeDelta(target->SizeDelta());
    const Vector2 corner = _clickRegion->AnchoredPosition();
    maskImage->SetShowRect(corner.x, corner.y, _clickRegion->SizeDelta().x, _clickRegion->SizeDelta().y);
}

}  // namespace GameModule::Tutorials
