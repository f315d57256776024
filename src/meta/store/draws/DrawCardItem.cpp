/*
 * Fills one cell with a reward, which is an equipment, a profile item, a plain item or a hero's
 * card. `FreshUI` picks the look, `ShowParts` switches the matching parts on, and the two static
 * methods write the picture, name, level and progress of a hero's card into whatever widgets they
 * are given. `FreshUI` also keeps the reward and its item row, and `SetLevelProgress`,
 * `SetGetCountPos` and `SetDailySpecialItemIcon` read them later, so it has to run first.
 */
#include "meta/store/draws/DrawCardItem.h"

#include "config/ConfigManager.h"
#include "config/ItemType.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/ItemTables.h"
#include "config/tables/ProfileTables.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "foundation/language/LanguageExtend.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/HeroManager.h"
#include "script/LuaBehaviour.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/AssetRef.h"

namespace App::UI {

namespace {

template <class T>
Ref<T> Load(const std::string& bundle, const std::string& asset) {
    return AssetBundleManager::Instance()->LoadAsset<T>(bundle, asset);
}

// The text is written even when the label is hidden. `ShowProfileItem` relies on this: it shows
// the label again and gets "X0" for a count of 0.
void ShowCount(const Ref<Text>& label, int count) {
    SetShown(label, count >= 1);
    SetText(label, Format("X{0}", count));
}

/// Empty when the hero can rise no further. The levels are those kept under the card's own id.
std::optional<int> CardsNeeded(const HeroConfig& hero, int cardId, int level) {
    // Level 0 stands for a hero not yet owned, whose next step is the unlocking and not a level
    // row.
    if (level == 0) return hero.UnlockCount;
    const auto levels = ConfigManager::Instance()->HeroLevelRef();
    // The top level has no next step, so no row is read there: with a top level of 10, level 9
    // still has a price and level 10 gives an empty result.
    const auto row = level < levels->GetHeroMaxLevel(cardId) ? levels->GetHeroLevelConfig(cardId, level) : nullptr;
    if (!row || row->Costs.IsEmpty()) return {};
    return row->Costs.GetOrDefault(hero.LevelUpItemId);
}

}  // namespace

Ref<DrawCardItem> DrawCardItem::Create(const Ref<Transform>& parent, int heroId, int count, RewardType rewardType) {
    const auto cell = Instantiate(Load<GameObject>("ui/reward", "DrawCardItem"), parent)->GetComponent<DrawCardItem>();
    // `isNew` is true, so the progress counts all cards in the bag from the start.
    cell->FreshUI({heroId, count}, true, rewardType);
    return cell;
}

void DrawCardItem::FreshUI(const ItemModel& reward, bool isNew, RewardType rewardType) {
    _reward = reward;
    if (rewardType == RewardType::Equip) {
        ShowParts(Look::Equip);
        SetShown(_equipItem, true);
        // The equipment cell is a script, so it is filled through its `SetData` function. It is
        // given the id and a fixed count of 1, not the count of the reward.
        _equipItem->Get<Action<int, int>>("SetData").InvokeSafe(reward.id, 1);
    } else if (rewardType == RewardType::Avatar) {
        const auto row = ConfigManager::GetConfig<AvatarConfigTable>()->GetRowData(reward.id);
        // An avatar's `Icon` names a sprite inside a shared atlas, while the `Icon` of bubbles and
        // frames is loaded as a sprite of its own.
        ShowProfileItem(Load<SpriteAtlas>("ui/avataricon", "avataratlas")->GetSprite(row->Icon), row->Name,
                        reward.count);
    } else if (rewardType == RewardType::Bubble) {
        const auto row = ConfigManager::GetConfig<ChatBubbleConfigTable>()->GetRowData(reward.id);
        ShowProfileItem(LoadSprite(row->Icon), row->Name, reward.count);
    } else if (rewardType == RewardType::Frame) {
        const auto row = ConfigManager::GetConfig<AvatarFrameConfigTable>()->GetRowData(reward.id);
        ShowProfileItem(LoadSprite(row->Icon), row->Name, reward.count);
    } else {
        SetShown(_equipItem, false);
        _itemConfig = BagManager::Instance()->GetItemInfo(reward.id);
        // What is shown is the gain, not the total: a count of 12 after 10 gives "X2".
        const int got = reward.count - reward.oldCount;
        if (_itemConfig->Type != static_cast<int>(ItemType::Card))
            return ShowPlain(LoadSprite(_itemConfig->Icon), _itemConfig->Name, got);
        ShowParts(Look::Card);
        // Has to follow `ShowParts`, which shows the count label for every card; this call hides
        // it again when the gain is below 1.
        SetHeroNameAndIcon(reward.id, got, _imageItemBg, _imageIcon, _imageIconBg, _imageQuality, _textName,
                           _textGetCount);
        SetLevelProgress(isNew);
    }
}

// The equipment cell is left to the caller: only an equipment shows it, and only an item or a card hides it.
void DrawCardItem::ShowParts(Look look) {
    for (const auto& part : {_levelObj, _cardProgressObj, _cardRootObj}) SetShown(part, look == Look::Card);
    SetShown(_textGetCount, look == Look::Card);
    SetShown(_textItemCount, look == Look::Item);
    SetShown(_itemRootObj, look == Look::Item);
    SetShown(_textName, look != Look::Equip);
}

void DrawCardItem::ShowPlain(const Ref<Sprite>& icon, const std::string& name, int count) {
    ShowParts(Look::Item);
    ReplacePicture(_imageItemIcon, icon);
    SetTextKey(_textName, name);
    ShowCount(_textItemCount, count);
}

void DrawCardItem::ShowProfileItem(const Ref<Sprite>& icon, const std::string& name, int count) {
    ShowPlain(icon, name, count);
    // Comes after `ShowPlain`, which hides the label for counts below 1.
    SetShown(_textItemCount, true);
}

void DrawCardItem::SetLevelProgress(bool isNew) {
    // Does nothing before the first item or card has been set, and nothing for common items, which
    // have no hero to level.
    if (!_reward || !_itemConfig || _itemConfig->Type == static_cast<int>(ItemType::Common)) return;
    // The bag already holds the reward. With `isNew` nothing is taken off; without it the gain is,
    // so a bag of 12 with 2 gained shows 10. The parent of the bar is passed as the root, so the
    // whole progress block disappears for a hero that can rise no further.
    SetHeroLevelInfo(_reward->id, _imageProgress->GetTransform()->Parent()->GetGameObject(), _cardNewObj,
                     _cardProgressObj, _nodeUpgradeProgress, _imageLevelBg, _imageProgress, _textLevel,
                     _textGradeProgress, _nodeFragment, isNew ? 0 : _reward->count - _reward->oldCount);
}

void DrawCardItem::PlayProgressAnim() {
    const auto text = _textGradeProgress->GetTransform();
    // A short pulse of 0.4 seconds that ends at scale 1, so the text is left at its normal size.
    // The target is set so that `OnDestroy` can find the sequence and stop it.
    Tweens::Sequence()
        ->SetTarget(_textGradeProgress)
        ->Append(Tweens::Scale(text, 1.25f, 0.2f))
        ->Append(Tweens::Scale(text, 0.95f, 0.1f))
        ->Append(Tweens::Scale(text, 1.0f, 0.1f));
}

void DrawCardItem::OnDestroy() {
    Tweens::Kill(_textGradeProgress);
}

// Needs a reward in the cell, since the icon change at its end throws without one. The zero
// position puts the label right on the chosen anchor.
void DrawCardItem::SetGetCountPos(bool isPos1) {
    _textGetCount->GetTransform()->SetParent(isPos1 ? _countPos1 : _coutPos2, false);
    _textGetCount->GetTransform()->SetLocalPosition({});
    SetDailySpecialItemIcon();
}

void DrawCardItem::ShowNewLabel() {
    // Each call adds one more label and `FreshUI` removes none, so call it once per cell.
    Instantiate(Load<GameObject>("ui/common", "NewLabelTextPrefab2"), GetTransform());
}

void DrawCardItem::SetDailySpecialItemIcon() {
    if (!_reward) throw NullReferenceError("the cell shows no reward");
    // Only gold and diamonds get another picture; other rewards keep the one from `FreshUI`. A
    // later `FreshUI` sets the ordinary icon again.
    if (_reward->id == IdOf(Bag::Item::Money))
        ReplacePicture(_imageItemIcon, AssetRef::Parse("store/icons/shop-coins-pic-3"));
    else if (_reward->id == IdOf(Bag::Item::Diamond))
        ReplacePicture(_imageItemIcon, AssetRef::Parse("store/icons/diamond-icon-3"));
}

void DrawCardItem::SetHeroNameAndIcon(int heroId, int gotCount, const Ref<Image>& imageItemBg,
                                      const Ref<Image>& imageIcon, const Ref<Image>& imageIconBg,
                                      const Ref<Image>& imageQuality, const Ref<Text>& textName,
                                      const Ref<Text>& textGotCount) {
    // Written before the hero is looked up, so the count is right even for a card without a hero,
    // whose pictures and name stay untouched.
    ShowCount(textGotCount, gotCount);
    const auto hero = HeroManager::FindHeroOfCard(heroId);
    if (!hero) return;
    // The quality is found by the hero's id, while the level and the portrait below are found by
    // the id of the card.
    const auto quality = ConfigManager::Instance()->HeroQualityRef()->Item(hero->Id);
    ReplacePicture(imageItemBg, quality->Background);
    ReplacePicture(imageIconBg, quality->IconBg);
    SetShown(imageQuality, static_cast<bool>(quality->Quality));
    if (quality->Quality) {
        ReplacePicture(imageQuality, hero->QualityPlus >= 1 ? quality->QualityPlus : quality->Quality);
        // The plain and the plus badge may differ in size, so the image takes the size of the one
        // just set.
        imageQuality->SetNativeSize();
    }
    // A hero not yet owned has no level of its own and is shown with the portrait of level 1.
    const int level = std::max(HeroManager::Instance()->GetHeroLevel(heroId), 1);
    ReplacePicture(imageIcon, ConfigManager::Instance()->HeroGradeRef()->GetHeroSpriteByLevel(heroId, level));
    SetTextKey(textName, hero->Name);
}

void DrawCardItem::SetHeroLevelInfo(int heroId, const Ref<GameObject>& objRoot, const Ref<GameObject>& objNew,
                                    const Ref<GameObject>& objProgress, const Ref<GameObject>& objLevelUp,
                                    const Ref<Image>& imageLevelBg, const Ref<Image>& imageProgress,
                                    const Ref<Text>& textLevel, const Ref<Text>& textLevelProgress,
                                    const Ref<GameObject>& objFragment, int gotCount) {
    const auto hero = HeroManager::FindHeroOfCard(heroId);
    if (!hero) return;
    ReplacePicture(imageLevelBg, ConfigManager::Instance()->HeroQualityRef()->Item(hero->Id)->LevelBg);
    const int level = std::max(HeroManager::Instance()->GetHeroLevel(heroId), 0);
    const bool owned = level > 0;
    LanguageExtendRichText::SetLang(textLevel, owned ? "hero_level_text" : "Unlocked_1", level);

    const std::optional<int> needed = CardsNeeded(*hero, heroId, level);
    // Nothing is left to collect, so the block is hidden. Background and level text were set above
    // and stay right in that case.
    if (!needed || *needed < 0) return SetShown(objRoot, false);

    objRoot->SetActive(true);
    // `gotCount` takes the reward back out of the bag's count. With 12 in the bag, 2 gained and 20
    // needed, the text reads "10/20" and the bar is half full.
    const int have = BagManager::Instance()->GetItemCount(heroId) - gotCount;
    const float fill = static_cast<float>(have) / static_cast<float>(*needed);
    const bool full = fill >= 1;
    imageProgress->SetFillAmount(fill);
    textLevelProgress->SetText(Format("{0}/{1}", have, *needed));
    objLevelUp->SetActive(full);
    objFragment->SetActive(fill < 1);
    // The first child marks a possible level-up of an owned hero, the second a possible unlocking.
    // The second may be missing and is checked for, the first must exist.
    const auto& marks = objLevelUp->GetTransform()->Children();
    if (owned) {
        SetShown(marks[0], full);
        if (marks.HasIndex(1)) SetShown(marks[1], false);
    } else {
        if (marks.HasIndex(1)) SetShown(marks[1], full);
        SetShown(marks[0], false);
        // Replaces the locked text set further up, so it has to come after it.
        if (full) SetTextKey(textLevel, "HeroItem_Btn_Summon");
    }
    SetShown(objNew, false);
    SetShown(objProgress, true);
}

}  // namespace App::UI
