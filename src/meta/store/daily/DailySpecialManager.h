// The offers that the server draws for the player each day.
#pragma once

#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

class DailySpecialConst;

namespace App::UI {

enum class DailySpecialBuyType { Free, Ad, Gold, Gem };

class DailySpecialDataItem : public Object {
public:
    DailySpecialBuyType Payment() const { return static_cast<DailySpecialBuyType>(buyType); }
    bool IsSoldOut() const { return buyTimes >= maxTimes; }

    int index = 0;
    int buyTimes = 0;
    int maxTimes = 0;
    int itemId = 0;
    int count = 0;
    int price = 0;
    int showType = 0;
    int buyType = 0;
};

class DailySpecialData : public Object {
public:
    int64_t expireAt = 0;
    int refreshTimes = 0;
    List<Ref<DailySpecialDataItem>> list;
};

class DailySpecialDataFetchedEvent : public EventBase<Ref<DailySpecialData>> {
public:
    Ref<DailySpecialData> Data() const { return Field1(); }
};

class DailySpecialItemReplacedEvent : public EventBase<int> {
public:
    int ReplacedItemIndex() const { return Field1(); }
};

class DailySpecialManager : public Singleton<DailySpecialManager>, public GlobalEventSender {
public:
    /// Empty until fetched.
    const Ref<DailySpecialData>& Data() const { return _data; }
    Ref<DailySpecialConst> Config() const;

    bool CheckOpen() const;
    /// `isSelfRefresh` pays for a redraw. While the feature is closed, neither callback runs.
    void GetData(bool force, bool isSelfRefresh, const Action<Ref<DailySpecialData>>& success = {},
                 const Action<>& failCall = {});
    void Refresh(bool force) { GetData(force, false); }
    void DayRefresh() { Refresh(true); }
    void Buy(int index, const Action<Ref<DailySpecialDataItem>>& success = {});
    void ReplaceItem(const Ref<DailySpecialDataItem>& newItem);
    /// In gems; 0 while `adCount` redraws are left for an advert each.
    int GetRefreshCost(int& adCount) const;
    /// Some offer can still be had for an advert.
    bool HasAdCount() const;
    void ClearData() { _data = nullptr; }

private:
    Ref<DailySpecialData> _data;
};

}  // namespace App::UI

using App::UI::DailySpecialManager;
