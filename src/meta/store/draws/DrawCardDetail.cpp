/*
 * Shows what a card box may give and what it costs, and lists the heroes and their chances behind
 * a random card. SetData must come before Start, which lists the rewards once and then draws the
 * parts that can change; a bag change in one of the box's cost items draws those again. A tap on
 * draw checks the gems, hands over to the stored callback and closes. The random card detail works
 * on its own from the hero table, and the last class only fills in one text.
 */
#include "meta/store/draws/DrawCardDetail.h"

#include "base/Text.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "foundation/extend/EngineExtend.h"
#include "foundation/language/LanguageComponents.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/HeroManager.h"
#include "meta/store/gifts/GiftManager.h"
#include "script/LuaBehaviour.h"
#include "ui/common/messages/MessageLayers.h"

namespace App::UI {

namespace {

constexpr float ChanceTextHeight = 200;

int UnlockChapterOf(const Ref<HeroConfig>& hero) {
    // A hero without a chapter condition gets the default value, so the sort below still has a
    // number for it.
    return hero->UnlockConditions.GetOrDefault(static_cast<int>(App::Hero::HeroUnlockCondition::PassChapter));
}

}  // namespace

void DrawCardDetail::SetData(const Ref<DrawCardsConfig>& drawCardsConfig, const Ref<Store::DrawCardBox>& drawCardBox,
                             Action<> callback) {
    _drawCardsConfig = drawCardsConfig;
    _drawCardBox = drawCardBox;
    _callback = std::move(callback);
}

void DrawCardDetail::Start() {
    _buttonDraw->AddClick(BindWeak(this, &DrawCardDetail::ClickDraw));
    ShowRewards();
    FreshUI();
    DrawBoxViews::WatchBag(_subscriber, BindWeak(this, [this](int itemId) {
                               // Changes to items that the box does not cost are ignored.
                               if (_drawCardBox->Costs(itemId)) FreshUI();
                           }));
}

void DrawCardDetail::FreshUI() {
    const bool running = _drawCardBox->expireAt > TimeManager::ServerTimeUTC();
    // A box whose end has passed, or that has none, shows no time and starts no countdown, and so
    // is not hidden by one.
    _objTime->SetActive(running);
    // At the end the detail hides itself and stays the top content of its layer.
    if (running)
        ShowCountdown(_textTime, _drawCardBox->expireAt, BindWeak(this, [this] { GetGameObject()->SetActive(false); }));
    SetTextKey(_textName, _drawCardsConfig->Name);
    _textCost->SetText(Format("x {0}", _drawCardBox->GemCost()));
    DrawBoxViews::ShowPicture(_imageBoxDown, _drawCardsConfig, "down");
    DrawBoxViews::ShowPicture(_imageBoxUp, _drawCardsConfig, "up");

    // An alternative that the bag can pay for replaces the gem price; the two displays are never
    // on together.
    if (const auto other = _drawCardBox->AffordableAlternative()) {
        _useOtherCost = true;
        DrawBoxViews::ShowAlternativeCost(_objOther, other);
    }
    _objGem->SetActive(!_useOtherCost);
    _objOther->SetActive(_useOtherCost);
}

void DrawCardDetail::ShowRewards() {
    // Fixed items are written in the text form that reward cells read: id 5 with count 10 becomes
    // "item:5:10".
    for (const auto& [id, count] : _drawCardBox->award->fixedItems) AddReward(Format("item:{0}:{1}", id, count));
    const List<int> pools = _drawCardsConfig->GetDrawPools();
    const auto rewards = Strings::SplitNonEmpty(_drawCardBox->award->items, "|");
    // Rewards and pools are paired by position. With three rewards and two pools, the third reward
    // gets pool 0. Empty pieces between separators are dropped before counting, so they do not
    // shift the pairs. Fixed items take no part in this and are given no pool.
    for (int i = 0; i < rewards.Count(); ++i)
        AddReward(rewards[i])->CallFunctionInt("SetHeroPool", pools.HasIndex(i) ? pools[i] : 0);
}

Ref<LuaBehaviour> DrawCardDetail::AddReward(const std::string& reward) {
    const auto cell = AddShown(_commonItemPrefab, _contentOtherReward);
    cell->CallFunctionString("SetReward", reward);
    return cell;
}

void DrawCardDetail::ClickDraw() {
    constexpr int Gems = IdOf(Bag::Item::Diamond);
    // The gem check is skipped for the alternative, which was found affordable when the screen was
    // last drawn.
    if (!_useOtherCost && !BagManager::Instance()->CheckItemEnough(Gems, _drawCardBox->GemCost())) {
        // If a gift pack is offered instead, the detail stays open and nothing is drawn.
        if (GiftManager::Instance()->CheckGetItemTriggerGift(Gems)) return;
        MessageLackLayer::Create(Gems, BindWeak(this, &DrawCardDetail::Close));
        return;
    }
    // The callback does the drawing; this class sends no request itself.
    _callback.InvokeSafe();
    Close();
}

void RandomCardDetail::Awake() {
    for (const auto& button : {_buttonClose, _buttonCloseButtom})
        button->AddClick(BindWeak(this, &RandomCardDetail::Close));
}

void RandomCardDetail::Initialize(const Ref<ItemConfig>& item) {
    // The card can turn into heroes of its own quality only, so the list is filtered by that.
    auto heroes = ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values().Where(
        [&](const Ref<HeroConfig>& hero) { return hero->Quality == item->RandomCardQuality; });
    // Puts heroes with earlier chapters first.
    heroes.SortBy(&UnlockChapterOf);
    for (const auto& hero : heroes) AddShown(heroItem, rewardNode)->FreshHero(hero);
    // Every active hero cell under the node counts, also those of an earlier call.
    const int open = rewardNode->Children().CountIf([](const Ref<Transform>& child) {
        return child->GetGameObject()->ActiveSelf() && child->GetComponent<Common::RandomCardItemHero>();
    });
    SetTextKey(_textTitle, item->Name);
    SetPicture(_imageIcon, item->Icon);

    const auto description = GetTransform()->Find("Content/BG/TextDescription")->GetComponent<Text>();
    // Switched off so that the component does not put its own text over the line set below.
    if (const auto language = description->GetComponent<Language::LanguageBase>()) language->SetEnabled(false);
    EngineExtend::SetHeight(description->GetRectTransform(), ChanceTextHeight);
    // Wrong language: written in as it stands, the line would show Chinese on an English screen.
    LanguageExtendRichText::SetLang(description, "可能得到以下英雄：\n<color=#ff0000>每个英雄的概率：{0}</color>",
                                    open == 0 ? "0%" : Format("{0:F2}%", 100.0f / open));
}

void RandomCardLockInfo::Initialize(int level) {
    LanguageExtendRichText::SetLang(text, "ChapterCompleterLayer_text", level);
}

}  // namespace App::UI
