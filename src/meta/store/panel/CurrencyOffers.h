// The store's sections that sell gems and gold.
#pragma once

#include "meta/store/StoreManager.h"
#include "ui/home/HomeWidgets.h"

class InappConfig;
class StoreExchangeConfig;

namespace App::UI {

class StoreGemCell;

/// The part of a gem cell that offers the day's unpaid claims.
class ProductFree : public Component {
public:
    void SetData(const Ref<InappConfig>& config, const Ref<StoreGemCell>& cell);
    void FreshUI();
    bool HasFree() const { return _adObject->ActiveSelf(); }
    /// False when there is nothing to claim.
    bool FreeReward();
    void HttpPostFreeProduct(bool isFree);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<Text> _priceText;
    Ref<GameObject> _adObject;
    Ref<GameObject> _adIcon;
    Ref<Text> _claimText;
    Ref<GameObject> _redDot;
    Ref<InappConfig> _config;
    Weak<StoreGemCell> _cell;
};

class StoreGemCell : public Component {
public:
    void SetData(const Ref<InappConfig>& config);
    void FreshUI();
    void FreshAdCellUI();
    void ClickButton();
    void PurchaseFinish(const Store::StorePurchaseEvent& event);
    void OnStoreVoucherPurchaseEvent(const Store::StoreVoucherPurchaseEvent& event);

protected:
    void Awake() override;
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    void CountPurchase();

    /// The amount while the double bonus is on offer.
    Ref<Text> _nameText;
    Ref<Text> _otherNameText;
    Ref<Text> _priceText;
    Ref<ProductFree> _productFree;
    Ref<Image> _picture;
    Ref<GameObject> _doubleBadge;
    Ref<GameObject> _discountLine;
    Ref<Text> _doubleText;
    Ref<Text> _doubleDescription;
    /// Empty while the cell is unused.
    Ref<InappConfig> _config;
    EventSubscriber _subscriber;
};

class StorePurchaseGem : public Component {
public:
    void UpdateContent();
    void RefreshCells();

protected:
    void Start() override;
    void OnEnable() override { RefreshCells(); }
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    Ref<Transform> _content;
    Ref<StoreGemCell> _cellTemplate;
    List<Ref<StoreGemCell>> _cells;
    EventSubscriber _subscriber;
};

class StoreExchangeMoneyCell : public Component {
public:
    void SetData(const Ref<StoreExchangeConfig>& config);
    void FreshUI();
    void FreshAdCellUI();
    void ClickButton();
    void ExchangeMoney(bool isFree);

private:
    // These take the row that was tapped: a cell destroyed meanwhile holds none.
    void OnConfirmed(const Ref<StoreExchangeConfig>& row, std::string answer);
    void ExchangeMoney(const Ref<StoreExchangeConfig>& row, bool isFree);

    Ref<Text> _goldText;
    Ref<Text> _priceText;
    Ref<GameObject> _adObject;
    Ref<GameObject> _priceObject;
    Ref<Image> _picture;
    Ref<GameObject> _adIcon;
    Ref<Text> _claimText;
    Ref<GameObject> _redDot;
    /// Empty while the cell is unused.
    Ref<StoreExchangeConfig> _config;
};

class StoreExchangeMoney : public Component {
public:
    void UpdateContent();
    void RefreshCells();

protected:
    void Start() override;
    void OnEnable() override { RefreshCells(); }
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    Ref<Transform> _content;
    Ref<StoreExchangeMoneyCell> _cellTemplate;
    List<Ref<StoreExchangeMoneyCell>> _cells;
    EventSubscriber _subscriber;
};

}  // namespace App::UI
