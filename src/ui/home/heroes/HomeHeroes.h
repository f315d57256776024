// The line-up, or the guardians, as cards on the home screen.
#pragma once

#include "ui/home/heroes/HeroItem.h"

namespace Engine {
class TweenSequence;
}

namespace App::UI::Hero {

class HomeHeroes : public Component {
public:
    /// The view that woke last, shown or not; empty when there is none.
    static Ref<HomeHeroes> Present();

    /// With `init` at once, else the cards flip.
    void ShowHeroes(bool init);
    void SetFormationType(bool normal);
    void SetButtonState(bool state);
    /// Shows the tab once the guardians are open.
    void UpdateGuardianUnlock();
    void RefreshButtonState() { UpdateGuardianUnlock(); }
    void OnClickTabFormation();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// The cards write their texts once, so they are drawn again in the new language.
    void OnLanguageChanged() { ShowHeroes(true); }
    void InitItemList();
    int HeroInSlot(int slot) const;
    void FlipOut();
    /// False when the slot's hero has no card to show.
    bool ShowCard(int slot, bool init);
    void HideEmptySlots();
    void LoadBattlePower();

    Ref<Transform> _heroNode;
    Ref<HeroItem> _heroItem;
    List<Vector3> _HeroPostion;
    Ref<Oxbow::UI::Button> _tabButton;
    Ref<Text> _title;
    Ref<Image> _heroBg;
    Ref<GameObject> _guardianNode;
    Ref<GameObject> _guardianEmptyNode;
    Ref<GameObject> _guardianSlotNode;
    Ref<GameObject> _maskGo;
    Ref<Text> _power;
    EventSubscriber _subscriber;
    bool _onNormalFormation = true;
    List<Ref<HeroItem>> _heroItemList;
    Ref<TweenSequence> _sequence;
    bool _hasInit = false;
};

}  // namespace App::UI::Hero
