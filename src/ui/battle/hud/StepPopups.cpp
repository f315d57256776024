// The pop-ups of the steps that a battle gains, on the HUDs that show them.
#include "ui/battle/hud/StepPopups.h"

#include "battle/board/Board.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/extend/TweenShortcuts.h"
#include "startup/pools/GameObjectPool.h"
#include "ui/battle/BattleScreenSupport.h"

namespace App::GamePlay::UI::StepPopups {

namespace {

constexpr float AdditionDelay = 2;
constexpr float AdditionRise = 50;
constexpr float AdditionSeconds = 1;
constexpr float ComboRise = 80;
constexpr float ComboSeconds = 2;

void ShowGain(const Ref<GameObject>& popup, int steps) {
    SetText(popup->GetTransform()->Find("Count")->GetComponent<Text>(), Format("+{0}", steps));
}

}  // namespace

void ShowAddition(const Ref<Transform>& hud, const Ref<GameObject>& popup, int steps) {
    // The text changes at once, though the pop-up appears only after the wait of 2 seconds.
    ShowGain(popup, steps);
    const Ref<Transform> moving = popup->GetTransform();
    // Taken before anything moves. The pop-up is reused, so it must return here, or each gain
    // would start 50 units higher than the last.
    const Vector3 rest = moving->LocalPosition();
    Tweens::Sequence()
        ->SetTarget(hud)
        ->AppendInterval(AdditionDelay)
        ->AppendCallback([moving] { SetShown(moving, true); })
        ->Append(Tweens::LocalMoveY(moving, rest.y + AdditionRise, AdditionSeconds)->SetEase(Ease::Linear))
        ->AppendCallback([moving, rest] {
            SetShown(moving, false);
            moving->SetLocalPosition(rest);
        });
}

void ShowCombo(const Ref<Transform>& hud, const Ref<GameObject>& popupTemplate, Vector2Int cell, int count,
               Ref<Camera>& mainCamera, Ref<Canvas>& rootCanvas) {
    // Each combo gets its own copy, so several can rise at the same time.
    const Ref<GameObject> popup = GameManager::Instance()->GameObjectPool()->Get(popupTemplate);
    const Ref<Transform> transform = popup->GetTransform();
    transform->SetParent(hud, false);
    // The handles belong to the caller, who keeps them for the next combo and so saves the
    // lookups.
    if (!mainCamera) mainCamera = Camera::Main();
    if (!rootCanvas) rootCanvas = hud->GetComponentInParent<Canvas>()->RootCanvas();
    // The cell goes from the board to the world, from there to the screen through the main camera,
    // and then into the HUD's own coordinates through the canvas's camera. The two cameras can
    // differ, so the screen point is needed in between.
    const Vector2 world = Screens::SelfGame()->Board()->Index2Position(cell);
    const Vector2 screen = RectUtility::WorldToScreenPoint(mainCamera, {world.x, world.y, 0});
    const Vector2 point = RectUtility::ScreenToLocalPoint(hud, screen, rootCanvas->EventCamera());
    transform->SetLocalPosition({point.x, point.y, 0});
    // A pooled copy may keep the state of its last use, so place, scale and text are all set
    // before it becomes active.
    transform->SetLocalScale({1, 1, 1});
    ShowGain(popup, count);
    popup->SetActive(true);
    Tweens::LocalMoveY(transform, point.y + ComboRise, ComboSeconds)->SetEase(Ease::Linear)->OnComplete([popup] {
        // The copy is a child of the HUD and may have been destroyed with it during the 2 seconds
        // of rising.
        if (popup) popup->GetComponent<Pool::PooledObject>()->Recycle();
    });
}

}  // namespace App::GamePlay::UI::StepPopups
