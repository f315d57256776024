// The tutorial steps that work on screens.
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "engine/reflect/Enums.h"
#include "engine/tween/Tweens.h"
#include "meta/progression/BagManager.h"
#include "meta/store/StoreSwitchTargetEvent.h"
#include "meta/tutorials/DialogEvents.h"
#include "meta/tutorials/ModuleUnlockManager.h"
#include "meta/tutorials/TutorialsManager.h"
#include "meta/tutorials/TutorialsView.h"
#include "platform/analytics/LogEvent.h"
#include "ui/home/HomeLayer.h"
#include "ui/home/heroes/HeroItem.h"

namespace GameModule::Tutorials {

using namespace App;

using UI::SetShown;
using UI::Home::HomeNavigatorSelectedEvent;

namespace {

constexpr float DialogSubscriptionSeconds = 0.01f;

/// -1 is the last.
Ref<Transform> ChildAt(const Ref<Transform>& parent, int index) {
    const auto children = parent->Children();
    // With four children, -1 becomes 3. With none it stays -1, which is no valid index, so the
    // result is null.
    if (index == -1) index = children.Count() - 1;
    return children.HasIndex(index) ? children[index] : nullptr;
}

}  // namespace

// The subscriptions are made once, and the steps only swap the two callbacks behind them. While a
// callback is empty, its event has no effect.
void TutorialsManager::Subscribe() {
    _subscriber = New<EventSubscriber>();
    _subscriber
        ->Subscribe<Oxbow::UI::ButtonClickedEvent>(BindWeak(this, [this] { _funcButtonClickEvent.InvokeSafe(); }))
        .Subscribe<HomeNavigatorSelectedEvent>(BindWeak(this, [this](const HomeNavigatorSelectedEvent& event) {
            _funcHomeNavigatorSelected.InvokeSafe(event.Item());
        }));
    SubscribeBattleLoaded();
}

// Each setting is optional, and one that is missing leaves that part of the mask as it is.
// `target` is handled after `rect`, so its hole replaces the one given by numbers, which come in
// the order x, y, width, height.
void TutorialsManager::FuncMask() {
    if (!Setting("show").IsNull()) SetShown(_view->maskImage, Setting("show").AsBool());
    if (!Setting("alpha").IsNull()) SetMaskTransparency(Setting("alpha").AsBool());
    if (const Json hole = Setting("rect"); hole.IsArray())
        _view->maskImage->SetShowRect(hole[0].AsFloat(), hole[1].AsFloat(), hole[2].AsFloat(), hole[3].AsFloat());
    if (!Setting("target").IsNull()) {
        const auto target = NodeOf("target");
        if (!target) return;
        const Rect hole = target->GetRectTransform()->GetRect();
        _view->maskImage->SetShowRect(hole.x, hole.y, hole.width, hole.height);
    }
    NextStep();
}

void TutorialsManager::FuncSave() {
    SaveDone();
    NextStep();
}

void TutorialsManager::FuncTargetOpt() {
    const auto target = NodeOf("target");
    if (!target) return;
    if (!Setting("show").IsNull()) SetShown(target, Setting("show").AsBool());
    // A missing or unreadable color leaves the image as it is. A valid one needs an `Image` on the
    // target.
    if (const auto color = Color::TryParseHtml(Setting("color").ToString()))
        target->GetComponent<Image>()->SetColor(*color);
    NextStep();
}

void TutorialsManager::FuncStoreSwitchTargetEvent() {
    DispatchEvent<App::UI::Home::StoreSwitchTargetEvent>(App::UI::Home::StorePageType::Normal, "DrawCards");
    NextStep();
}

void TutorialsManager::FuncSkipTriggerGift() {
    ModuleUnlockManager::Instance()->SetSkipTriggerGift(true);
    NextStep();
}

void TutorialsManager::FuncHomeLevelMainNodeEvent() {
    DispatchEvent<UI::Home::HomeLevelMainNodeEvent>();
    NextStep();
}

void TutorialsManager::FuncGuideLogEvent() {
    LogEvent::I()
        ->Track("Guide_Tap")
        ->Add("Id", Setting("id"))
        ->Add("Type", Setting("place"))
        ->AddMaxChapter()
        ->IsNew()
        ->Send();
    NextStep();
}

void TutorialsManager::FuncCheckChapterTutorialsCondition() {
    // Both conditions have to hold: a player still in chapter 1 who has drawn one card is not new,
    // so the tutorial is saved as done before `ContinueIf` gets false.
    const bool isNew = DB::User->MaxChapter() <= 1 && DB::User->DrawCardCount() == 0;
    if (!isNew) SaveDone();
    ContinueIf(isNew);
}

void TutorialsManager::FuncCheckHeroLevelCondition() {
    const int heroId = Setting("heroId").AsInt();
    // The hero has to be at level 1 exactly; one without an entry reads as 0 and closes the
    // tutorial too.
    if (DB::Hero->Contents.GetOrDefault(heroId) != 1) return Close();
    // Goes on only if the bag covers every cost listed for level 1; the first shortage closes the
    // tutorial. Unlike the chapter check, nothing is saved as done here.
    for (const auto& [itemId, count] :
         ConfigManager::Instance()->HeroLevelRef()->GetHeroLevelConfig(heroId, 1)->Costs) {
        if (BagManager::Instance()->GetItemCount(itemId) < count) return Close();
    }
    NextStep();
}

void TutorialsManager::FuncTarget() {
    if (const auto target = NodeOf("target")) SetTarget(target);
}

void TutorialsManager::FuncRectHollowTarget() {
    const auto target = NodeOf("target");
    if (!target) return;
    _view->SetRectHollowRegion(target->GetRectTransform());
    SetTarget(target);
}

// Lifts the node and lets a button press end the step. A node still hidden is watched by a routine
// on the view, and a null node sets up nothing.
void TutorialsManager::WaitForButton(const Ref<Transform>& node) {
    if (!node) return;
    SetTarget(node);
    if (node->GetGameObject()->ActiveSelf()) {
        AwaitButton();
    } else {
        _view->StartRoutine(AwaitButtonOnceShown(node));
    }
}

void TutorialsManager::AwaitButton() {
    BlockMask();
    // The callback is not told which button was pressed, so the blocked mask has to keep the
    // player to the lifted one.
    _funcButtonClickEvent = BindWeak(this, &TutorialsManager::ClickNextStep);
}

// A button hidden for good could never be pressed, so a blocked mask would stall: it takes taps until the button shows.
Routine TutorialsManager::AwaitButtonOnceShown(Ref<Transform> node) {
    // The view and the step are remembered because the tutorial may move on while the button is
    // hidden; the routine then has to leave the new step's callback alone.
    const auto view = _view;
    const int step = _curStep;
    const auto isWaiting = [this, view, step] { return view == _view && step == _curStep && Running(); };
    while (isWaiting() && node && !node->GetGameObject()->ActiveSelf()) co_yield nullptr;
    // Asked again because the loop also ends when the step has changed.
    if (isWaiting()) AwaitButton();
}

void TutorialsManager::FuncButton() {
    const auto target = NodeOf("target");
    const auto part = target && !Setting("find").IsNull() ? target->Find(Setting("find").AsString()) : nullptr;
    // If the child named by `find` is not there, the target itself serves as the button.
    WaitForButton(part ? part : target);
}

void TutorialsManager::FuncButtonOtherTarget() {
    // `target` is only a condition here; the button to press is `otherTarget`.
    if (!NodeOf("target")) return;
    if (const auto other = NodeOf("otherTarget")) return WaitForButton(other);
    // With nothing lifted, any button ends the step.
    BlockMask();
    _funcButtonClickEvent = BindWeak(this, &TutorialsManager::ClickNextStep);
}

// Without an `index` the target itself is the button, and the path is ignored. With one, the child
// is picked first and the path is followed from there. An index of -1 is the last child for
// `FuncGetItemChildButtonByIndex`, but no node at all for `FuncChildIndexButton`.
void TutorialsManager::WaitForChildButton(const std::string& pathKey, bool isLastAtMinusOne) {
    Ref<Transform> node = NodeOf("target");
    if (node && !Setting("index").IsNull()) {
        const int index = Setting("index").AsInt();
        node = index == -1 && !isLastAtMinusOne ? nullptr : ChildAt(node, index);
        if (node && !Setting(pathKey).IsNull()) node = node->Find(Setting(pathKey).AsString());
    }
    WaitForButton(node);
}

void TutorialsManager::FuncChildIndexButton() {
    WaitForChildButton("node", false);
}

void TutorialsManager::FuncGetItemChildButtonByIndex() {
    WaitForChildButton("path", true);
}

// With a `child` setting, the button is the part registered under that name in the item's
// `TutorialsNodeData`; otherwise it is `withoutChild`, which the two callers choose differently.
void TutorialsManager::WaitForHeroItem(const Ref<Transform>& item, const Ref<Transform>& withoutChild) {
    if (Setting("child").IsNull()) return WaitForButton(withoutChild);
    if (const auto parts = item->GetComponent<TutorialsNodeData>())
        WaitForButton(parts->GetNode(Setting("child").AsString()));
}

void TutorialsManager::FuncGetHeroItem() {
    const auto list = NodeOf("target");
    if (!list) return;
    const auto cell = list->GetComponentsInChildren<UI::Hero::HeroItem>().Find(
        [heroId = Setting("heroId").AsInt()](const auto& each) { return each->HeroId() == heroId; });
    if (!cell) return Close();
    WaitForHeroItem(cell->GetTransform(), cell->GetTransform());
}

void TutorialsManager::FuncGetHeroItemByIndex() {
    const auto list = NodeOf("target");
    if (!list || list->ChildCount() == 0) return;
    const auto item = ChildAt(list, Setting("index").AsInt());
    if (!item || !item->GetComponent<UI::Hero::HeroItem>()) return Close();
    // Without a `child` setting the button is the item's first child, whereas `FuncGetHeroItem`
    // takes the whole cell.
    WaitForHeroItem(item, ChildAt(item, 0));
}

void TutorialsManager::FuncDelay() {
    BlockMask();
    Tweens::Delay(Setting("duration").AsFloat(), BindWeak(this, &TutorialsManager::NextStep))->SetTarget(_view);
}

void TutorialsManager::WaitForPanel() {
    _funcHomeNavigatorSelected = [this](const Ref<UI::Home::HomeNavigator>& tab) {
        // Selecting another tab leaves the callback in place, so the step keeps waiting. The
        // setting has to spell the enumerator's name exactly.
        if (EnumName(tab->PanelType()) == Setting("panel").AsString()) ClickNextStep();
    };
}

void TutorialsManager::FuncGoHomePanel() {
    const auto target = NodeOf("target");
    // The mask stays clickable: unclickable, only a skip button, often absent, could leave the step.
    if (!target) return;
    BlockMask();
    SetTarget(target);
    WaitForPanel();
}

// Ends the step at once when the home screen already shows the wanted panel, and otherwise waits
// for its tab. The mask is hidden so that the player can reach the tabs.
void TutorialsManager::FuncCheckHomePanel() {
    const auto target = NodeOf("target");
    if (!target) return;
    SetShown(_view->maskImage, false);
    const auto home = target->GetComponent<UI::Home::HomeLayer>();
    if (!home) return Close();
    const auto& tab = home->CurrentNavigator();
    // Mends a home layer with no tab selected yet failing the step: it waits for the first selection.
    if (tab && EnumName(tab->PanelType()) == Setting("panel").AsString()) return ClickNextStep();
    WaitForPanel();
}

void TutorialsManager::FuncUnlockMove() {
    const auto origin = NodeOf("origin");
    const auto target = NodeOf("target");
    if (!origin || !target) return;
    BlockMask();
    const auto copy = Instantiate(origin->GetGameObject(), _view->content)->GetTransform();
    // The copy hangs under the view's content, so it is put where the original stands before it
    // flies. The original stays in place.
    copy->SetPosition(origin->Position());

    const float seconds = Setting("duration").AsFloat();
    const auto flight = Tweens::Sequence()->SetTarget(_view)->Append(Tweens::Move(copy, target->Position(), seconds));
    // Joined, not appended: with a duration of 0.5 the copy moves and scales during the same half
    // second.
    if (!Setting("scale").IsNull()) flight->Join(Tweens::Scale(copy, Setting("scale").AsFloat(), seconds));
    flight->OnComplete(BindWeak(this, [this, copy] {
        Engine::Destroy(copy->GetGameObject());
        NextStep();
    }));
}

template <class DialogEvent>
void TutorialsManager::AdvanceOnDialog() {
    const auto subscription = New<EventSubscriber>();
    // The name is copied now, because `Setting` would answer for another step later on. Holding
    // the subscription in its own callback keeps it alive until it is disposed.
    const auto advance = [this, subscription, name = Setting("name").AsString()](const DialogEvent& event) {
        if (event.DialogName() != name) return;
        NextStep();
        // Disposed a moment later, because this code is still running inside the subscription's
        // own callback.
        Tweens::Delay(DialogSubscriptionSeconds, [subscription] { subscription->Dispose(); });
    };
    subscription->Subscribe<DialogEvent>(BindWeak(this, advance));
}

void TutorialsManager::FuncDialogOpen() {
    AdvanceOnDialog<DialogOpenEvent>();
}

void TutorialsManager::FuncDialogClose() {
    AdvanceOnDialog<DialogCloseEvent>();
}

}  // namespace GameModule::Tutorials
