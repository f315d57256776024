#include "ui/home/Home.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/LevelCreator.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/ModeConsts.h"
#include "data/DB.h"
#include "data/store/PlayerPrefsOperator.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/PlayerManager.h"
#include "platform/analytics/LogEvent.h"
#include "script/LuaBridges.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/common/rewards/RewardDialogs.h"
#include "ui/home/HomeLayer.h"

namespace App::UI::Home {

using App::Activity::ActivityChapter::ActivityChapterManager;
using App::Activity::DailyChallenge::DailyChallengeChapterManager;
using App::GamePlay::Game;
using App::GamePlay::GameManager;
using App::GamePlay::LevelCreator;

void Home::EnterHome() {
    const auto layers = LayerManager::Instance();
    if (!_home) _home = layers->LoadContent<HomeLayer>(LayerId::Home, "ui/home/HomeLayer");
    layers->SetLayerVisible(LayerId::Home, true);
}

void Home::ExitHome() {
    LayerManager::Instance()->SetLayerVisible(LayerId::Home, false);
    LuaScript::LuaAfterModuleUnlocked::Clear();
}

bool Home::HasSavedLevel() {
    return PlayerPrefsOperator::IsHave(LevelCreator::RecordKey);
}

void Home::CheckAndShowUnfinishedChapter() {
    if (!HasSavedLevel()) return EnterHome();

    const auto [loaded, game] = LevelCreator::LoadSavedGame();
    if (loaded && CheckGameRestore(game)) {
        GameManager::Instance()->RestoreGame(game);
        LogEvent::I()->Level_Restore_Open();
        MessageLayer::ShowMessage("Restart_Level_Tip", "Tip_Title", true,
                                  Bind(this, [this, game](bool confirmed) { AnswerRestore(game, confirmed); }));
        return;
    }
    if (loaded) {
        game->Unload();
        LevelCreator::ClearSavedGame();
    }
    EnterHome();
    HomeCheck();
}

bool Home::CheckGameRestore(const Ref<Game>&) {
    return true;
}

void Home::AnswerRestore(const Ref<Game>& game, bool confirmed) {
    if (confirmed) {
        // TODO(ModuleUnlockManager): CleanAll.
        LogEvent::I()->Level_Restore_Confirm(game->Day());
        GameManager::Instance()->RestoreLevel();
        return;
    }
    LogEvent::I()->Level_Restore_Cancel();
    GameManager::Instance()->ClearGame();
    LevelCreator::ClearSavedGame();
    EnterHome();
    HomeCheck();
}

void Home::HomeCheck() {
    const auto player = PlayerManager::Instance();
    const int level = DB::User->PlayerLv();
    if (player->LevelUpNumber() >= 1 && level >= 2) {
        player->ShowLevelUpDialog(level, level - player->LevelUpNumber(), Bind(this, [this] {
                                      PlayerManager::Instance()->SendLvUpEvent();
                                      ShowUnlocks();
                                  }));
    } else {
        ShowUnlocks();
    }
    // TODO(DailySpecialManager): Refresh(false).
}

void Home::ShowUnlocks() {
    ModuleUnlock();
    // TODO(ModuleUnlockManager): pass its Play.
    HeroUnlock({});
}

void Home::ModuleUnlock() {
    if (HasSavedLevel()) return;

    const auto modes = ConfigManager::GetConfig<ActivityChapterConstConfig>();
    const int max = DB::User->MaxChapter();
    // TODO(ModuleUnlockManager): set Pause, then Unlock in this order, with the chapters of ConstConfig:
    // Tutorial_HeroLevelUp; Tutorial_DrawCard if DrawCardCount is 0 and max >= DrawCardUnlockedCondition; BattlePower
    // if max >= BattlePowerGuideUnlockChapter; ChapterGift if max > ChapterGiftUnlockedCondition; PatrolRevenue if max
    // > PatrolRevenueUnlockedCondition; DailyChallenge and ActivityLevel in the success callbacks of the two fetches
    // below; TravelingMerchant if max >= TravelingMerchantUnlockCondition. Last, set onFinish to OnUnlocksFinished.
    if (max >= modes->ChallengeUnlockChapterId) DailyChallengeChapterManager::Instance()->SyncActivityData();
    if (max >= modes->ActivityUnlockChapterId) ActivityChapterManager::Instance()->SyncActivityData();
}

void Home::OnUnlocksFinished(bool) {
    // TODO(ModuleUnlockManager): when SkipTriggerGift is set, clear it and return.
    // TODO(GiftManager): CheckHomeChapterTriggerGift, then ReCheckHeroesTriggerGift(MainHeroCheck).
    LuaScript::LuaAfterModuleUnlocked::Actions();
}

void Home::HeroUnlock(const Action<>& onDialogClosed) {
    const int max = DB::User->MaxChapter();
    const bool justOpened = max >= 2 && DB::User->Chapters.GetOrDefault(max) == 0;
    if (!justOpened || max <= DB::User->FirstPassChapter() + 1) return onDialogClosed.InvokeSafe();

    DB::User->SetFirstPassChapter(max - 1);
    NewHeroUnlockDialog::Create(max - 1, onDialogClosed);
}

}  // namespace App::UI::Home
