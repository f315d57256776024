// The screen that ends a battle: its damage at once, and its rewards when the server has answered.
#pragma once

#include "foundation/Events.h"
#include "ui/battle/BattleScreenFwd.h"

namespace App::GamePlay {
class GamePlayResultReceivedEvent;
}

namespace App::GamePlay::UI {

/// One hero's share of the damage.
class ResultHeroItem : public Engine::Component {
public:
    /// Counts up. With a `game`, the hero wears that battle's skin.
    void Init(int heroId, int level, int64_t totalHit, int64_t heroHit, const Ref<Game>& game = nullptr);
    /// Shows the damage at once. A `skinID` below 1 stands for the skin that the hero wears.
    void LoadServerData(int heroId, int level, int skinID, int64_t totalHit, int64_t heroHit);
    void LoadSkillCore(int heroId);

private:
    void ShowHero(int heroId, int level, const Ref<HeroSkinConfig>& skin, int64_t totalHit);
    void ShowHit(int64_t hit);

    Ref<Image> _background1;
    Ref<Image> _background2;
    Ref<Image> _icon;
    Ref<Slider> _slider;
    Ref<Text> _hitText;
    Ref<GameObject> _coreNode;
};

/// Counts a battle's total damage up on `label`. The tween is bound to `owner`.
TweenRef CountTotalHit(const Ref<Engine::Component>& owner, const Ref<Text>& label, int64_t total);

class GameResultLayer : public LayerContent {
public:
    static void Create(const Ref<Game>& game);
    static Ref<GameResultLayer> Create(const std::string& path, bool victory, int day);
    static Ref<GameResultLayer> Create(const std::string& path, bool victory, int day, bool showAdBanner);

    /// Before the first frame.
    void SetVictory(bool victory, int day);
    void SetShowAdBanner(bool show);
    /// Leaves the battle; a main chapter with enough skills through the lottery.
    void LayerClose();
    /// Does nothing; a place for a script to listen.
    void OnDimensionsChange(Rect rect) {}

    /// Rows beyond the line-up are hidden, and heroes beyond the rows left out.
    List<Ref<ResultHeroItem>> HeroItems;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowHitKPI(Game& game);
    void OnGamePlayResultReceived(const GamePlayResultReceivedEvent& event);
    Ref<App::UI::Common::CommonItem> AddReward(int itemId, int count);
    void ShowReward();

    Ref<Text> _textDay;
    Ref<Oxbow::UI::Button> _closeBtn;
    /// Its parent is the reward panel.
    Ref<Transform> _rewardNode;
    Ref<App::UI::Common::CommonItem> _commonItem;
    Ref<GameObject> _newBest;
    Ref<Text> _totalHitText;
    Ref<GameObject> _waitAnim;
    Ref<GameObject> _adBanner;
    bool _showNewBest = false;
    bool _victory = false;
    int _passDay = 0;
    EventSubscriber _eventSubscriber;
};

}  // namespace App::GamePlay::UI
