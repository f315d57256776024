// The offer to revive a fallen tower, for an advert or for gems.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/battle/BattleScreenFwd.h"

namespace App::GamePlay::UI {

/// The battles stand still from its creation until the player has answered. Only the first answer counts.
class GameResurrectionLayer : public PopupLayerContent {
public:
    static void Create();

    void CreateGiftBanner(int giftId, int giftTime, int giftType);
    const Ref<Transform>& NodeNeverGiveUp() const { return _nodeNeverGiveUp; }

    /// Of the gems that the battle has not spent yet.
    bool CheckDiamondEnough(int count) const;
    void CloseAndResurrection(float reviveHealRatio);
    void CloseAndGameOver();
    /// Revives for gems that the server takes at once; the dialog's own button pays with the settlement.
    void HttpResurrectPlayer();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartCountdown();
    void OnTimerCounter();
    void PauseCountdown();
    void ResumeCountdown();
    void OnClickAd();
    void OnAdWatched();
    void OnClickBuy();
    void OfferGift();

    Ref<Text> _textTimer;
    Ref<Text> _textConsume;
    Ref<Oxbow::UI::Button> _btnAd;
    Ref<Oxbow::UI::Button> _btnBuy;
    Ref<Oxbow::UI::Button> _btnClose;
    Ref<Image> _imageTimer;
    Ref<Transform> _nodeNeverGiveUp;
    std::string _giftCommonLayerTemplatePath;

    int _resurrectionConsume = 0;
    int _resurrectionTime = 0;
    bool _showBanner = false;
    /// A tap while the popup closes would revive, charge or lose a second time; the first answer holds.
    bool _answered = false;
    Ref<Game> _game;
    Ref<GamePlayConst> _gamePlayConst;
};

}  // namespace App::GamePlay::UI
