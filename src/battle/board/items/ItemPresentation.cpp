// How items appear, vanish and light up.
#include "battle/board/items/ItemPresentation.h"

#include "battle/board/BoardSupport.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace App::GamePlay::Tiles::Module {

using namespace BoardSupport;

namespace {

// Scales an item's transform up from nothing when it appears and down to nothing when it goes,
// with an effect at its position each time. PreProcess has to run before the create tween, which
// sets no starting scale itself. The highlight works apart from both, on the sprite renderer's own
// transform and material.
constexpr float CreateEffectSeconds = 0.5f;
constexpr const char* OutlineKeyword = "_OUTLINEENABLED";
constexpr Vector3 Punch{0.1f, 0.1f, 0};
constexpr float PunchSeconds = 0.36f;

}  // namespace

void ZoomCreate::PreProcess() {
    Owner()->GetTransform()->SetLocalScale(Vector3::Zero);
}

TweenRef ZoomCreate::GetCreateTween() {
    const Ref<Transform> view = Owner()->GetTransform();
    RecycleAfter(ShowEffect(ViewConst()->TileCreateEffect, view->Position()), CreateEffectSeconds);
    return Tweens::Scale(view, Vector3::One, ViewConst()->TileItemZoomCreateDuration);
}

TweenRef ZoomDestroy::GetDestroyTween() {
    const Ref<Transform> view = Owner()->GetTransform();
    const auto effect = ShowEffect(ViewConst()->TileDestroyEffect, view->Position());
    // The callback holds the item's recycler and the effect by value, so it does not reach back
    // through this component. Both go back only once the scale has reached zero.
    return Tweens::Scale(view, Vector3::Zero, ViewConst()->TileItemZoomDestroyDuration)
        ->OnComplete([recycleItem = RecyclerOf(Owner()), effect] {
            recycleItem();
            if (effect) effect->Recycle();
        });
}

void SpriteOutlineHighlight::SetHighlight(bool highlight) {
    const auto drawn = Owner() ? Owner()->GetComponent<IRenderer>() : nullptr;
    const auto renderer = drawn ? drawn->SpriteRenderer() : nullptr;
    if (!renderer) return;

    const Ref<Transform> view = renderer->GetTransform();
    // A punch still running is stopped and the scale reset, so that quickly repeated highlights
    // each start from one instead of from a half-swollen size.
    Tweens::Kill(view);
    view->SetLocalScale(Vector3::One);
    if (highlight) {
        renderer->GetMaterial()->EnableKeyword(OutlineKeyword);
        Tweens::PunchScale(view, Punch, PunchSeconds)->OnComplete([view] { view->SetLocalScale(Vector3::One); });
    } else if (renderer->SharedMaterial() && renderer->SharedMaterial()->IsKeywordEnabled(OutlineKeyword)) {
        // Asked first, so that a tile that never lit up goes on sharing its material.
        renderer->GetMaterial()->DisableKeyword(OutlineKeyword);
    }
}

void SpriteOutlineHighlight::BeforeDestroy() {
    SetHighlight(false);
}

}  // namespace App::GamePlay::Tiles::Module
