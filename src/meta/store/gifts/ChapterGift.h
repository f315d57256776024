// The store's carousel of packs for the chapters that the player has passed.
#pragma once

#include "foundation/Events.h"
#include "meta/store/StorePurchaseEvents.h"
#include "ui/common/lists/BasicAdapters.h"
#include "ui/common/rewards/HeroCardItems.h"

class InappConfig;
class StoreChapterConfig;

namespace App::UI {

class ChapterGiftModel : public MyListItemModel {
public:
    // Set by ShowPacks before the model reaches a cell, which reads it without a null test.
    Ref<StoreChapterConfig> storeChapterConfig;
};

// One page of the carousel. UpdateItem has to come before ClickButton, which buys the pack of the
// model stored there.
class ChapterGiftCell : public BasicListItemView {
public:
    void UpdateItem(const Ref<MyListItemModel>& model) override;
    void ClickButton();

private:
    void ShowProduct(const Ref<InappConfig>& product, int chapterId);

    Ref<Text> _textChapterId;
    Ref<Text> _textTitle;
    /// The crossed-out price.
    Ref<Text> textPriceOrigal;
    Ref<Text> textPrice;
    /// Its parent is the discount badge.
    Ref<Text> textDiscountDesc;
    Ref<Text> _textPayOnce;
    Ref<Image> imageBg;
    Ref<Transform> cellsContent;
    Ref<CommonGiftItem> _commonGiftItem;
    /// By chapter.
    List<Color> payOnceColors;

    Ref<ChapterGiftModel> _chapterGiftModel;
};

}  // namespace App::UI

namespace App::Store::UI {

class ChapterGift : public Component, public GlobalEventSender {
public:
    // The index must be valid; unlike ShowPage, this does not check it.
    void RemoveItemIndex(int index);
    void ClickButtonLeft() { ShowPage(_cellIndex - 1); }
    void ClickButtonRight() { ShowPage(_cellIndex + 1); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPacks();
    void ShowModels();
    void ShowPage(int index);
    void OnPurchase(const StorePurchaseEvent& event);
    void OnVoucherPurchase(const StoreVoucherPurchaseEvent& event);
    // Shared end of both purchase paths. An id or product that fits no listed pack changes
    // nothing.
    void CountPurchase(int packId, const std::string& productId);

    Ref<BasicListAdapter> basicListAdapter;
    Ref<GameObject> objButtonLeft;
    Ref<GameObject> objButtonRight;

    // The page that ShowPage opened last, from which the arrows step.
    int _cellIndex = 0;
    // In table order. The positions are also the adapter's page indexes, so a change here must be
    // followed by ShowModels.
    List<Ref<App::UI::ChapterGiftModel>> _chapterGiftModels;
    EventSubscriber _subscriber;
};

}  // namespace App::Store::UI
