// How much damage each hero has dealt so far: a fold-out panel of the HUD, and a dialog.
#pragma once

#include "ui/battle/BattleScreenFwd.h"

namespace App::GamePlay::UI {

class ResultHeroItem;

/// Hides itself until the player has come far enough.
class GamePlayDamageStatistics : public Engine::Component {
public:
    enum class State { Main, Guardian };

    struct HeroDetail {
        Ref<Image> Icon;
        Ref<Image> Bar;
        Ref<Text> Number;
        Ref<GameObject> Root;
    };

    struct BarColor {
        int AttributeId = 0;
        Color BaseColor;
    };

    // The handlers of the two tabs.
    void ShowMainHeroes(bool isOn);
    void ShowGuardianHeroes(bool isOn);
    void OnBtnShowClick();

protected:
    void Awake() override;
    void Update() override;

private:
    void Initialize();
    void ShowHeroes(State state, const List<int>& heroIds);
    /// The line-up or the guardians, by the state.
    List<int> ListedHeroes() const;
    void FillRow(const HeroDetail& row, int heroId) const;
    void UpdateData();

    /// The widths of the strongest hero's bar and of an idle one's.
    float _maxWeight = 340;
    float _minWeight = 65;
    Ref<Oxbow::UI::Button> _btnShow;
    Ref<GameObject> _normalRoot;
    Ref<GameObject> _detailRoot;
    Ref<GameObject> _toggleRoot;
    List<HeroDetail> _heroDetails;
    /// An attribute without an entry is white.
    List<BarColor> _barColors;

    bool _isShow = false;
    State _curState = State::Main;
};

class DamageStatisticsShow : public Engine::Component {
public:
    /// Empty when the template holds no such dialog.
    static Ref<DamageStatisticsShow> Create();

    List<Ref<ResultHeroItem>> HeroItems;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Text> _totalHitText;
};

}  // namespace App::GamePlay::UI
