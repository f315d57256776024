/*
 * Lists the chapter packs that the player can still buy, shows them as pages with arrows, and
 * takes a pack away once its limit is reached. ShowPacks filters the table into models, ShowModels
 * passes them to the list adapter and opens the last page, and a cell draws its model in
 * UpdateItem. A purchase event finds its pack by id and raises the stored count, after which the
 * list is redrawn or the page removed. The adapter must be initialised before the first ShowPacks.
 */
#include "meta/store/gifts/ChapterGift.h"

#include "foundation/language/LanguageManager.h"
#include "meta/store/IAPManager.h"
#include "meta/store/StoreEvents.h"
#include "meta/store/gifts/GiftSupport.h"

using App::Gifts::Detail::RowOf;

namespace App::UI {

void ChapterGiftCell::UpdateItem(const Ref<MyListItemModel>& model) {
    _chapterGiftModel = Cast<ChapterGiftModel>(model);
    const StoreChapterConfig& pack = *_chapterGiftModel->storeChapterConfig;
    SetText(_textChapterId, ToText(pack.ChapterId));
    // A name with no translation, or an empty one, falls back to a built title, such as `Chapter 3
    // Gift Pack` for chapter 3.
    std::optional<std::string> title;
    const bool isNamed = LanguageManager::Instance()->GetLanguage(pack.Name, title) && !title->empty();
    SetText(_textTitle, isNamed ? *title : Format("Chapter {0} Gift Pack", pack.ChapterId));
    ShowProduct(RowOf<InappConfigTable>(pack.StoreId), pack.ChapterId);
    SetPicture(imageBg, pack.Res);
}

void ChapterGiftCell::ShowProduct(const Ref<InappConfig>& product, int chapterId) {
    // Each part is switched on or off on every call, because a reused cell may still show the
    // state of another pack.
    const bool isReduced = product && product->ShowOriginalPrice > 0;
    SetShown(textPrice, product != nullptr);
    SetShown(cellsContent, product != nullptr);
    SetShown(textPriceOrigal, isReduced);
    if (!product) return;

    SetText(textPrice, IAPManager::Instance()->GetLocalizedPrice(product));
    if (isReduced) SetText(textPriceOrigal, IAPManager::Instance()->GetShowOriginalPrice(product));
    SetShown(textDiscountDesc->GetTransform()->Parent(), !product->ShowDiscount.empty());
    SetText(textDiscountDesc, product->ShowDiscount + "%");
    // Chapters count from 1 and colours from 0, so chapter 3 takes index 2. A chapter beyond the
    // list leaves the label's colour as it was.
    if (payOnceColors.HasIndex(chapterId - 1)) _textPayOnce->SetColor(payOnceColors[chapterId - 1]);
    // Mends a missing reward: a cell hidden for a shorter list before would stay hidden when a longer one reuses it.
    Gifts::Detail::ShowRewards(cellsContent, _commonGiftItem, RewardParse::ReplaceBox(product->Items));
}

void ChapterGiftCell::ClickButton() {
    const StoreChapterConfig& pack = *_chapterGiftModel->storeChapterConfig;
    const auto product = RowOf<InappConfigTable>(pack.StoreId);
    if (!product) return Log::Error("{0} not existed", pack.StoreId);
    // The pack's id goes along with the product, and CountPurchase later looks for the pack by
    // that id.
    IAPManager::Instance()->Purchase(product, pack.Id, false);
}

}  // namespace App::UI

namespace App::Store::UI {

void ChapterGift::Start() {
    // Subscribed until destroyed, not just while active: with no packs the section hides itself,
    // and a chapter update must still be able to bring it back.
    _subscriber.Subscribe<StorePurchaseEvent>(Bind(this, &ChapterGift::OnPurchase))
        .Subscribe<StoreVoucherPurchaseEvent>(Bind(this, &ChapterGift::OnVoucherPurchase))
        .Subscribe<UserData::ChapterUpdateEvent>(Bind(this, &ChapterGift::ShowPacks));
    basicListAdapter->InitAdapter();
    ShowPacks();
}

void ChapterGift::OnDestroy() {
    _subscriber.Dispose();
}

void ChapterGift::ShowPacks() {
    _chapterGiftModels.Clear();
    for (const auto& pack : ConfigManager::GetConfig<StoreChapterConfigTable>()->Rows().Values()) {
        // The current chapter is not passed yet: at a `MaxChapter` of 5 the packs of chapters 1 to
        // 4 qualify.
        if (pack->ChapterId >= DB::User->MaxChapter()) continue;
        if (DB::User->PurchaseChapter.Get(pack->ChapterId) >= pack->Count) continue;
        _chapterGiftModels.Add(New<App::UI::ChapterGiftModel>());
        _chapterGiftModels.Last()->storeChapterConfig = pack;
    }
    ShowModels();
}

// Changes the list only. Unless the stored count has reached the limit, the next ShowPacks brings
// the pack back.
void ChapterGift::RemoveItemIndex(int index) {
    _chapterGiftModels.RemoveAt(index);
    ShowModels();
}

void ChapterGift::ShowModels() {
    const bool hasPacks = !_chapterGiftModels.IsEmpty();
    DispatchEvent<App::UI::HasChapterEvent>(hasPacks);
    GetGameObject()->SetActive(hasPacks);
    if (!hasPacks) return;

    BasicListAdapter::Models models;
    for (const auto& model : _chapterGiftModels) models.Add(model);
    basicListAdapter->OnDataReset(models);
    // Opens the last page, also after a removal; the page that was open before is not restored.
    ShowPage(models.Count() - 1);
}

void ChapterGift::ShowPage(int index) {
    // Ignores steps past either end. With three packs, index 0 hides the left arrow and index 2
    // the right one.
    if (!_chapterGiftModels.HasIndex(index)) return;
    _cellIndex = index;
    basicListAdapter->ScrollTo(index);
    App::UI::SetShown(objButtonLeft, index > 0);
    App::UI::SetShown(objButtonRight, index < _chapterGiftModels.Count() - 1);
}

void ChapterGift::OnPurchase(const StorePurchaseEvent& event) {
    if (event.Success() && event.IAPResponseData()) CountPurchase(event.IAPResponseData()->GiftId, event.ProductId());
}

void ChapterGift::OnVoucherPurchase(const StoreVoucherPurchaseEvent& event) {
    CountPurchase(event.GiftID(), event.ProductID());
}

void ChapterGift::CountPurchase(int packId, const std::string& productId) {
    // Mends a lost purchase: counted on the page shown only, a page turned while paying would keep its pack on offer.
    const int index =
        _chapterGiftModels.FindIndex([=](const auto& model) { return model->storeChapterConfig->Id == packId; });
    // Purchases of other goods arrive here too, so finding no pack is normal.
    if (index < 0) return;
    const auto pack = _chapterGiftModels[index]->storeChapterConfig;
    const auto product = RowOf<InappConfigTable>(pack->StoreId);
    // Mends a wrong count: a voucher purchase of another gift whose id matches the pack's would count for it.
    if (!product || product->ProductID() != productId) return;

    // Counted by chapter, not by pack id. With a limit of 2, the first purchase stores 1 and
    // redraws, and the second stores 2 and removes the page.
    const int count = DB::User->PurchaseChapter.Get(pack->ChapterId) + 1;
    DB::User->PurchaseChapter.Set(pack->ChapterId, count);
    count < pack->Count ? basicListAdapter->Refresh() : RemoveItemIndex(index);
}

}  // namespace App::Store::UI
