/*
 * Shows the player's draw level and what the boxes give at a level beyond level 1.
 * `DrawCardsHeadle` shows level and experience, `DrawCardLvDetail` pages through the levels, and
 * `DrawCardLvUpDialog` shows the level the player has now. Both dialogs share the boards:
 * `InitCardBoard` loads the config that `Calculate` reads, so it has to run before
 * `ShowDifference`.
 */
#include "meta/store/draws/DrawCardLevel.h"

#include "config/ConfigManager.h"
#include "config/tables/ItemTables.h"
#include "config/tables/StoreTables.h"
#include "data/DB.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "meta/store/StoreEvents.h"
#include "meta/store/draws/DrawBoxViews.h"

namespace App::UI {

namespace {

// Wrong language: a text key, so that an English screen does not show Chinese.
constexpr const char* LevelText = "等级{0}";

// Takes the number of rows as the highest level, which holds as long as the table has one row for
// each level from 1 up.
int TopLevel() {
    return ConfigManager::GetConfig<StoreDrawCardLvConfigTable>()->GetRowCount();
}

Map<int, int> ShownItemsOf(const Ref<DrawCardsConfig>& box) {
    Map<int, int> items;
    for (const auto& reward : box->ShowItem) {
        // An item listed twice is added up: 2 and 3 of the same id give 5. Empty entries are
        // skipped.
        if (reward) items.Set(reward->Id, items.GetOrDefault(reward->Id) + reward->Count);
    }
    return items;
}

/// What one list of a box's contents holds beyond the same list at level 1: an item that level 1 lacks counts in
/// full, one that it has counts by the rise alone.
void AddGains(Map<int, int>& gains, const Map<int, int>& current, const Map<int, int>& base) {
    for (const auto& [id, count] : current) {
        const bool known = base.ContainsKey(id);
        const int gain = known ? count - base.GetOrDefault(id) : count;
        // With 10 at level 1, a count of 15 adds 5, while 10 or 8 adds nothing. Gains are added to
        // those already in the map, so several lists can be put into the same one.
        if (!known || gain >= 1) gains.Set(id, gains.GetOrDefault(id) + gain);
    }
}

void ShowOwnLevel(const List<Ref<DrawCardLvDetailBoxBoard>>& boards) {
    for (const auto& board : boards) board->InitCardBoard();
}

}  // namespace

void DrawCardLvDetailCard::SetCard(int id, int number) {
    ShowItemIcon(_icon, id);
    _txtNumber->SetText("+" + ToText(number));
}

void DrawCardLvDetailBoxBoard::InitCardBoard() {
    _storeDrawCardsConfig = ConfigManager::GetConfig<StoreDrawCardsConfigTable>()->GetRowData(_id);
    _drawCardsConfigTable = ConfigManager::GetConfig<DrawCardsConfigTable>();
    // The pictures are those of the player's own level and do not change while other levels are
    // paged through. Without a row they stay as they are.
    if (const auto box = _drawCardsConfigTable->GetRowData(GetBoxId(DB::User->DrawCardLv()))) {
        DrawBoxViews::ShowPicture(_imageBoxDown, box, "down");
        DrawBoxViews::ShowPicture(_imageBoxUp, box, "up");
    }
    ShowDifference(DB::User->DrawCardLv());
}

void DrawCardLvDetailBoxBoard::ShowDifference(int lv) {
    // The list is emptied before its cards are destroyed, so it never holds a destroyed one. Each
    // card is hidden first, so it does not show beside the new cards if its destruction comes
    // later.
    for (const auto& card : std::exchange(_cards, {})) {
        SetShown(card, false);
        Destroy(card->GetGameObject());
    }
    const Map<int, int> gains = Calculate(lv);
    _cardsRoot->SetActive(!gains.IsEmpty());
    _noChangeTip->SetActive(gains.IsEmpty());
    for (const auto& [id, count] : gains) {
        const auto card = AddShown(_oriCard, _cardsRoot->GetTransform());
        card->SetCard(id, count);
        _cards.Add(card);
    }
}

int DrawCardLvDetailBoxBoard::GetBoxId(int lv) const {
    // Without a config row the result is 0, which stands for no box.
    return _storeDrawCardsConfig ? DrawBoxIdAt(*_storeDrawCardsConfig, lv) : 0;
}

Map<int, int> DrawCardLvDetailBoxBoard::Calculate(int lv) const {
    Map<int, int> gains;
    // Level 1 is the base of the comparison, so it has no gains itself.
    if (lv < 2) return gains;
    // If level 1 has no box, the base is empty and all contents of the current box count in full.
    const auto base = _drawCardsConfigTable->GetRowData(GetBoxId(1));
    const auto current = _drawCardsConfigTable->GetRowData(GetBoxId(lv));
    if (!current) return gains;
    // The two lists are compared separately and then summed: 2 more in the fixed items and 3 more
    // in the shown ones give 5. A fall in one list does not lessen a rise in the other.
    AddGains(gains, FixedItems(*current), base ? FixedItems(*base) : Map<int, int>());
    AddGains(gains, ShownItemsOf(current), base ? ShownItemsOf(base) : Map<int, int>());
    return gains;
}

Ref<DrawCardLvDetail> DrawCardLvDetail::Create() {
    return LayerManager::Instance()->LoadContent<DrawCardLvDetail>(LayerId::Screen, "ui/store/DrawCardLvDetail");
}

void DrawCardLvDetail::Awake() {
    _btnClose->AddClick(BindWeak(this, &DrawCardLvDetail::Close));
    _btnNext->AddClick(BindWeak(this, &DrawCardLvDetail::ShowNextLv));
    _btnPre->AddClick(BindWeak(this, &DrawCardLvDetail::ShowPreLv));
}

void DrawCardLvDetail::OnEnable() {
    // Each opening starts again at the player's own level, whatever level was looked at before.
    _curLv = DB::User->DrawCardLv();
    ShowOwnLevel(_boxBoards);
    UpdateDialog(_curLv);
}

// The level text is taken from `_curLv`, the boards, colour and arrows from `lv`, so callers have
// to keep both equal. The player's own level is yellow, others are white.
void DrawCardLvDetail::UpdateDialog(int lv) {
    // Wrong language: the level line is a text key too, so that an English screen does not show Chinese.
    LanguageExtendRichText::SetLang(_txtLv, "{0}等级{1}</color>",
                                    lv == DB::User->DrawCardLv() ? "<color=#E5CB1F>" : "<color=#FFFFFF>", _curLv);
    for (const auto& board : _boxBoards) board->ShowDifference(lv);
    // The arrows stop at both ends: with 10 levels, next is off at 10 and previous is off at 1.
    SetUsable(_btnNext, lv < TopLevel());
    SetUsable(_btnPre, lv > 1);
}

void DrawCardLvDetail::SetUsable(const Ref<Oxbow::UI::Button>& arrow, bool usable) {
    arrow->SetInteractable(usable);
    // The first sprite is for a usable arrow, the second for one that is not, so `_btnSprites`
    // needs both.
    arrow->GetComponent<Image>()->SetSprite(_btnSprites[usable ? 0 : 1]);
}

Ref<DrawCardLvUpDialog> DrawCardLvUpDialog::Create() {
    return LayerManager::Instance()->LoadContent<DrawCardLvUpDialog>(LayerId::Popup, "ui/reward/DrawCardLvUpDialog");
}

void DrawCardLvUpDialog::Awake() {
    _buttonClose->AddClick(BindWeak(this, &DrawCardLvUpDialog::Close));
}

void DrawCardLvUpDialog::OnEnable() {
    ShowOwnLevel(_boxBoards);
    LanguageExtendRichText::SetLang(_txtLv, LevelText, DB::User->DrawCardLv());
    for (const auto& board : _boxBoards) board->ShowDifference(DB::User->DrawCardLv());
}

void DrawCardsHeadle::Awake() {
    _btnDetail->AddClick(BindWeak(this, &DrawCardsHeadle::OnDetailButtonClicked));
    _subscriber.Subscribe<App::UI::StoreRefreshEvent>(Bind(this, &DrawCardsHeadle::FreshUI));
}

void DrawCardsHeadle::FreshUI() {
    const int level = DB::User->DrawCardLv(), experience = DB::User->DrawCardExp();
    LanguageExtendRichText::SetLang(_txtLevel, LevelText, level);
    // The top level has no next one to fill up for, so the row stays empty there and the lines
    // below show "Max" and a full bar.
    const auto row =
        level < TopLevel() ? ConfigManager::GetConfig<StoreDrawCardLvConfigTable>()->GetRowData(level) : nullptr;
    row ? _txtExp->SetText(Format("{0}/{1}", experience, row->Exp)) : SetTextKey(_txtExp, "Max");
    // The cast keeps the fraction: 30 of 120 fills a quarter of the bar.
    _imgExp->SetFillAmount(row ? static_cast<float>(experience) / row->Exp : 1);
}

}  // namespace App::UI
