// What a card box can give, and the popups that explain its random cards.
#pragma once

#include "foundation/layers/LayerContent.h"
#include "meta/store/draws/DrawBoxViews.h"
#include "ui/common/rewards/HeroCardItems.h"

namespace LuaScript {
class LuaBehaviour;
}

namespace App::UI {

// `SetData` hands over everything the layer works from: the config row of the box, the box itself
// and the action that the draw button stands for. Until it has run, the references below are empty
// and `_callback` holds nothing.
class DrawCardDetail : public LayerContent {
public:
    /// `callback` draws.
    void SetData(const Ref<DrawCardsConfig>& drawCardsConfig, const Ref<Store::DrawCardBox>& drawCardBox,
                 Action<> callback);

protected:
    void Start() override;
    // Ends the event subscriptions together with the layer, so that no event reaches a handler of
    // a destroyed object.
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    void FreshUI();
    void ShowRewards();
    Ref<LuaScript::LuaBehaviour> AddReward(const std::string& reward);
    void ClickDraw();

    Ref<Text> _textName;
    Ref<Text> _textCost;
    Ref<Text> _textTime;
    Ref<Image> _imageBoxDown;
    Ref<Image> _imageBoxUp;
    Ref<Oxbow::UI::Button> _buttonDraw;
    Ref<Transform> _contentOtherReward;
    Ref<LuaScript::LuaBehaviour> _commonItemPrefab;
    Ref<GameObject> _objTime;
    Ref<GameObject> _objGem;
    Ref<GameObject> _objOther;

    Ref<DrawCardsConfig> _drawCardsConfig;
    Ref<Store::DrawCardBox> _drawCardBox;
    Action<> _callback;
    bool _useOtherCost = false;
    EventSubscriber _subscriber;
};

/// The heroes that a random card can turn into. Scripts open it.
class RandomCardDetail : public LayerContent {
public:
    // Takes the config row of the random card, not its id, so the caller looks the row up first.
    void Initialize(const Ref<ItemConfig>& item);

protected:
    void Awake() override;

private:
    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<Oxbow::UI::Button> _buttonCloseButtom;
    Ref<Text> _textTitle;
    Ref<Image> _imageIcon;
    Ref<Common::RandomCardItemHero> heroItem;
    Ref<Transform> rewardNode;
};

/// Tells how a hero is unlocked.
class RandomCardLockInfo : public LayerContent {
public:
    void Initialize(int level);
    // This setter and the next one both replace the whole text of the same label, so the later
    // call wins.
    void SetTextFromEvent(int value) { SetTextKey(text, "get_source_acticity"); }
    void SetTextFormNoSource() { SetTextKey(text, "No_Source"); }

private:
    Ref<Text> text;
};

}  // namespace App::UI
