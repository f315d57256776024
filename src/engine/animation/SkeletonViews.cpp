// The two components that show a skeleton: in the world, and among the widgets.
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/host/Time.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

// Gives each of the two views its own skeleton, made lazily and driven every update. Initialize
// and GetSkeleton lead here; the existing Skeleton object is reloaded in place, so handles to it
// stay good. As long as the skeleton's Data is empty, each GetSkeleton tries again, which lets an
// asset that is set late still show up. Update then advances the animation state, and Submit or
// Draw hands the skeleton a matrix, a colour and a material.
void Build(Ref<Skeleton>& skeleton, const Ref<SkeletonData>& data, const std::string& skin,
           const std::string& animation, bool loop) {
    if (!skeleton) skeleton = New<Skeleton>();
    skeleton->Load(data, skin);
    if (data && data->FindAnimation(animation)) skeleton->State()->SetAnimation(0, animation, loop);
}

}  // namespace

void SkeletonAnimation::Awake() {
    // One material is shared by all components that were given none of their own.
    static const auto flashable = New<Material>(Shader::Find("Skeleton/TintBlack"));
    if (!SharedMaterial()) SetMaterial(flashable);
    Initialize(false);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (overwrite || !_skeleton || !_skeleton->Data()) {
        Build(_skeleton, SkeletonDataAsset, InitialSkinName, _animationName, Loop);
    }
}

Ref<Skeleton> SkeletonAnimation::GetSkeleton() {
    Initialize(false);
    return _skeleton;
}

std::string SkeletonAnimation::AnimationName() const {
    if (!_skeleton) return _animationName;
    const Ref<TrackEntry> entry = _skeleton->State()->GetCurrent(0);
    return entry && entry->GetAnimation() ? entry->GetAnimation()->Name() : "";
}

void SkeletonAnimation::SetAnimationName(std::string name) {
    // A template or a copy that is still being set up has no skeleton yet.
    if (_skeleton && _skeleton->Data()) {
        // The entry may be null. AnimationName then gives "", which differs from the non-empty
        // name, so the test below ends before it reads the entry.
        const Ref<TrackEntry> entry = State()->GetCurrent(0);
        if (name.empty()) {
            State()->ClearTrack(0);
        } else if (name != AnimationName() || entry->Loop != Loop ||
                   (!Loop && entry->TrackTime() >= entry->GetAnimation()->Duration())) {
            // Setting the same name with the same Loop leaves a running animation alone, but
            // replays a finished one: with a duration of 2, a track time of 1.5 changes nothing
            // while 2 starts it over.
            State()->SetAnimation(0, name, Loop);
        }
    }
    _animationName = std::move(name);
}

void SkeletonAnimation::Update() {
    State()->Update(Time::DeltaTime() * TimeScale);
}

void SkeletonAnimation::Submit(DrawList& list) {
    GetSkeleton()->Draw(list, GetTransform()->LocalToWorld(), Color::White, SharedMaterial().Get());
}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (overwrite || !_skeleton || !_skeleton->Data()) {
        Build(_skeleton, SkeletonDataAsset, InitialSkinName, StartingAnimation, StartingLoop);
    }
}

Ref<Skeleton> SkeletonGraphic::GetSkeleton() {
    Initialize(false);
    return _skeleton;
}

void SkeletonGraphic::Update() {
    State()->Update((UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * TimeScale);
}

void SkeletonGraphic::Draw(DrawList& list, const Material& material) {
    const Matrix4 toCanvasUnits = Matrix4::Scale(Vector3::One * Sprite::DefaultPixelsPerUnit);
    GetSkeleton()->Draw(list, GetTransform()->LocalToWorld() * toCanvasUnits, GetColor(), &material);
}

}  // namespace Engine
