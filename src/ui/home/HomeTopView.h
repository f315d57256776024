// The bar at the top of the home screen: level, power and currencies.
#pragma once

#include "foundation/Events.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/PlayerManager.h"
#include "ui/home/HomeNavigatorEvents.h"
#include "ui/home/TotalBattlePowerChanged.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace App::UI::Home {

/// Keeps listening while it is hidden. Every counter but the vouchers must be bound in the template.
class HomeTopView : public Component {
public:
    // These show what the bag holds.
    void UpdateExp();
    void UpdateGold();
    void UpdateGem();
    void UpdateLostTempleCoin();
    void UpdateTowerChallengeMopCoin();
    void UpdateExchangeActivityExchangeCoin();
    void UpdateLordUniversalCard();
    void UpdateLordTalentExpCoin();
    void UpdateLordTalentExpHighCoin();
    void UpdateVoucherCoin();

    // This setter and those after it draw the figure they are given and leave the bag unchanged,
    // so the next update of the same counter overwrites it.
    void SetExp(int exp);
    void SetGold(int count) { ShowCount(_goldTxt, count); }
    void SetGem(int count) { ShowCount(_gemTxt, count); }
    void SetLostTempleCoin(int count) { ShowCount(_lostTempleCoin, count); }
    void SetTowerChallengeMopCoin(int count) { ShowCount(_towerChallengeMopCoin, count); }
    void SetExchangeActivityExchangeCoin(int count) { ShowCount(_ExchangeActivityExchangeCoin, count); }
    void SetLordUniversalCard(int count) { ShowCount(_lordUniversalCard, count); }
    void SetLordTalentExpCoin(int count) { ShowCount(_LordTalentExpCoin, count); }
    void SetLordTalentExpHighCoin(int count) { ShowCount(_LordTalentExpHighCoin, count); }

    void LoadBattlePower();
    // Takes the id of a bag item; an id without a counter on this bar is ignored.
    void ProcessItemUpdate(int id);
    void OnClickShowTips(int id);

    // Only the id is taken from the event, since the amount is read from the bag.
    void OnItemChanged(const App::Bag::ItemUpdatedEvent& evt) { ProcessItemUpdate(evt.Id()); }
    void OnBagItemChanged(const App::Bag::BagItemUpdatedEvent& evt) { ProcessItemUpdate(evt.ItemID()); }
    void OnLvUp(const App::Player::PlayerLevelUpdatedEvent& evt);
    // The event serves as a signal: the total is read again from BattlePowerManager.
    void OnPowerChanged(const Power::TotalBattlePowerChanged&) { LoadBattlePower(); }
    /// Shows only the counters that matter on that tab.
    void OnHomeNavigatorSelected(const HomeNavigatorSelectedEvent& evt);

protected:
    void Awake() override;
    // Awake leaves the power out, so this call gives the label its first figure and renews it
    // whenever the bar is enabled again.
    void OnEnable() override { LoadBattlePower(); }
    // Ends what Awake subscribed to, so that no event is delivered to a destroyed bar.
    void OnDestroy() override { _subscriber.Dispose(); }

private:
    // Marks the card id as not yet found, so it must never equal a real item id.
    static constexpr int NoItem = -1;

    static void ShowCount(const Ref<Text>& label, int64_t count);
    void ShowLevel(int level);
    // Redraws the counters that are refreshed on a level-up, without waiting for an item event.
    void UpdateCurrencies();
    int LordUniversalCardId();

    Ref<Text> _userLevelTxt;
    // Its fill amount is the progress within the level, up to 1.
    Ref<Image> _experience;
    Ref<Text> _gemTxt;
    Ref<Text> _goldTxt;
    Ref<Text> _lostTempleCoin;
    Ref<Text> _towerChallengeMopCoin;
    Ref<Text> _ExchangeActivityExchangeCoin;
    Ref<Text> _lordUniversalCard;
    Ref<Text> _LordTalentExpCoin;
    Ref<Text> _LordTalentExpHighCoin;
    Ref<Text> _power;
    Ref<Text> _voucher;

    EventSubscriber _subscriber;
    // Written only by LordUniversalCardId; read it through that method, which does the lookup.
    int _lordUniversalCardId = NoItem;
};

}  // namespace App::UI::Home
