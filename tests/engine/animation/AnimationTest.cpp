// Skeletons and animators, from their files to what they draw and announce.
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "startup/assets/AssetBundleManager.h"
#include "tests/support/AnimationListener.h"
#include "tests/support/Content.h"

using namespace Engine;
using Oxbow::AssetBundles::AssetBundleManager;

namespace {

// The expected numbers below come from these files. The body rests at (0, 1) and the arm at (1, 0)
// from it, so the arm is at (1, 1). Values in an animation are offsets from that rest: "lift" with
// y 2 puts the body at height 3. A single value holds for the whole animation, while a pair runs
// from start to end. The hat has no picture until a skin gives it one.
const ContentTest::Sources Files = {
    {"art/small.svg", R"(<svg width="100" height="100"/>)"},
    {"art/large.svg", R"(<svg width="200" height="200"/>)"},
    {"parts/Rig.skeleton.yaml", R"(
bones:
  body: {pos: [0, 1]}
  arm: {parent: body, pos: [1, 0]}
slots:
  body: art/small
  hat: {bone: arm}
animations:
  turn: {duration: 1, ease: Linear, body: {angle: [0, 90]}, events: {0: go, 0.5: half}}
  lift: {duration: 0.5, body: {y: 2, alpha: 0.5}}
  blink: {duration: 1, body: {sprite: [skin, none]}}
)"},
    {"art/Knight.skeleton.yaml", R"(
use: Rig
skins:
  default: {body: {color: "#ff0000"}}
  veteran: {hat: large}
)"},
    {"art/KnightView.yaml", "SkeletonAnimation: {skeletonDataAsset: Knight}"},
    {"art/Box.animator.yaml", R"(
default: closed
states:
  closed: {duration: 1, loop: true, Lid: {y: 0}}
  open:
    duration: 0.5
    ease: Linear
    next: gone
    Lid: {y: [0, 2], alpha: [1, 0]}
    events: {0: OnCue(1), 0.25: OnMoment, 0.3: OnMoment(lid), 0.5: OnCue(2)}
  gone: {duration: 0, Lid: {active: false}}
)"},
    {"art/BoxView.yaml",
     "AnimationListener: {}\n/Box: {Animator: {controller: Box}, /Lid: {pos: [0, 1], SpriteRenderer: {}}}"},
};

// Stands in for the renderer and keeps the geometry that it is handed; texture, material and
// outline are dropped.
struct Recording : DrawList {
    void Draw(const MeshData& mesh, const Matrix4& placement, Texture*, const Material*, const TextOutline&) override {
        Quads.Add(mesh);
        // The placement is applied to the stored copy, so tests compare final positions and the
        // mesh of the caller stays as it was.
        for (Vertex& vertex : Quads.Last().Vertices) vertex.Position = placement.MultiplyPoint(vertex.Position);
    }
    List<MeshData> Quads;
};

class AnimationTest : public ContentTest {
protected:
    AnimationTest() {
        // The content has to be in place before the bundle manager is asked for an asset from it.
        UseContent(Files);
        _view = Instantiate(AssetBundleManager::Instance()->LoadAsset<GameObject>("art", "KnightView"))
                    ->GetComponent<SkeletonAnimation>();
        _state = _view->State();
        // Handlers on the state hear every track. A finished pass is noted as "turn! " and an
        // event as its bare name, so one string records the order of both.
        _state->Complete += [this](Ref<TrackEntry> entry) { _notes += entry->GetAnimation()->Name() + "! "; };
        _state->Event += [this](Ref<TrackEntry>, std::string name) { _notes += name + " "; };
    }
    List<MeshData> Drawn() {
        Recording recording;
        _view->Submit(recording);
        return recording.Quads;
    }
    Vector2 Arm() { return _view->GetSkeleton()->BonePosition("arm"); }

