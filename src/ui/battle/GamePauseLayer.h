// The pause screen: what the player has built so far, and the ways out.
#pragma once

#include "foundation/Events.h"
#include "foundation/layers/PopupLayerContent.h"
#include "ui/battle/BattleScreenFwd.h"

namespace App::GamePlay::UI {

class SkillItem;

class GamePauseLayer : public PopupLayerContent {
public:
    static Ref<GamePauseLayer> Create(const std::string& path);

    void ClickShowSkillItemDetail(Ref<SkillItem> skillItem);
    void CloseSkillItemDetail();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { CloseSkillItemDetail(); }
    void OnDestroy() override;

private:
    void ShowHeroes();
    void ShowGuardians();
    void ShowRewards();
    void ShowGains();
    void ShowGlobalSkills();
    void OnClickContinue();
    void OnClickHome();
    void OnClickLord();

    Ref<Oxbow::UI::Button> _homeBtn;
    Ref<Oxbow::UI::Button> _continueBtn;
    Ref<Oxbow::UI::Button> _lordButton;
    Ref<ScrollView> _scrollRect;
    Ref<SkillItem> _skillItem;
    Ref<Transform> _rewardNode;
    Ref<App::UI::Common::CommonItem> _commonItem;
    /// Holds the gains and the skills of no hero.
    Ref<Transform> _gainNode;
    Ref<Transform> _heroSkillNode;
    /// May be absent.
    Ref<Transform> _guardianItemNode;
    Ref<GameObject> _gainSkillTemplate;
    float _heightWhenGainScoll = 0;
    float _heightWhenGainContent = 0;

    Ref<Game> _game;
    /// By skill id.
    Map<int, Ref<SkillItem>> _skillItemMap;
    Ref<SkillItem> _currentSkillItem;
    List<int> _skillValueIDList;
    /// The popup outlasts its closing for a moment, in which it takes no second answer.
    EventSubscriber _eventSubscriber;
};

}  // namespace App::GamePlay::UI
