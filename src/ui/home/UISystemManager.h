// How scripts send the player to one of the game's systems.
#pragma once

#include "foundation/Prelude.h"
#include "foundation/Singleton.h"
#include "meta/store/StoreSwitchTargetEvent.h"
#include "ui/home/HomeNavigatorEvents.h"

namespace App::UI {

enum class UISystemEnum { Hero = 1, Lord, GlobalTalent, ElementTrail, Store, Dungeons, RankList, Treasure };

/// For the systems that live on the home tab. Only scripts listen.
class EnterUISystemEvent : public EventBase<int, int> {
public:
    /// A `UISystemEnum`.
    int System() const { return Field1(); }
    int Param() const { return Field2(); }
};

class UISystemManager : public Singleton<UISystemManager>, public GlobalEventSender {
public:
    /// Closes the open screens and dialogs first. Only `RankList` reads `param`, and needs one element.
    void TurnToSystem(UISystemEnum system, const List<int>& param);
    /// The unlock chapter itself must have been passed.
    bool CheckSystemUnlock(UISystemEnum system) const;
    /// 0 for a system that names none.
    int GetSystemUnlockChapter(UISystemEnum system) const;

private:
    void EnterSystem(UISystemEnum system, const List<int>& param);
};

class CommonUtility : public Object, public GlobalEventSender {
public:
    /// Selects the tab, and a moment later a section of the store: the card draws, unless one is named.
    void TurnHomePanelPage(Home::HomePanelType panelType, App::UI::Home::StorePageType pageType,
                           const std::string& targetName);
};

}  // namespace App::UI
