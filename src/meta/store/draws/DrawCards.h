// The store's sections of card boxes.
#pragma once

#include "meta/store/draws/DrawBoxViews.h"
#include "ui/common/rewards/HeroCardItems.h"

namespace App::UI {

class DrawCell : public Component, public GlobalEventSender {
public:
    const Ref<Store::DrawCardBox>& Box() const { return _drawCardBox; }
    /// `callback` refreshes the owning section.
    void SetData(const Ref<Store::DrawCardBox>& drawCardBox, Action<> callback);
    void FreshUI();
    void ActiveAdsObject(bool active);

    void ClickButtonDiamond();
    void ClickButtonAd();
    void ClickShowDetail();
    /// Shows the rules.
    void ClickShowDrawCardDetail();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    /// False when the box has ended.
    bool ShowTimeLeft();
    void Expire();
    void Draw();
    bool OpenDetail();

    Ref<Text> _textTile;
    Ref<Text> _textTime;
    Ref<Text> _textGemCost;
    Ref<Text> _textDescription;
    Ref<Image> _imageBoxDown;
    Ref<Image> _imageBoxUp;
    Ref<CommonItemHero> _commonItemHero;
    Ref<GameObject> objFreeHint;
    Ref<GameObject> adsNode;
    Ref<GameObject> gemNode;
    Ref<GameObject> objGem;
    Ref<GameObject> objOther;
    int gemBtnRawSize = 0;
    int gemBtnChangeSize = 0;

    Ref<DrawCardsConfig> _drawCardsConfig;
    Ref<Store::DrawCardBox> _drawCardBox;
    Action<> _reconnectCallback;
    /// The store id and end of the box whose expiry has already caused a refetch.
    std::pair<int, int64_t> _refetchedFor;
    EventSubscriber _subscriber;
};

/// The ordinary boxes. Until the offer is fetched they are built from the tables.
class DrawCards : public Component {
public:
    virtual void FreshUI();
    void FreshDrawCardBox(const List<Ref<Store::DrawCardBox>>& boxes);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    Ref<DrawCell> _drawCell;
    Ref<Transform> _content;
    List<Ref<DrawCell>> _drawCells;
    EventSubscriber _subscriber;
};

/// The limited boxes.
class DrawSpecialCard : public DrawCards {
public:
    void FreshUI() override;

protected:
    void OnEnable() override { FreshUI(); }
};

}  // namespace App::UI
