// The way into and out of the home screen, and what greets the player there.
#pragma once

#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

namespace App::GamePlay {
class Game;
}

namespace App::UI::Home {

class HomeLayer;

class Home : public Singleton<Home> {
public:
    static constexpr const char* RateUsTag = "RateUs";

    /// Loads the home layer the first time; after that it is only shown and hidden.
    void EnterHome();
    void ExitHome();
    /// Empty until home has been entered.
    const Ref<HomeLayer>& Layer() const { return _home; }

    static bool HasSavedLevel();
    /// Offers to resume a saved level. Declining deletes it.
    void CheckAndShowUnfinishedChapter();
    /// A script patch can veto the offer here.
    static bool CheckGameRestore(const Ref<App::GamePlay::Game>& game);

    /// Shows what is pending: level-ups, then new heroes, then unlocked modules, then gifts.
    void HomeCheck();
    /// Queues the modules that the player's progress has earned, without presenting them yet.
    void ModuleUnlock();
    /// Shows the heroes of a chapter just passed. Without any, `onDialogClosed` runs at once.
    void HeroUnlock(const Action<>& onDialogClosed);

private:
    void AnswerRestore(const Ref<App::GamePlay::Game>& game, bool confirmed);
    void ShowUnlocks();
    static void OnUnlocksFinished(bool);

    Ref<HomeLayer> _home;
};

}  // namespace App::UI::Home