    Ref<SkeletonAnimation> _view;
    Ref<AnimationState> _state;
    std::string _notes;
};

TEST_F(AnimationTest, SkinsDressASharedRig) {
    ASSERT_EQ(Drawn().Count(), 1);
    _view->InitialSkinName = "veteran";
    // The skin name is only a starting value, so the view is initialized again to put it on.
    _view->Initialize(true);
    const List<MeshData> quads = Drawn();
    ASSERT_EQ(quads.Count(), 2);
    // The veteran skin names only the hat, yet the body is still red: a named skin is laid over
    // the default one.
    EXPECT_EQ(quads[0].Vertices[0].Color, Color32(255, 0, 0));
    // The hat is 200 pixels wide, which is 2 units, and is centred on the arm at (1, 1). Its far
    // corner is therefore at (2, 2).
    EXPECT_EQ(quads[1].Vertices[2].Position, Vector3(2, 2));
    EXPECT_THROW(_view->GetSkeleton()->SetSkin("nobody"), ArgumentError);
    EXPECT_TRUE(_view->GetMaterial()->HasProperty("_Black"));

    _view->SetAnimationName("blink");
    // At 0.6 of the one second, "blink" has gone from the skin's picture to none, so the body is
    // no longer drawn and only the hat remains.
    StepSeconds(0.6f);
    EXPECT_EQ(Drawn().Count(), 1);
}

TEST_F(AnimationTest, AGraphicPlaysTheSameSkeletonInCanvasUnits) {
    const auto graphic = GameObject::CreateUi("Graphic")->AddComponent<SkeletonGraphic>();
    // The graphic runs one step without any skeleton, which checks that it takes up data assigned
    // later.
    Step();
    graphic->SkeletonDataAsset = _view->SkeletonDataAsset;
    graphic->StartingAnimation = "lift";
    graphic->SetAlpha(0.5f);
    Step();
    Recording recording;
    graphic->Render(recording, 0);
    // One unit is 100 canvas units here. The lifted body is at height 3, or 300, and half of the
    // 100 pixel picture adds 50 each way.
    EXPECT_EQ(recording.Quads[0].Vertices[2].Position, Vector3(50, 350));
    // The alpha of the animation and that of the graphic multiply: 0.5 * 0.5 * 255 is 63.75,
    // rounded to 64.
    EXPECT_EQ(recording.Quads[0].Vertices[2].Color.a, 64);
}

TEST_F(AnimationTest, QueuedAnimationsAnnounceEachEventAndPassOnce) {
    // The same 2.7 seconds pass in one update or in 27, and the notes must be equal. "lift" ends
    // at 0.5, then "turn" loops from 0.5, 1.5 and 2.5, with "half" at 1.0 and 2.0. The next "half"
    // would come at 3.0. A pass is announced as complete before the first event of the next one.
    for (const int steps : {1, 27}) {
        _notes.clear();
        _state->ClearTracks();
        _state->AddAnimation(0, "lift", false);
        _state->AddAnimation(0, "turn", true);
        for (int i = 0; i < steps; ++i) _state->Update(2.7f / static_cast<float>(steps));
        EXPECT_EQ(_notes, "lift! go half turn! go half turn! go ");
    }
}

TEST_F(AnimationTest, AHandlerMayReplaceTheAnimation) {
    // This handler belongs to the one entry and runs as well as the one on the state. It replaces
    // the looping entry in the middle of an update that has time left for further passes, and none
    // of them may be announced.
    _state->SetAnimation(0, "turn", true)->Complete = [this](Ref<TrackEntry>) {
        _state->SetAnimation(0, "lift", false);
    };
    _state->Update(5);
    _state->Update(5);
    _state->Update(5);
    EXPECT_EQ(_notes, "go half turn! lift! ");
}

TEST_F(AnimationTest, TracksLayerHoldTheirEndAndFadeOut) {
    _state->SetAnimation(0, "turn", false);
    _state->SetAnimation(1, "lift", false);
    _state->Update(3);
    // Both animations are past their end and keep their last pose. The turn of 90 degrees swings
    // the arm from (1, 0) to (0, 1) about the body, which the other track holds at height 3.
    EXPECT_EQ(Arm(), Vector2(0, 4));
    _state->SetEmptyAnimation(1, 0.2f);
    _state->Update(0.1f);
    // Half of the 0.2 second fade has passed, so half of the lift is left: the arm drops from 4 to
    // 3.
    EXPECT_EQ(Arm(), Vector2(0, 3));
    _view->TimeScale = 0;
    // If time still ran, these steps would finish the fade and bring the arm down to (0, 2).
    Step(30);
    EXPECT_EQ(Arm(), Vector2(0, 3));
    _state->ClearTracks();
    // Without tracks the skeleton returns to its rest pose at once, with no update in between.
    EXPECT_EQ(Arm(), Vector2(1, 1));
}

TEST_F(AnimationTest, AnAnimatorMovesNodesCallsMethodsAndGoesOn) {
    const auto box = Instantiate(AssetBundleManager::Instance()->LoadAsset<GameObject>("art", "BoxView"));
    const auto animator = box->GetComponentInChildren<Animator>();
    const auto lid = box->GetComponentInChildren<SpriteRenderer>();
    EXPECT_EQ(animator->CurrentState(), "closed");
    animator->Play("open");
    // The state now stands at 0.25 seconds, half of its duration. The lid has moved 1 of its 2
    // units up from its rest at 1, and its alpha has fallen from 1 to 0.5.
    Step(16);
    EXPECT_NEAR(lid->GetTransform()->Position().y, 2, 1e-3f);
    EXPECT_NEAR(lid->GetColor().a, 0.5f, 1e-3f);
    Step(60);
    // The second cue lies exactly on the end of "open" and is still called before the animator
    // goes on to "gone". The listener sits on the root, above the node with the animator.
    EXPECT_EQ(box->GetComponent<AnimationListener>()->Heard, (List<int>{1, 2}));
    // The method receives the text in the brackets and the time of the event. Without brackets the
    // text is empty, hence the two spaces.
    EXPECT_EQ(box->GetComponent<AnimationListener>()->Given,
              (List<std::string>{"OnMoment  0.250000", "OnMoment lid 0.300000"}));
    EXPECT_FALSE(lid->GetGameObject()->ActiveSelf());

    box->SetActive(false);
    box->SetActive(true);
    Step();
    // Switching the object off and on starts again from the default state, whose offset of 0 puts
    // the lid back at its rest height.
    EXPECT_EQ(lid->GetTransform()->Position().y, 1);
}

TEST_F(AnimationTest, ThePackerNamesMistakes) {
    // Each file has one mistake and must give exactly one error. The cases with "root" declare no
    // bones, so that bone exists in every skeleton. In {2: 0} the key is a time, beyond the
    // duration of 1. Method names in animator events are checked while packing, not when the event
    // is due.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"skeleton", "bones: {arm: {parent: body}}", "no bone 'body'"},
        {"skeleton", "skins: {gold: {hat: none}}", "no slot 'hat'"},
        {"skeleton", "animations: {a: {duration: 1, root: {y: {2: 0}}}}", "outside the duration"},
        {"skeleton", "animations: {a: {duration: 1, root: {y: [0, 1 Wobbly]}}}", "no ease 'Wobbly'"},
        {"animator", "states: {a: {duration: 1, next: b}}", "no state 'b'"},
        {"animator", "states: {a: {duration: 1, events: {0: NoSuchMethod}}}", "NoSuchMethod"},
    };
    for (const auto& [kind, yaml, message] : cases) {
        const List<std::string> errors = PackErrors({{Format("art/Bad.{0}.yaml", kind), yaml}});
        ASSERT_EQ(errors.Count(), 1) << yaml;
        EXPECT_THAT(errors[0], testing::HasSubstr(message));
    }
}

}  // namespace
