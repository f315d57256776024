// The two ways in which a screen draws one hero: a cell with buttons, and a plain card.
#pragma once

#include "ui/common/effects/UIGrayscaleImage.h"
#include "ui/home/HomeWidgets.h"
#include "ui/home/heroes/HeroRequests.h"

namespace LuaScript {
class LuaBehaviour;
}

namespace App::UI::Hero {

class HeroDetailLayer;

/// What a cell asks of its owner.
enum class HeroItemChooseType { NormalChoose, Remove, Use, SwapUse, SwapRemove, Unlock, ShowDetail };

// For scripts.
enum class HeroItemState { Locked, Rest, Appear, LevelUp };
enum class HeroDataOrigin { DataBase, LostTemple };

/// The parts that cells and cards have in common.
class HeroFace : public Component {
protected:
    void ShowMarks(const ::HeroConfig& hero, int level) const;

    Ref<Utility::UIGrayscaleImage> _imageIcon;
    Ref<Image> _imageIconBg;
    Ref<Image> _imageNormalBg;
    Ref<Image> _imageLevelBg;
    Ref<Image> _imageQuality;
    Ref<Image> _imageLockBg;
    Ref<Text> _textLevel;
    Ref<Text> _textUnlockDescription;
    Ref<GameObject> _transferIcon;
    Ref<Utility::UIGrayscaleImage> _imageAttributeBg;
    Ref<Utility::UIGrayscaleImage> _imageAttributeIcon;
    Ref<Utility::UIGrayscaleImage> _heroCoreNode;
    Ref<GameObject> _nodeLocked;
    Ref<Material> _quelity6Material;
    Ref<GameObject> _quelity6FilowNode;
    Ref<::HeroConfig> _heroConfig;
    EventSubscriber _eventSubscriber;
};

class HeroItem : public HeroFace {
public:
    // For `SetButtonAction`.
    static constexpr int TapShowsDetail = 0;
    static constexpr int TapShowsButtons = 1;
    // For `SetBackground`.
    static constexpr int NotOwned = 0;
    static constexpr int InGrid = 1;
    static constexpr int Placed = 2;

    /// The cell waits for a place in a full formation.
    bool IsWaitingUse = false;
    bool DisableButton = false;
    Action<Ref<HeroItem>, HeroItemChooseType> ActionChoose;

    const Ref<Oxbow::UI::Button>& ButtonUpgrade() const { return _buttonUpgrade; }
    const Ref<Oxbow::UI::Button>& ButtonNode() const { return _animatedButton; }
    const Ref<Engine::Sprite>& Sprite() const { return _sprite; }
    int HeroId() const { return _heroId; }
    /// 0 when not owned.
    int Level() const { return _level; }
    const Ref<::HeroConfig>& HeroConfig() const { return _heroConfig; }

    /// The tests are about the owner's formation. With `unlockDetail` a locked cell shows its cards, not its condition.
    void FreshUI(int heroId, int level, Ref<::HeroConfig> config, Callback<bool()> inAppear,
                 Callback<bool()> appearIsFull, bool unlockDetail);
    void FreshUI(int heroId);
    void FreshUI();
    void FreshForLineUp(const Ref<::HeroConfig>& hero, int level, bool unlockDetail = false);
    /// The guardian slots always count as full, so that the player picks one.
    void FreshForGuardians(const Ref<::HeroConfig>& hero, int level);

    /// A hero that is not owned always shows its detail.
    void SetButtonAction(int type);
    void SetBackground(int kind);
    /// Shows the text of `key` in place of level and progress.
    void SetItemDesc(const std::string& key);
    void HideButtons();
    bool ReachComposeItemNumber() const;
    void WaitingForRemove(bool animate);
    void StopWaitingForRemove();
    void UpdateDetailLayerContent(const Ref<HeroDetailLayer>& layer) const;

    void ClickShowDetail();
    void ChooseHeroItem();
    void UseForBattle();
    void RemoveFromBattle();
    void ClickShowInfo();
    void ClickCompose();
    void OnClickTransfer();

protected:
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void ShowNotOwned();
    void ShowOwned();
    void ShowUpgradeProgress();
    void ShowCards(int needed);
    void ShowButtons(bool shown);
    void SetDemonKingUI();
    void BecomeOwned(int level);
    void OnHeroUpdate(int level);
    void Raise(HeroItemChooseType type);

    Ref<Image> _imageProgress;
    Ref<Image> _imageChooseBg;
    Ref<Text> _textGradeProgress;
    Ref<Oxbow::UI::Button> _animatedButton;
    Ref<Oxbow::UI::Button> _animatedButtonUse;
    Ref<Oxbow::UI::Button> _animatedButtonRemove;
    Ref<Oxbow::UI::Button> _buttonInfo;
    Ref<Oxbow::UI::Button> _buttonUpgrade;
    Ref<Oxbow::UI::Button> _buttonGet;
    Ref<Oxbow::UI::Button> _buttonTransfer;
    Ref<GameObject> _operationNode;
    Ref<GameObject> _buttonsNode;
    Ref<GameObject> _progressNode;
    Ref<GameObject> _nodeUpgradeProgress;
    Ref<GameObject> _nodeMaxProgress;
    Ref<Text> _textMax_Count;
    List<Ref<Engine::Sprite>> _spriteBackground;
    List<Ref<Engine::Sprite>> _spriteIconBackground;
    Ref<Image> _imageArrow;
    Ref<Image> _imageCard;
    Ref<Image> _imageFragment;
    Ref<GameObject> _quelity6FilowNode1;
    Ref<Engine::Sprite> _quelity6ButtonNodeBg;

    int _heroId = 0;
    int _level = 0;
    Ref<Engine::Sprite> _sprite;
    Callback<bool()> _inAppear;
    Callback<bool()> _appearIsFull;
    bool _unlockDetail = false;
    bool _hasDesc = false;
    int _type = TapShowsDetail;
    bool _isWaitingRemove = false;
    Ref<HttpRequest> _httpRequest = New<HttpRequest>();
};

/// Has no buttons; its scripts may add some.
class HeroItemBase : public HeroFace {
public:
    enum class State { Locked, Unlocked, Summoned };

    static constexpr const char* LuaSetUI = "SetUI";

    int HeroId() const { return _heroId; }
    int Level() const { return _level; }
    int Skin() const { return _skin; }
    /// 0 is the hero's default skin.
    void SetSkin(int skinId);
    /// Whether a locked card shows its condition.
    bool UnlockDetail() const { return _unlockDetail; }

    void RefreshUI(int heroId, bool unlockDetail);
    void RefreshUI(int heroId, int level, bool unlockDetail);
    void RefreshUI(int heroId, int level, int skinId, bool unlockDetail);
    State GetCurrentHeroState() const;
    bool CanSummonHero() const;
    void HideInteractableUI();

protected:
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void SetUI();
    void ShowPortrait();
    void ShowNotSummoned(bool locked);
    void ShowSummoned();

    Ref<Sprite> _unlockBackground;
    Ref<Sprite> _unlockIconBackground;
    Ref<Sprite> _heroBoxGrayAttributesBox;
    Ref<Sprite> _heroBoxGrayLevelBox;
    List<Ref<LuaScript::LuaBehaviour>> _luaScripts;

    int _heroId = 0;
    int _level = 0;
    int _skin = 0;
    bool _unlockDetail = false;
};

}  // namespace App::UI::Hero
