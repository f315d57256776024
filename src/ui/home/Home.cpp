/*
 * Decides what the player meets on the way home: a saved level to resume, or the home screen with
 * its pending news. The news runs as a chain of callbacks, in which the level-up dialog leads to
 * ShowUnlocks, the hero dialog to the queued module unlocks, and the end of those to the gift
 * checks and script actions. A saved level holds back the module unlocks, so the record has to be
 * cleared before HomeCheck is called.
 */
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
#include "meta/store/daily/DailySpecialManager.h"
#include "meta/store/gifts/GiftManager.h"
#include "meta/tutorials/ModuleUnlockManager.h"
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
        // The game is installed before the player answers. Confirming then only has to restore the
        // level, while declining has to take the game out again.
        GameManager::Instance()->RestoreGame(game);
        LogEvent::I()->Level_Restore_Open();
        MessageLayer::ShowMessage("Restart_Level_Tip", "Tip_Title", true,
                                  Bind(this, [this, game](bool confirmed) { AnswerRestore(game, confirmed); }));
        return;
    }
    if (loaded) {
        game->Unload();
        // ModuleUnlock returns early while the record exists, so it goes before HomeCheck.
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
        ModuleUnlockManager::Instance()->CleanAll();
        LogEvent::I()->Level_Restore_Confirm(game->Day());
        GameManager::Instance()->RestoreLevel();
        return;
    }
    LogEvent::I()->Level_Restore_Cancel();
    // Mends a stale battle: an unloaded game left installed would still count as the player's battle at home.
    GameManager::Instance()->ClearGame();
    LevelCreator::ClearSavedGame();
    EnterHome();
    HomeCheck();
}

void Home::HomeCheck() {
    const auto player = PlayerManager::Instance();
    const int level = DB::User->PlayerLv();
    if (player->LevelUpNumber() >= 1 && level >= 2) {
        // The second level is where the player started: level 7 after 2 level-ups is shown as a
        // rise from 5. The level-up event and the unlocks wait for the dialog's callback.
        player->ShowLevelUpDialog(level, level - player->LevelUpNumber(), Bind(this, [this] {
                                      PlayerManager::Instance()->SendLvUpEvent();
                                      ShowUnlocks();
                                  }));
    } else {
        ShowUnlocks();
    }
    // Doesn't wait for the dialogs above, which may still be open.
    DailySpecialManager::Instance()->Refresh(false);
}

void Home::ShowUnlocks() {
    // Queues the modules while paused. They play once the hero dialog closes, or at once when
    // there are no new heroes to show.
    ModuleUnlock();
    HeroUnlock([] { ModuleUnlockManager::Instance()->Play(); });
}

void Home::ModuleUnlock() {
    if (HasSavedLevel()) return;

    const auto modes = ConfigManager::GetConfig<ActivityChapterConstConfig>();
    const int max = DB::User->MaxChapter();
    const auto rules = ConfigManager::GetConfig<ConstConfig>();
    const auto modules = ModuleUnlockManager::Instance();
    // The returned callback holds its own copy of the key, because the server's answer can come
    // after ModuleUnlock has returned.
    const auto unlock = [](ModuleUnlockEnum key) {
        return [key](const auto&) { ModuleUnlockManager::Instance()->Unlock(key); };
    };
    using enum ModuleUnlockEnum;
    // Must come before the first Unlock, so that nothing plays until ShowUnlocks calls Play.
    modules->SetPause(true);
    modules->Unlock(Tutorial_HeroLevelUp);
    if (DB::User->DrawCardCount() == 0 && max >= rules->DrawCardUnlockedCondition) modules->Unlock(Tutorial_DrawCard);
    if (max >= rules->BattlePowerGuideUnlockChapter) modules->Unlock(BattlePower);
    // The gift and the patrol revenue need a chapter beyond their condition, the others only the
    // chapter itself. With a condition of 3, the gift opens at chapter 4 but the travelling
    // merchant at 3.
    if (max > rules->ChapterGiftUnlockedCondition) modules->Unlock(ChapterGift);
    if (max > rules->PatrolRevenueUnlockedCondition) modules->Unlock(PatrolRevenue);
    // These two wait for the server, and join the presentations when it answers.
    if (max >= modes->ChallengeUnlockChapterId)
        DailyChallengeChapterManager::Instance()->SyncActivityData(unlock(ModuleUnlockEnum::DailyChallenge));
    if (max >= modes->ActivityUnlockChapterId)
        ActivityChapterManager::Instance()->SyncActivityData(unlock(ModuleUnlockEnum::ActivityLevel));
    if (max >= rules->TravelingMerchantUnlockCondition) modules->Unlock(TravelingMerchant);
    modules->onFinish = &Home::OnUnlocksFinished;
}

void Home::OnUnlocksFinished(bool) {
    const auto modules = ModuleUnlockManager::Instance();
    const bool skipGift = modules->SkipTriggerGift();
    // The skip holds for one round: it is read, then reset, so the next round checks gifts again.
    // A skipped round leaves out the script actions too.
    modules->SetSkipTriggerGift(false);
    if (skipGift) return;
    GiftManager::Instance()->CheckHomeChapterTriggerGift();
    GiftManager::Instance()->ReCheckHeroesTriggerGift(GiftTriggerType::MainHeroCheck);
    LuaScript::LuaAfterModuleUnlocked::Actions();
}

void Home::HeroUnlock(const Action<>& onDialogClosed) {
    const int max = DB::User->MaxChapter();
    // The newest chapter has no progress yet, which means that the one before it was just passed.
    const bool justOpened = max >= 2 && DB::User->Chapters.GetOrDefault(max) == 0;
    // With chapter 5 newest and 3 recorded, 5 is above 4 and the heroes of chapter 4 are shown.
    // The record then becomes 4, and the next call goes straight to the callback.
    if (!justOpened || max <= DB::User->FirstPassChapter() + 1) return onDialogClosed.InvokeSafe();

    // Recorded before the dialog opens, so a further call while it is open won't show the same
    // heroes again.
    DB::User->SetFirstPassChapter(max - 1);
    NewHeroUnlockDialog::Create(max - 1, onDialogClosed);
}

}  // namespace App::UI::Home
