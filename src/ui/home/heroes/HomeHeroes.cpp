/*
 * Draws the line-up or the guardians of DB::Hero on one shared set of cards and shows the total
 * battle power. The cards are made once, one for each slot of Appear, and ShowHeroes then redraws
 * them for the formation that _onNormalFormation picks. An instant redraw sets the cards at once.
 * A flip goes through _sequence: FlipOut builds it, ShowCard adds the turns back, and a closing
 * callback hides the empty slots and lifts the mask.
 */
#include "ui/home/heroes/HomeHeroes.h"

#include "foundation/Static.h"
#include "ui/common/StringUtils.h"
#include "ui/home/BattlePowerManager.h"
#include "ui/home/TotalBattlePowerChanged.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Hero {

using namespace Detail;

namespace {

// Half of a flip: cards turn away from 0 to 0.1 s and back from 0.1 to 0.2 s.
constexpr float TurnSeconds = 0.1f;
/// A card of a hero not owned: its taps open the detail, as every tap on such a card does.
constexpr int UnownedCardAction = 3;
const Vector3 FaceOn{0, 0, 0};
const Vector3 EdgeOn{0, -90, 0};

// Held weakly, so it neither keeps a destroyed view alive nor needs a reset in OnDestroy.
Oxbow::Static<Weak<HomeHeroes>> PresentView;

}  // namespace

Ref<HomeHeroes> HomeHeroes::Present() {
    return *PresentView;
}

void HomeHeroes::Awake() {
    *PresentView = Ref<HomeHeroes>(this);
    InitItemList();
    _subscriber.Subscribe<Power::TotalBattlePowerChanged>(
        Bind(this, [this](const Power::TotalBattlePowerChanged&) { ShowHeroes(true); }));
    // Mends stale texts: the cards write theirs once, and would keep the old language after a switch.
    LanguageManager::Instance()->AddEventHandler(BindWeak(this, &HomeHeroes::OnLanguageChanged));
}

// Drawn once, when first shown: later changes reach the cards through the power, the language and the line-up screen.
void HomeHeroes::Start() {
    SetShown(_maskGo, false);
    ShowHeroes(true);
    RefreshButtonState();
}

void HomeHeroes::OnDestroy() {
    if (_sequence) _sequence->Kill();
    _subscriber.Dispose();
    if (LanguageManager::HasInstance())
        LanguageManager::Instance()->RemoveEventHandler(BindWeak(this, &HomeHeroes::OnLanguageChanged));
}

void HomeHeroes::InitItemList() {
    // Both Awake and ShowHeroes come here, and a second pass would double the cards and the tab's
    // click handler.
    if (std::exchange(_hasInit, true)) return;
    DB::Hero->FixMainChapterDemonKingHero();
    _tabButton->AddClick(BindWeak(this, &HomeHeroes::OnClickTabFormation));
    for (int slot = 0; slot < DB::Hero->Appear.Length(); ++slot) {
        const auto card = Instantiate(_heroItem, _heroNode);
        if (_HeroPostion.HasIndex(slot)) card->GetTransform()->SetLocalPosition(_HeroPostion[slot]);
        _heroItemList.Add(card);
    }
}

void HomeHeroes::SetFormationType(bool normal) {
    _onNormalFormation = normal;
    ShowHeroes(false);
}

void HomeHeroes::OnClickTabFormation() {
    SetFormationType(!_onNormalFormation);
}

void HomeHeroes::SetButtonState(bool state) {
    SetShown(_tabButton, state);
}

void HomeHeroes::UpdateGuardianUnlock() {
    SetButtonState(GuardiansAreOpen());
}

// An id of 0 means an empty slot.
int HomeHeroes::HeroInSlot(int slot) const {
    return _onNormalFormation ? DB::Hero->Appear[slot] : DB::Hero->GetGuardianHero(slot);
}

void HomeHeroes::ShowHeroes(bool init) {
    InitItemList();
    SetShown(_guardianNode, !_onNormalFormation);
    SetPicture(_heroBg, HeroScreenSprite(_onNormalFormation ? "HomeMainLineupBox" : "HomeSupportLineupBox"));
    ShowInEveryLanguage(_title, _onNormalFormation ? "main_lineup_title" : "support_lineup_title");
    // Must come before the ShowCard calls, which insert their turns into the sequence made here.
    if (!init) FlipOut();
    int shown = 0;
    for (int slot = 0; slot < _heroItemList.Count(); ++slot) shown += ShowCard(slot, init) ? 1 : 0;
    if (init) {
        HideEmptySlots();
    } else {
        // Waits for the end of the flip, so that a card whose slot is now empty can still be seen
        // turning away.
        _sequence->AppendCallback(BindWeak(this, [this] {
            HideEmptySlots();
            SetShown(_maskGo, false);
        }));
    }
    if (!_onNormalFormation) {
        SetShown(_guardianSlotNode, shown >= 1);
        SetShown(_guardianEmptyNode, shown == 0);
    }
    LoadBattlePower();
}

void HomeHeroes::FlipOut() {
    if (_sequence) _sequence->Kill();
    SetShown(_maskGo, true);
    // The interval fixes the length at 0.2 s even when no card turns, so the callback appended
    // later runs after both halves.
    _sequence = Tweens::Sequence()->AppendInterval(2 * TurnSeconds);
    for (const auto& card : _heroItemList) {
        if (card->GetGameObject()->ActiveSelf())
            _sequence->Insert(0, Tweens::LocalRotate(card->GetTransform(), EdgeOn, TurnSeconds));
    }
}

bool HomeHeroes::ShowCard(int slot, bool init) {
    const auto hero = HeroInSlot(slot) != 0 ? HeroRow(HeroInSlot(slot)) : nullptr;
    if (!hero) return false;
    const auto& card = _heroItemList[slot];
    // A visible card starts face on and turns away first; a hidden one starts edge on and just
    // turns in. ActiveSelf has to be read before the card is shown below.
    card->GetTransform()->SetLocalEulerAngles(init || card->GetGameObject()->ActiveSelf() ? FaceOn : EdgeOn);
    SetShown(card, true);
    if (_onNormalFormation) {
        card->FreshForLineUp(hero, LevelOf(hero->Id));
    } else {
        card->FreshForGuardians(hero, LevelOf(hero->Id));
    }
    card->SetButtonAction(LevelOf(hero->Id) > 0 ? HeroItem::TapShowsDetail : UnownedCardAction);
    if (!init) _sequence->Insert(TurnSeconds, Tweens::LocalRotate(card->GetTransform(), FaceOn, TurnSeconds));
    return true;
}

void HomeHeroes::HideEmptySlots() {
    for (int slot = 0; slot < _heroItemList.Count(); ++slot) {
        if (HeroInSlot(slot) == 0) SetShown(_heroItemList[slot], false);
    }
}

// Adds up both formations, whichever is on screen, so switching the tab does not change the sum.
void HomeHeroes::LoadBattlePower() {
    const auto power = BattlePowerManager::Instance();
    int64_t sum = 0;
    for (const int id : DB::Hero->Appear.AsArray()) sum += power->GetHeroBattlePower(id);
    for (const int id : DB::Hero->GuardianHero.AsArray()) sum += power->GetGuardianHeroBattlePower(id);
    SetText(_power, StringUtils::FormatCurrency(sum));
}

}  // namespace App::UI::Hero
