/*
 * Fills the icons that stand for hero cards, both for a single reward and for the pool of a random
 * card. An icon takes name, frame and picture from the hero's config, with the frame pictures
 * coming from `ShowQuality` and the portrait from `PictureOf`, then compares the player's progress
 * to decide which marks to show. `FreshRewardUI` and `FreshHero` also keep what they were given,
 * because the later clicks for tips and unlock hints read it; before the first fill those clicks
 * do nothing.
 */
#include "ui/common/rewards/HeroCardItems.h"

#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "data/DB.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/HeroManager.h"
#include "meta/store/draws/DrawCardDetail.h"

namespace App::UI::Common {

using App::Hero::HeroUnlockCondition;

namespace {

constexpr int HighestQuality = 6;
constexpr float UnlockHintRise = 225;

/// False, changing nothing, when the hero has no quality entry.
bool ShowQuality(const HeroConfig& hero, const Ref<Image>& background, const Ref<Image>& iconBackground,
                 const Ref<Image>& badge) {
    const auto quality = ConfigManager::Instance()->HeroQualityRef()->Item(hero.Id);
    if (!quality) return false;
    ReplacePicture(iconBackground, quality->IconBg);
    ReplacePicture(background, quality->Background);
    SetShown(badge, quality->Quality != nullptr);
    if (!badge || !quality->Quality) return true;
    // The badge is shown or hidden by the plain picture alone, even when the plus picture is the
    // one drawn, so an entry with only a plus picture shows no badge.
    ReplacePicture(badge, hero.QualityPlus >= 1 ? quality->QualityPlus : quality->Quality);
    badge->SetNativeSize();
    return true;
}

// A hero the player does not have counts as level 1 here, so that level 0 still finds a picture.
Ref<Sprite> PictureOf(const HeroConfig& hero) {
    return ConfigManager::Instance()->HeroGradeRef()->GetHeroSpriteByLevel(
        hero.Id, std::max(HeroManager::Instance()->GetHeroLevel(hero.Id), 1));
}

}  // namespace

void CommonItemHero::FreshRewardUI(const Ref<RewardItem>& rewardItem) {
    // Kept before the hero lookup, so that the tips open even for a card that matches no hero.
    _rewardItem = rewardItem;
    const auto hero = HeroManager::FindHeroOfCard(rewardItem->Id);
    if (!hero) return;
    SetTextKey(_textName, hero->Name);
    SetText(_textCount, Format("X{0}", rewardItem->Count));
    if (ShowQuality(*hero, _imageNormalBg, _imageIconBg, _imageQuality)) {
        // The null material matters on a reused icon: it takes the top-quality look off again.
        if (_imageIconBg) _imageIconBg->SetMaterial(hero->Quality == HighestQuality ? _quelity6Material : nullptr);
        SetShown(_quelity6FilowNode, hero->Quality == HighestQuality);
    }
    ReplacePicture(_imageIcon, PictureOf(*hero));

    const bool owned = DB::Hero->Contents.ContainsKey(hero->Id);
    SetShown(_objNew, !owned);
    if (owned && _objProgress) {
        // An owned hero stored at level 0 is treated as level 1.
        ShowProgress(*hero, std::max<int>(DB::Hero->Contents[hero->Id], 1));
        return;
    }
    if (!owned) SetShown(_objProgress, false);
    // A reused icon would otherwise keep the max-level mark of the hero it showed before.
    SetShown(_maxNode, false);
}

// Ends in one of three states: the max-level mark, the progress bar, or neither when the level has
// no config entry. With 5 cards of 20 the text is "5/20", the bar is filled to 0.25 and the
// upgrade mark stays hidden; at 20 of 20 the mark appears. Without a card cost the text is just
// "5".
void CommonItemHero::ShowProgress(const HeroConfig& hero, int level) {
    const auto levels = ConfigManager::Instance()->HeroLevelRef();
    const int maxLevel = levels->GetHeroMaxLevel(hero.Id);
    if (level == maxLevel) {
        SetShown(_objProgress, false);
        SetShown(_maxNode, true);
        SetTextKey(_maxLevel_CardCount, "Heros_MaxLevel");
        return;
    }
    SetShown(_maxNode, false);
    const auto entry = level < maxLevel ? levels->GetHeroLevelConfig(hero.Id, level) : nullptr;
    if (!entry) {
        SetShown(_objProgress, false);
        return;
    }
    const int need = entry->Costs.GetOrDefault(hero.LevelUpItemId);
    const int have = BagManager::Instance()->GetItemCount(hero.LevelUpItemId);
    SetShown(_objProgress, true);
    SetShown(_nodeUpgradeProgress, need >= 1 && have >= need);
    SetText(_textCountProgress, need < 1 ? Format("{0}", have) : Format("{0}/{1}", have, need));
    // The cast keeps the fraction, as 5 / 20 in integers would be 0, and the test keeps a zero
    // cost out of the division.
    if (need >= 1) _imageProgress->SetFillAmount(static_cast<float>(have) / need);
}

void CommonItemHero::OnClickShowTips() {
    if (_rewardItem && _rewardItem->Type != RewardType::None) CommonItemTipsUtil::ShowTips(_rewardItem);
}

void CommonGiftItem::FreshRewardUI(const Ref<RewardItem>& rewardItem) {
    if (rewardItem->Type != RewardType::Item && rewardItem->Type != RewardType::Frame) return;
    // The range leaves out its start and includes its end: an id equal to `HeroCardStart` is a
    // plain item, one equal to `HeroCardEnd` is a card.
    const bool isCard = rewardItem->Type == RewardType::Item && rewardItem->Id > IdOf(Bag::Item::HeroCardStart) &&
                        rewardItem->Id <= IdOf(Bag::Item::HeroCardEnd);
    SetShown(_commonItem, !isCard);
    SetShown(_commonItemHero, isCard);
    isCard ? _commonItemHero->FreshRewardUI(rewardItem) : _commonItem->FreshRewardUI(rewardItem);
}

void RandomCardItemHero::FreshHero(const Ref<HeroConfig>& heroConfig) {
    _heroConfig = heroConfig;
    if (!heroConfig) return;
    SetTextKey(_textCondition, heroConfig->Name);
    _imageNormalBg->SetType(ImageType::Sliced);
    ShowQuality(*heroConfig, _imageNormalBg, _imageIconBg, _imageQuality);
    ReplacePicture(_imageIcon, PictureOf(*heroConfig));

    // Null when the hero has no chapter condition; such a hero counts as unlocked only from level
    // 1 on.
    const int* chapter = heroConfig->UnlockConditions.Find(static_cast<int>(HeroUnlockCondition::PassChapter));
    // The chapter must lie strictly below the player's highest: for chapter 5, a highest chapter
    // of 6 unlocks the hero and 5 does not.
    const bool locked =
        HeroManager::Instance()->GetHeroLevel(heroConfig->Id) <= 0 && !(chapter && *chapter < DB::User->MaxChapter());
    _button->SetInteractable(locked);
    SetShown(_lock, locked);
    if (!locked) return;
    for (const auto& image : {_imageNormalBg, _imageIconBg, _imageIcon, _imageQuality}) image->SetGrayscale(true);
    GetGameObject()->SetActive(false);
}

void RandomCardItemHero::ShowUnlock() {
    if (!_heroConfig) return;
    const auto hint =
        LayerManager::Instance()->LoadContent<RandomCardLockInfo>(LayerId::Dialog, "ui/store/RandomCardLockInfo");
    const auto condition = [this](HeroUnlockCondition kind) {
        return _heroConfig->UnlockConditions.Find(static_cast<int>(kind));
    };
    // The first condition that is present wins, so a hero with both a chapter and an event shows
    // the chapter.
    if (const int* chapter = condition(HeroUnlockCondition::PassChapter)) {
        hint->Initialize(*chapter);
    } else if (const int* event = condition(HeroUnlockCondition::Event)) {
        hint->SetTextFromEvent(*event);
    } else if (condition(HeroUnlockCondition::InComing)) {
        hint->SetTextFormNoSource();
    }
    const auto parent = GetTransform()->Parent();
    // The hint hangs on another layer, so the place is worked out from the parent's scale and
    // height. An entry at (100, 50) under a parent with scale 0.5 and y 20 puts the hint at x 50
    // and y 25 + 20 + 225 = 270.
    Vector3 place = GetTransform()->LocalPosition() * parent->LocalScale().x;
    place.y += parent->LocalPosition().y + UnlockHintRise;
    hint->GetTransform()->SetLocalPosition(place);
}

}  // namespace App::UI::Common
