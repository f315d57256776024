// The dialog in which the player picks a trial's difficulty, and plays or sweeps it.
#pragma once

#include "config/RewardItem.h"
#include "foundation/layers/LayerContent.h"
#include "net/UpdateData.h"
#include "ui/home/HomeWidgets.h"

class ActivityChapterConfig;
class ChapterConfig;
namespace App::Activity::ActivityChapter {
class ActivityChapterData;
}
namespace App::UI::Common {
class CommonGiftItem;
}

namespace App::UI {

class ActivityLevelEntry : public LayerContent {
public:
    /// Opens nothing for a trial that the server does not list, or one without difficulties.
    static Ref<ActivityLevelEntry> Create(const Ref<ActivityChapterConfig>& config);
    /// Begins on the first difficulty that has not been passed.
    void Initialize(const Ref<ActivityChapterConfig>& config);

    void ClickButton() { Close(); }
    void ClickLeft();
    void ClickRight();
    void ClickStart();
    /// Sweeps. A ticket stands in for the attempt, but not for the cost.
    void ClickClear();

    void UpdateIndex();
    /// Of the start button.
    void UpdateButtonInfo();
    /// Once the attempts are used, a ticket pays for everything. Opens the energy dialog when energy is short.
    bool CheckStartCondition();
    void CBClear(const Ref<UpdateDataResponseData>& updateData);

protected:
    void Awake() override;

private:
    int AttemptsLeft() const;
    int Tickets() const;
    bool UsesTicket() const { return AttemptsLeft() < 1 && Tickets() >= 1; }
    bool IsPassed() const;

    void ShowSweepButton() const;
    void ShowRewards(const List<Ref<RewardItem>>& rewards) const;
    void ShowFirstClearRewards(const List<Ref<RewardItem>>& rewards) const;

    Ref<Oxbow::UI::Button> _buttonClose;
    Ref<Oxbow::UI::Button> _buttonStart;
    Ref<Oxbow::UI::Button> _buttonClear;
    Ref<Oxbow::UI::Button> _buttonLeft;
    Ref<Oxbow::UI::Button> _buttonRight;
    Ref<Image> _imageLeft;
    Ref<Image> _imageRight;
    Ref<Image> _imageBG;
    Ref<Image> _imageTitleBG;
    Ref<Image> _TicketIcon;
    Ref<Image> _wipeTicketIcon;
    Ref<Utility::UIGrayscaleImage> _imageStartButton;
    Ref<Utility::UIGrayscaleImage> _imageWipeButton;
    Ref<Text> _textTitle;
    Ref<Text> _textLevel;
    Ref<Text> _textLeftCount;
    Ref<Text> _textStartSpend;
    Ref<Text> _textClearSpend;
    Ref<Text> _TicketCount;
    Ref<Text> _wipeTicketCount;

    Ref<RectTransform> _nodeItems;
    /// Its cells are narrower while there is a sweep button.
    Ref<GridLayoutGroup> _gridLayoutGroup;
    Ref<Common::CommonGiftItem> _prefabItem;
    Ref<RectTransform> _passReward;
    Ref<RectTransform> _passRewardBG;
    Ref<RectTransform> _passRewardContent;
    Ref<RectTransform> _passTitleBG;
    Ref<Common::CommonGiftItem> _prefabItemPass;

    Ref<GameObject> _buttonTextNode;
    Ref<GameObject> _TicketNode;
    Ref<GameObject> _nodeClearSpendRes;
    Ref<GameObject> _wipeTicketNode;
    Ref<GameObject> _nodeStartSpendRes;

    Ref<ActivityChapterConfig> _config;
    Ref<App::Activity::ActivityChapter::ActivityChapterData> _data;
    /// The difficulty, from 0.
    int _currentIndex = 0;
    Ref<ChapterConfig> _chapterConfig;
};

}  // namespace App::UI
