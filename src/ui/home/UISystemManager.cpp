/*
 * Sends the player to a game system by closing the open screens and dialogs and then announcing
 * the home tab on which the system is found. A table gives the tab and page for a system, and
 * systems on the home tab get a second event that names them. Unlock checks compare the player's
 * progress with chapters from the config. The store route works apart from the table: it selects a
 * tab at once and names the section after a delay.
 */
#include "ui/home/UISystemManager.h"

#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/ModeConsts.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"

namespace App::UI {
namespace {

using Home::HomeNavigatorSwitchEvent;
using Home::HomePanelType;

// A tab's panel is made when the tab is first selected, and a section event sent before then would
// find no store panel listening.
constexpr float StoreTargetDelay = 0.2f;

struct Destination {
    UISystemEnum System;
    HomePanelType Tab;
    int Page = 0;
};

// The page travels as the switch event's parameter: ElementTrail and Treasure both open the hero
// tab, with 3 and 4, and rows that omit it send 0.
constexpr Destination Destinations[] = {
    {UISystemEnum::Hero, HomePanelType::Hero},         {UISystemEnum::Lord, HomePanelType::Lord},
    {UISystemEnum::GlobalTalent, HomePanelType::Home}, {UISystemEnum::ElementTrail, HomePanelType::Hero, 3},
    {UISystemEnum::Store, HomePanelType::Store},       {UISystemEnum::Dungeons, HomePanelType::Dungeon},
    {UISystemEnum::RankList, HomePanelType::Home},     {UISystemEnum::Treasure, HomePanelType::Hero, 4},
};

}  // namespace

void UISystemManager::TurnToSystem(UISystemEnum system, const List<int>& param) {
    EnterSystem(system, param);
}

void UISystemManager::EnterSystem(UISystemEnum system, const List<int>& param) {
    // This comes before the lookup, so a value that has no row still closes the layers and then
    // goes nowhere.
    CloseLayerContents({LayerId::Screen, LayerId::Dialog});
    const auto* destination = std::ranges::find(Destinations, system, &Destination::System);
    if (destination == std::end(Destinations)) return;

    DispatchEvent<HomeNavigatorSwitchEvent>(destination->Tab, destination->Page);
    if (destination->Tab == HomePanelType::Home)
        DispatchEvent<EnterUISystemEvent>(static_cast<int>(system), system == UISystemEnum::RankList ? param[0] : 0);
}

bool UISystemManager::CheckSystemUnlock(UISystemEnum system) const {
    const int highest = DB::User->SafeMaxChapter();
    switch (system) {
        case UISystemEnum::Hero:
        case UISystemEnum::Store: return true;
        case UISystemEnum::Lord:
        case UISystemEnum::ElementTrail:
        // The comparison is strict: with an unlock chapter of 5, a highest chapter of 5 is still
        // locked and 6 opens the system.
        case UISystemEnum::Dungeons: return highest > GetSystemUnlockChapter(system);
        // This system follows the internal chapter, a count separate from the highest chapter used
        // above.
        case UISystemEnum::GlobalTalent: return DB::User->InternalChapter() > 0;
        case UISystemEnum::Treasure: return highest > ConfigManager::GetConfig<TreasureConst>()->TreasureUnlockChapter;
        default: return false;
    }
}

int UISystemManager::GetSystemUnlockChapter(UISystemEnum system) const {
    switch (system) {
        case UISystemEnum::Lord: return ConfigManager::GetConfig<LordConst>()->LordUnlockChapter;
        case UISystemEnum::ElementTrail: return ConfigManager::GetConfig<ConstConfig>()->ElementalTrialUnlockChapter;
        case UISystemEnum::Dungeons:
            return ConfigManager::GetConfig<ActivityChapterConstConfig>()->ActivityUnlockChapterId;
        default: return 0;
    }
}

void CommonUtility::TurnHomePanelPage(HomePanelType panelType, App::UI::Home::StorePageType pageType,
                                      const std::string& targetName) {
    DispatchEvent<HomeNavigatorSwitchEvent>(panelType, 0);
    const std::string target = targetName.empty() ? "DrawCards" : targetName;
    // The call runs after this method has returned, so it holds its own copy of the target and
    // uses a fresh sender instead of this object.
    TimeManager::SetupInvoke(StoreTargetDelay, [pageType, target] {
        GlobalEventSender().DispatchEvent<App::UI::Home::StoreSwitchTargetEvent>(pageType, target);
    });
}

}  // namespace App::UI
