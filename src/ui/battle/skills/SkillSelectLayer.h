// The screens on which a battle gains its skills. The battle manager keeps one of each, so closing only hides them.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/Events.h"
#include "foundation/layers/LayerContent.h"
#include "script/LuaBehaviour.h"
#include "ui/battle/skills/SkillSelectCard.h"

class GamePlayConst;
class TacticalOrderConfig;

/// Offers a few skills, with free redraws first, then those for an advert, then those for gems.
class SkillSelectLayer : public LayerContent, public GlobalEventSender {
public:
    using Game = App::GamePlay::Game;
    /// A value row, and the value that it would be learned with.
    using Offer = std::pair<Ref<SkillValueConfig>, float>;
    using Choice = Action<Ref<SkillValueConfig>, float>;

    Choice FinishedCallback;

    void LoadContent(const Ref<Game>& game, int boxID, Choice finishCallback);
    /// Offers these value rows. There is no redraw for an advert, and the diamond button is left as it was.
    void LoadContent(const Ref<Game>& game, Choice finishCallback, const List<int>& skills);
    /// Shows skills for two seconds, with no choice and no paid redraw. Those that find no card are removed from the
    /// list, at random.
    void LoadRetainSkill(List<Offer>& retainSkills, Action<> callback, const Ref<Game>& game);
    void Init(const List<Offer>& skills, Choice finishCallback);

    void SelectSkill(int index);
    void OnRefreshButtonClick();
    void OnRefreshButtonFreeClick();
    void OnClickDiamondRefresh();

    /// Counts what the battle has spent already, which is paid only at its end.
    bool CheckDiamondEnough(int count) const;
    bool HaveFreeRefreshCount() const;
    bool HaveAdRefreshCount() const;
    bool HaveDiamondRefreshCount() const;
    void SetRefreshFreeButtonsVisible() const;
    void SetRefreshButtonsVisible() const;
    void SetDiamondRefreshButtonVisible() const;
    void CheckReCommend();
    void SetRetainSkillCardAnimation(int index, const Ref<SkillValueConfig>& config, float value) const;

    void OnClose() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void Redraw() { LoadContent(_game, _boxId, FinishedCallback); }

    Ref<Oxbow::UI::Button> _btnRefresh;
    Ref<Oxbow::UI::Button> _btnRefreshFree;
    Ref<Oxbow::UI::Button> _btnRefreshDiamond;
    Ref<Text> _btnDiamondText;

    List<Ref<App::GamePlay::SkillSelectCard>> _cards;
    List<Offer> _skills;
    int _boxId = -1;
    EventSubscriber _eventSubscriber;
    bool _refreshUnlock = true;
    int _recommendIndex = -1;
    Ref<Game> _game;
    Ref<GamePlayConst> _gamePlayConst;
};

/// Announces the skill that a tactical order has reached. A script draws it and closes it.
class OrderSkillLayer : public LayerContent, public GlobalEventSender {
public:
    /// `callback` runs when the screen closes.
    void LoadOrderSkill(const Ref<App::GamePlay::Game>& game, const Ref<TacticalOrderConfig>& orderConfig, int progress,
                        Action<> callback);
    void LoadInfo();

    void OnClose() override;

protected:
    void Awake() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    Ref<LuaBehaviour> _orderDialog;

    Action<> _callback;
    Ref<App::GamePlay::Game> _game;
    int _progress = 0;
    Ref<TacticalOrderConfig> _orderConfig;
    /// Not read by the screen itself.
    Ref<GamePlayConst> _gamePlayConst;
    EventSubscriber _eventSubscriber;
};
