// Collecting the rewards of a passed chapter without playing it.
#pragma once

#include "config/RewardItem.h"
#include "foundation/Events.h"
#include "foundation/layers/LayerContent.h"
#include "net/UpdateData.h"
#include "ui/home/HomeWidgets.h"

class ChapterWipeConst;
namespace UserData {
class WipeUpdateEvent;
}
namespace App::Authentication {
class UpdateUserDataEvent;
}
namespace Engine {
class AnimatorController;
}
namespace App::UI::Common {
class CommonItem;
}

namespace App::UI::Home {

/// How a sweep is paid for. The server holds these numbers.
enum class WipeType { Free = 1, Ads = 2, Coin = 3, Ticket = 4 };

/// Offers the day's free sweeps first, then tickets, then adverts, then gems.
class HomeWipeButton : public Component, public GlobalEventSender {
public:
    const Ref<ChapterWipeConst>& WipeConst();
    void SetWipeLevel(int level) { _wipeLevel = level; }

    /// Chooses how the next sweep is paid for, and shows it.
    void UpdateButtonInfo();
    /// Only a chapter below the highest can be swept.
    void UpdateButtonState();
    void OnButtonRefresh(const UserData::WipeUpdateEvent&) { UpdateButtonInfo(); }
    void OnButtonRefresh(const App::Authentication::UpdateUserDataEvent&) { UpdateButtonInfo(); }

    void OnClickWipe();
    /// Sends the request.
    void WipeLevel();
    std::string GetLogWipeStringByType(WipeType type) const;

protected:
    void Awake() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void OfferDiamondSweep();
    Ref<RewardItem> DiamondPrice();

    Ref<Oxbow::UI::Button> _wipeButton;
    Ref<Utility::UIGrayscaleImage> _wipeGrayImage;
    Ref<Text> _wipeFreeCountText;
    Ref<Text> _wipeFreeEnergyText;
    Ref<Text> _wipeTicketText;
    Ref<Image> _wipeTicketIcon;
    Ref<GameObject> _wipeAdsNode;
    Ref<Text> _wipeAdsEnergyText;
    Ref<GameObject> _wipeDiamondNode;
    Ref<Text> _wipeDiamondText;
    Ref<Image> _wipeDiamondIcon;
    Ref<Text> _wipeDiamondEnergyText;

    Ref<ChapterWipeConst> _wipeConst;
    WipeType _wipeType = WipeType::Free;
    int _wipeLevel = 1;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::UI::Home

namespace App::UI {

/// Reveals a sweep's rewards one after another, then offers to sweep again. Any further sweep closes it.
class MainLevelWipeResultDialog : public LayerContent {
public:
    Action<> CloseCallback;

    static Ref<MainLevelWipeResultDialog> Create();
    /// Empty when the reply holds nothing to show.
    static Ref<MainLevelWipeResultDialog> TryCreate(const Ref<UpdateDataResponseData>& updateData, int wipeLevel);
    static List<ItemModel> GetRewards(const Ref<UpdateDataResponseData>& updateData);

    void Initialize(const Ref<UpdateDataResponseData>& updateData, int wipeLevel);
    void Initialize(const List<ItemModel>& items, int wipeLevel, const List<int>& newHeroes,
                    const Map<int, int64_t>& avatars, const Map<int, int64_t>& frames,
                    const Map<int, int64_t>& bubbles);
    void Initialize(const List<Ref<RewardItem>>& rewards, int wipeLevel);
    /// Item id to count.
    void Initialize(const Map<int, int>& rewards, int wipeLevel);

    void AnimationEffect();
    void OnButtonRefresh(const UserData::WipeUpdateEvent&) { Close(); }
    void OnClose() override;

protected:
    void Awake() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    Ref<Common::CommonItem> AddHiddenIcon() const;
    void Reveal(int wipeLevel);
    void ShowButtons(bool shown) const;
    void ClickClose();

    Ref<RectTransform> _rootNode;
    Ref<Transform> _contentNode;
    Ref<Common::CommonItem> _commonItem;
    Ref<Oxbow::UI::Button> _buttonClose;
    float _interval = 0.15f;
    Ref<Home::HomeWipeButton> _wipeButton;

    Ref<AnimatorController> _controller;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::UI
