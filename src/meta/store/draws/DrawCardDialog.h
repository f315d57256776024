// Opening a card box: one card after another, then all of them.
#pragma once

#include "engine/animation/Animator.h"
#include "foundation/layers/LayerContent.h"
#include "foundation/widgets/Button.h"
#include "meta/store/draws/DrawCardItem.h"

class DrawCardsConfig;
namespace Engine {
class Animator;
}

namespace App::UI {

class DrawCardDialog : public LayerContent {
public:
    /// Empty when the update holds no hero card.
    static Ref<DrawCardDialog> Create(const Ref<UpdateDataResponseData>& updateData,
                                      const Ref<DrawCardsConfig>& drawCardsConfig);
    static Ref<DrawCardDialog> CreateByBoxId(const Ref<UpdateDataResponseData>& updateData, int boxId);
    void Initialize(const Ref<UpdateDataResponseData>& updateData, const Ref<DrawCardsConfig>& drawCardsConfig);

    // The events of the opening animation. Without `ShowReward` the dialog never goes on.
    void CardLightEffect();
    void CardSLightEffect();
    void ShowReward(const Engine::AnimationEvent& animationEvent);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RevealNext();
    Routine ShowProgressAfterDraw();
    void ShowSummary();
    void ShowCardsLeft();
    void ShowMarks(const ItemModel& card);

    Ref<GameObject> _objTitle;
    Ref<Text> _textRewardCount;
    Ref<RectTransform> _rootNode;
    Ref<Transform> _contentNode;
    Ref<GameObject> _objUnlocked;
    Ref<GameObject> _objContinue;
    Ref<GameObject> _objCompose;
    Ref<DrawCardItem> _drawCardItem;
    Ref<Image> _imageBoxOpen;
    Ref<Image> _imageBoxDown;
    Ref<Image> _imageBoxUp;
    Ref<Oxbow::UI::Button> _buttonOpen;
    Ref<Oxbow::UI::Button> _buttonContinue;
    Ref<Animator> _animator;
    Ref<Animator> _animatorCardLight;
    Ref<Animator> _animatorCardSLight;

    /// The best come last. Absent until the dialog is initialised.
    std::optional<List<ItemModel>> _rewardItems;
    List<HeroModel> _unLockHero;
    List<int> _newHeroItemId;
    int _haveShowCount = 0;
    Vector3 _drawCardPos;
};

class DrawCardRewardDialog : public LayerContent {
public:
    static Ref<DrawCardRewardDialog> Create();
    void Initialize(const List<ItemModel>& items, const List<int>& newHeroItemId);

protected:
    void Awake() override;

private:
    void ClickClose();

    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<Transform> _contentNode;
    Ref<DrawCardItem> _drawCardItem;
    /// Gold is shown as a number, not as a card.
    Ref<Text> _textFixedCount;
};

}  // namespace App::UI
