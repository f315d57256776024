// The rewards that gather while the player is away. The server works out all of it; these screens show its records.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "net/http/HttpHolder.h"
#include "ui/common/effects/UIGrayscaleImage.h"
#include "ui/common/rewards/CommonItem.h"

namespace App::UI::PatrolRevenue {

class PatrolRevenueLayer;

/// A claim shows its rewards before `onSucceed` runs.
class PatrolHttpRequest {
public:
    using Handler = Action<const Json&>;

    static Ref<HttpLibrary::HttpHolder> GetOffLineAward(Handler onSucceed, bool mask);
    static void ReceiveOfflineAward(Handler onSucceed);
    /// `type` 0 is for an advert, and 1 is paid.
    static void FastReceiveOfflineRevenue(int type, Handler onSucceed);
};

class PatrolRewardView : public Component {
public:
    /// Shows the record's "items".
    void ResetOfflineItems(const Json& record);
    void ClearItems();
    void AddItem(int id, int count);

private:
    Ref<CommonItem> _commonItem;
    Ref<Transform> _content;
};

/// Counts the time patrolled up to its limit.
class PatrolTimeView : public Component {
public:
    void Initialize(int patrolTimeMaxSec, int patrolTime);
    void SetExplored();

protected:
    void Awake() override { _exploringColor = _text->GetColor(); }
    void OnDestroy() override;

private:
    Ref<Text> _text;
    std::string _languageExploring;
    std::string _languageExplored;
    Color _exploredColor{0.5f, 0.5f, 0.5f, 1};
    Color _exploringColor;
};

class PatrolDetailsView : public Component {
public:
    void Initialize(const Json& data);
    void UpdateFastPatrol(const Json& fastRecord);
    void UpdateFastPatrol();
    void ClickFastPatrol();
    void ClickClaim();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<PatrolRevenueLayer> _controller;
    Ref<PatrolTimeView> _patrolTime;
    Ref<Text> _textCoinRevenue;
    Ref<Text> _textExpRevenue;
    Ref<Text> _textPatrolRevenueHint;
    Ref<Oxbow::UI::Button> _buttonFastPatrol;
    Ref<Oxbow::UI::Button> _buttonClaim;
    Ref<Utility::UIGrayscaleImage> _imageFastPatrol;
    Ref<Utility::UIGrayscaleImage> _imageClaim;
    Ref<GameObject> _objRedDotFast;
    Ref<GameObject> _objRedDot;
    Json _fastPatrolAward;
};

class PatrolRevenueLayer : public PopupLayerContent {
public:
    /// Runs only after a claim.
    Action<> OnCloseCallback;

    static Ref<PatrolRevenueLayer> Create();
    void CloseSelf();

protected:
    void Awake() override;

private:
    Ref<PatrolDetailsView> _details;
    Ref<PatrolRewardView> _rewards;
};

/// Gives hours of patrol at once, for an advert or a price.
class FastPatrolLayer : public PopupLayerContent {
public:
    /// Gets the new offer after each fast patrol.
    Action<const Json&> OnCloseCallback;

    static Ref<FastPatrolLayer> Create();
    void Initialize(const Json& record);
    void ClickButtonAds();
    void ClickButtonEnergy();

protected:
    void Awake() override;

private:
    void Patrol(int type);

    Ref<PatrolRewardView> _reward;
    Ref<Text> _textRevenueHint;
    Ref<Text> _textAdsNumber;
    Ref<Text> _textBuyNumber;
    Ref<Text> _textBuyCount;
    Ref<Image> _imageBuyIcon;
    Ref<Oxbow::UI::Button> _buttonAds;
    Ref<Oxbow::UI::Button> _buttonBuy;

    Json _fastPatrolAward;
    /// -1 for none.
    int _buyId = -1;
    int _buyCount = 0;
};

class PatrolRevenueEntrance : public Component {
public:
    void ClickEntrance();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Ref<GameObject> _root;
    Ref<Oxbow::UI::Button> _button;
    Ref<GameObject> _redDot;
    Ref<HttpLibrary::HttpHolder> _getOffLineAwardHolder;
};

}  // namespace App::UI::PatrolRevenue
