// What a tutorial shows: a mask with a hole, a hint and a finger.
#pragma once

#include "battle/board/input/TouchInputReader.h"
#include "engine/animation/Animator.h"
#include "foundation/layers/LayerContent.h"
#include "foundation/widgets/Button.h"
#include "ui/common/WidgetParts.h"

namespace GameModule::Tutorials {

class HollowOutMask : public Graphic {
public:
    /// `x` and `y` are the hole's top left corner, from the mask's middle.
    void SetShowRect(float x, float y, float width, float height);

protected:
    void Awake() override;
    void OnPopulateMesh(MeshData& mesh) override;

private:
    Rect _showRect;
    /// The mask's own size when it was made.
    Vector2 _size;
};

class TutorialsView : public LayerContent {
public:
    Ref<HollowOutMask> maskImage;
    float maskAlpha = 0.7f;
    /// Covers the screen.
    Ref<Oxbow::UI::Button> maskButton;
    Ref<Animator> fingerAnimation;
    Ref<Text> hintText;
    /// Holds the finger, and whatever is lifted above the mask.
    Ref<Transform> content;
    Ref<Text> anyRegionText;
    Ref<Image> hintBg;
    Ref<Camera> uiCamera;

    void Initialize(bool canSkip);
    void UpdateStep(int step);
    void OnSkipButtonClick();

    /// Reads the battle's board through the mask, while it is shown.
    Ref<App::GamePlay::TouchInputReader> GamePlayTouchInput();
    void ShowBoardInput(bool shown) const { _touchInputHolder->SetActive(shown); }

    void PlayLoop(const std::string& key, Vector2 localPosition) const;
    /// Only "drag-up" moves the finger.
    void PlayMoveTile(const std::string& key, Vector2 from, Vector2 to) const;
    void StopFinger();

    /// For a point of the battle's world.
    Vector2 WorldToLocalPoint(Vector3 worldPosition) const;
    void SetRectHollowRegion(const Ref<RectTransform>& target) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Oxbow::UI::Button> _skipButton;
    Ref<GameObject> _touchInputHolder;
    Ref<RectTransform> _clickRegion;

    Ref<App::GamePlay::TouchInputReader> _gamePlayTouchInput;
    bool _canSkip = false;
};

}  // namespace GameModule::Tutorials
