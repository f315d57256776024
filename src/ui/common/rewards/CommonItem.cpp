/*
 * Draws rewards as icons, lists the gains of a server reply, writes costs, and opens the popup
 * that describes a reward. An icon's general entry point first undoes what an earlier reward left
 * on the picture, then hands over to the method for the reward's type. That method records the
 * reward, looks up its config row and sets the picture, count and markers. The record is what a
 * later tap passes to the tips helper, which picks a popup by type and calls a script function on
 * it. The reward list builds its icons from the same item method.
 */
#include "ui/common/rewards/CommonItem.h"

#include "config/ConfigManager.h"
#include "config/ItemType.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "config/tables/LordEquipTables.h"
#include "config/tables/ProfileTables.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/SkinManager.h"
#include "net/CommonResponseDataHandle.h"
#include "script/LuaBehaviour.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/StringUtils.h"
#include "ui/common/rewards/RewardIcons.h"

namespace App::UI::Common {

namespace {

constexpr float EquipIconInset = 15;
constexpr float AnimatedFrameScale = 0.5f;
/// Only the quality groups above this one show their rank.
constexpr int HighestUnrankedQualityGroup = 4;

template <class T>
Ref<T> Load(const std::string& bundle, const std::string& name) {
    // The caller names the asset type; the callers here use the result without testing it, so the
    // assets must be in their bundles.
    return AssetBundleManager::Instance()->LoadAsset<T>(bundle, name);
}

template <class Table>
auto RowOf(int id) {
    return ConfigManager::GetConfig<Table>()->GetRowData(id);
}

/// For a table in which most ids have no row.
template <class Table>
auto OptionalRowOf(int id) {
    // An id without a row gives an empty reference, which the callers take as an ordinary answer.
    return ConfigManager::GetConfig<Table>()->Rows().GetOrDefault(id);
}

/// A script that lacks the function leaves its popup as it is.
template <class... Args>
void OpenTip(const std::string& path, const std::string& function, Args... args) {
    // The argument types form the signature under which the script function is fetched, so they
    // must match what the script expects: one reward, one id, or an id and a level.
    const auto popup = LayerManager::Instance()->LoadContent(LayerId::Dialog, path);
    popup->GetComponent<LuaBehaviour>()->Get<Action<Args...>>(function).Invoke(args...);
}

}  // namespace

void CommonItemBox::FreshBoxUI(int boxId) {
    const auto box = RowOf<DrawCardsConfigTable>(boxId);
    if (!box) return;
    const auto half = [&](const char* nameFormat) {
        // The name serves twice: as the last part of the bundle path and as the asset inside that
        // bundle. The two halves differ only in their ending.
        const std::string name = Format(nameFormat, box->Icon);
        return Load<Sprite>("bneffect/res/tex/" + name, name);
    };
    SetPicture(_imageDown, half("bn_tex_lottery_{0:00}_down"));
    SetPicture(_imageUp, half("bn_tex_lottery_{0:00}_up"));
    SetTextKey(_nameText, box->Name);
}

void CommonItem::Awake() {
    TakeOriginSprite();
}

void CommonItem::FreshRewardUI(const Ref<RewardItem>& rewardItem) {
    FreshRewardUI(rewardItem->Type, rewardItem->Id, rewardItem->Count, rewardItem->RangeMax);
}

void CommonItem::FreshRewardUI(RewardType type, int id, int count, int rangeMax) {
    // The picture can be hidden in two ways, and both are undone here: a box disables the image
    // component, an animated frame hides the picture as a whole.
    _imageIcon->SetEnabled(true);
    ClearAnimationHolder();
    SetShown(_imageIcon, true);
    SetShown(_skinTag, false);
    // Box art hangs below the picture, so it would otherwise stay on top of the next reward.
    DestroyChildren(_imageIcon->GetTransform());
    switch (type) {
        case RewardType::Item: return FreshItemUI(id, count, rangeMax);
        case RewardType::Box: return FreshBoxUI(id, count);
        case RewardType::Frame: return FreshFrameUI(id, count);
        case RewardType::Skin: return FreshSkinUI(id, count);
        case RewardType::Equip: return FreshEquipUI(id, count);
        case RewardType::Bonus: return FreshBonusUI(id, count);
        case RewardType::Avatar: return FreshAvatarUI(id, count);
        case RewardType::Bubble: return FreshChatBubbleUI(id, count);
        default: return;
    }
}

void CommonItem::Record(RewardType type, int id, int count, int rangeMax) {
    // A new reward object is made each time, so the icon does not hold on to the one its caller
    // passed in.
    RewardData = NewRewardItem(type, id, count);
    RewardData->RangeMax = rangeMax;
}

void CommonItem::TakeOriginSprite() {
    // The exchange returns the old flag, so only the first call gets past this line. Both Awake
    // and FreshItemUI call it, and whichever comes first takes the sprite.
    if (std::exchange(_initOriginSprite, true)) return;
    const auto frame = GetComponent<Image>();
    _originSprite = frame ? frame->GetSprite() : nullptr;
}

void CommonItem::SetFrame(const Ref<Sprite>& sprite) const {
    if (const auto frame = GetComponent<Image>()) frame->SetSprite(sprite);
}

void CommonItem::ClearAnimationHolder() const {
    if (!_animHolder) return;
    // The children are copied first, so the loop does not depend on the holder's own list while
    // they are being destroyed. Each is also switched off, so that it is out of sight whenever its
    // destruction takes effect.
    const List<Ref<Transform>> children(_animHolder->Children());
    for (int i = children.Count() - 1; i >= 0; --i) {
        children[i]->GetGameObject()->SetActive(false);
        Destroy(children[i]->GetGameObject());
    }
}

void CommonItem::ShowCount(const std::string& text) {
    SetShown(_textCount, true);
    SetText(_textCount, text);
}

void CommonItem::ShowCount(int count) {
    // A count of 0 gives an empty text, not the digit.
    ShowCount(count == 0 ? "" : ToText(count));
}

void CommonItem::FreshItemUI(int itemId, int itemCount, int rangeMax) {
    // Must come before the frame is changed below, or the changed frame would be remembered as the
    // original.
    TakeOriginSprite();
    Record(RewardType::Item, itemId, itemCount, rangeMax);
    const auto item = BagManager::Instance()->GetItemInfo(itemId);
    if (!item) return;
    const auto type = static_cast<ItemType>(item->Type);
    SetShown(_equipAttrTag, type == ItemType::RefineMaterial);
    // Never hidden here: a later item keeps the card's frame.
    if (const auto card = OptionalRowOf<ActivityCollectorCardItemConfigTable>(itemId); card && _cardQuality) {
        SetShown(_cardQuality, true);
        ReplacePicture(_cardQuality, card->ShortFrame);
    }
    if (type == ItemType::RefineMaterial) {
        ShowRefineMaterial(*item);
    } else {
        // Gives the frame back after a refine material or a piece of equipment has put its quality
        // background there.
        SetFrame(_originSprite);
    }
    SetPicture(_imageIcon, item->Icon);
    // A range is written only when its upper end is above the count: 5 with a rangeMax of 10 reads
    // 5~10, while 5 with the default 0 reads 5.
    itemCount < rangeMax ? ShowCount(Format("{0}~{1}", itemCount, rangeMax)) : ShowCount(itemCount);
    SetShown(_exclaimation, type == ItemType::RandomCard || type == ItemType::RandomGift);
    SetShown(_fragment, type == ItemType::Card);
    SetShown(_skinTag, false);
}

void CommonItem::ShowRefineMaterial(const ItemConfig& item) {
    SetFrame(LoadSprite(RowOf<LordEquipQualityConfigTable>(item.Quality)->QualityBg));
    const auto parts = ConfigManager::GetConfig<LordEquipPartConfigTable>()->Rows().Values();
    // The part is found backwards, by searching for the row that lists this item among its
    // materials. If no row does, the tag keeps the sprite it has.
    const auto part =
        parts.Find([&](const Ref<LordEquipPartConfig>& row) { return row->RefineMaterial.Contains(item.Id); });
    if (part && _equipAttrTag) _equipAttrTag->SetSprite(LoadSprite(part->Icon));
}

void CommonItem::FreshBoxUI(int boxId, int count) {
    Record(RewardType::Box, boxId, count);
    // The prefab is loaded on first need and then kept for later boxes.
    if (!_commonItemBox) _commonItemBox = Load<GameObject>("ui/common", "CommonItemBox")->GetComponent<CommonItemBox>();
    // Only the image component is switched off. Hiding the whole object would hide the box art
    // too, since that is placed below it.
    _imageIcon->SetEnabled(false);
    // Without this, the art of an earlier box would stand beside this one's.
    for (const auto& art : _imageIcon->GetComponentsInChildren<CommonItemBox>(true)) {
        art->GetGameObject()->SetActive(false);
        Destroy(art->GetGameObject());
    }
    Instantiate(_commonItemBox, _imageIcon->GetTransform())->FreshBoxUI(boxId);
    SetShown(_fragment, false);
    // A single box shows no number; 3 boxes read X3.
    if (count > 1) {
        ShowCount(Format("X{0}", count));
    } else {
        SetShown(_textCount, false);
    }
}

void CommonItem::FreshFrameUI(int frameId, int count) {
    Record(RewardType::Frame, frameId, count);
    const auto frame = RowOf<AvatarFrameConfigTable>(frameId);
    if (!frame) return;
    // A frame with an animation still falls back to its still picture when this icon has no holder
    // for animations.
    const bool animated = frame->Anim && _animHolder;
    if (animated) {
        // Without this, the animation of an earlier frame would play beside this one's.
        ClearAnimationHolder();
        const auto animation = Instantiate(frame->Anim->Load<GameObject>(), _animHolder)->GetRectTransform();
        // Shrinks width and height to half and leaves the depth scale as the prefab has it.
        animation->SetLocalScale({AnimatedFrameScale, AnimatedFrameScale, animation->LocalScale().z});
        animation->SetAnchoredPosition({});
    } else {
        SetPicture(_imageIcon, frame->Icon);
    }
    // Picture and animation exclude each other: exactly one of the two is switched on.
    SetShown(_imageIcon, !animated);
    SetShown(_animHolder, animated);
    SetShown(_textCount, false);
    SetShown(_fragment, false);
}

void CommonItem::FreshSkinUI(int skinID, int itemCount) {
    Record(RewardType::Skin, skinID, itemCount);
    const auto skin = SkinManager::Instance()->GetSkinConfig(skinID);
    if (!skin) return;
    // The count is recorded but not drawn for a skin.
    SetShown(_textCount, false);
    _imageIcon->SetSprite(LoadSprite(skin->Icon));
    SetShown(_skinTag, true);
    SetShown(_fragment, false);
    SetShown(_exclaimation, false);
}

void CommonItem::FreshEquipUI(int lordEquipId, int itemCount) {
    Record(RewardType::Equip, lordEquipId, itemCount);
    const auto equip = RowOf<LordEquipConfigTable>(lordEquipId);
    if (!equip) return;
    if (equip->Icon) {
        SetPicture(_imageIcon, equip->Icon);
        // The lower left corner moves in by 15 and the upper right corner back by 15, which leaves
        // an even margin around the icon inside its anchors.
        _imageIcon->GetRectTransform()->SetOffsets({EquipIconInset, EquipIconInset},
                                                   {-EquipIconInset, -EquipIconInset});
    }
    SetShown(_equipAttrTag, true);
    ShowEquipQuality(*equip);
    if (_equipAttrTag) _equipAttrTag->SetSprite(LoadSprite(RowOf<LordEquipPartConfigTable>(equip->Part)->Icon));
    ShowCount(itemCount);
    for (const auto& marker : {_exclaimation, _fragment, _skinTag}) SetShown(marker, false);
}

void CommonItem::ShowEquipQuality(const LordEquipConfig& equip) {
    const auto quality = RowOf<LordEquipQualityConfigTable>(equip.Quality);
    // The rank is the number of rows in the same quality group with a smaller id. If a group had
    // the ids 7, 8 and 9, then 7 would rank 0 and 9 would rank 2.
    const int rank = ConfigManager::GetConfig<LordEquipQualityConfigTable>()->Rows().Values().CountIf(
        [&](const Ref<LordEquipQualityConfig>& row) {
            return row->QualityGroup == quality->QualityGroup && row->Id < quality->Id;
        });
    SetFrame(LoadSprite(quality->QualityBg));
    // The lowest quality of a group has rank 0 and goes without a tag, as does everything in
    // groups 1 to 4. Sprite and text are still set below, but stay hidden with the tag.
    SetShown(_equipQualityTag, rank != 0 && quality->QualityGroup > HighestUnrankedQualityGroup);
    if (_equipQualityTag) _equipQualityTag->SetSprite(LoadSprite(quality->QualityTag));
    SetText(_equipQualityTagText, ToText(rank));
}

void CommonItem::FreshBonusUI(int id, int count) {
    Record(RewardType::Bonus, id, count);
    // The markers are hidden before the row is looked up, so they go even when the id has no row.
    for (const auto& marker : {_exclaimation, _fragment, _skinTag}) SetShown(marker, false);
    const auto box = RowOf<BonusBoxConfigTable>(id);
    if (!box) return;
    _imageIcon->SetSprite(LoadSprite(box->Icon));
    ShowCount(count);
}

void CommonItem::FreshAvatarUI(int avatarId, int count) {
    Record(RewardType::Avatar, avatarId, count);
    const auto avatar = RowOf<AvatarConfigTable>(avatarId);
    if (!avatar) return;
    // An animated frame shown earlier would otherwise remain, because this method can also be
    // called directly, without the general reset.
    SetShown(_animHolder, false);
    if (!avatar->Icon.empty()) {
        SetPicture(_imageIcon, Load<SpriteAtlas>("ui/avataricon", "avataratlas")->GetSprite(avatar->Icon));
        SetShown(_imageIcon, true);
    }
    SetShown(_textCount, false);
    SetShown(_fragment, false);
}

void CommonItem::FreshChatBubbleUI(int bubbleId, int) {
    // With None recorded, a tap on the icon opens no popup.
    Record(RewardType::None, 0, 0);
    const auto bubble = RowOf<ChatBubbleConfigTable>(bubbleId);
    if (!bubble) return;
    SetShown(_animHolder, false);
    SetPicture(_imageIcon, bubble->Icon);
    SetShown(_imageIcon, true);
    SetShown(_textCount, false);
    SetShown(_fragment, false);
}

void CommonItem::FreshCardUI(int itemCount) {
    // No particular hero is meant, so there is no id to record and a tap does nothing.
    Record(RewardType::None, 0, 0);
    SetPicture(_imageIcon, Load<Sprite>("ui/itemicon", "common-card"));
    ShowCount(itemCount);
}

void CommonItem::FreshHeroUI(int itemId, int itemCount) {
    Record(RewardType::Item, itemId, itemCount);
    const auto item = BagManager::Instance()->GetItemInfo(itemId);
    // Three things must hold before anything is drawn: the item exists, it is of the card type,
    // and a hero has the same id. The reward is recorded in any case, so a tap still leads to the
    // item's tip.
    if (!item || static_cast<ItemType>(item->Type) != ItemType::Card || !OptionalRowOf<HeroConfigTable>(itemId)) return;
    _imageIcon->SetSprite(LoadSprite(item->Icon));
    ShowCount(itemCount);
}

void CommonItem::ShowNewLabel() {
    AddLabel("NewLabelTextPrefab");
}

void CommonItem::ShowPassLabel() {
    AddLabel("NewLabelTextPrefab");
}

void CommonItem::ShowAdLabel() {
    AddLabel("ADLabelTextPrefab");
}

void CommonItem::AddLabel(const std::string& name) {
    // Every call adds another label object; nothing here looks for one that is already there.
    Instantiate(Load<GameObject>("ui/common", name), GetTransform());
}

void CommonItem::OnClickShowTips() {
    // An icon that was never filled has no reward at all, hence the first test.
    if (RewardData && RewardData->Type != RewardType::None) CommonItemTipsUtil::ShowTips(RewardData);
}

/// Only items are shown: the icons of the other gains are made, and stay hidden.
void CommonRewardList::RefreshRewardData(const Ref<UpdateDataResponseData>& updateData) {
    if (!CommonResponseDataHandle::CheckHasReward(updateData)) return;
    RewardIcons gains = RewardIcons::Of(updateData);
    gains.Bonus.Clear();
    // The list shows each item's gain, the ticket whose dialog shows its whole count too.
    gains.Items.Clear();
    for (const ItemModel& item : CommonResponseDataHandle::GetRewards(updateData)) {
        // The reply carries totals, so the gain is the difference: 12 now and 10 before shows 2.
        // Losses are skipped. A gain of 0 is skipped too, except for ids from FirstCardId on,
        // which get an icon with an empty count.
        const int gain = item.count - item.oldCount;
        if (gain < 0 || (gain == 0 && item.id < ItemModel::FirstCardId)) continue;
        const auto icon = Instantiate(_commonItem, _rewardContent);
        SetShown(icon, true);
        icon->FreshItemUI(item.id, gain);
        if (gains.NewHeroes.Contains(item.id)) icon->ShowNewLabel();
    }
    // The callback only makes the icon and sets whether it is seen; it returns the icon to
    // AddIcons for the rest.
    gains.AddIcons([this](std::optional<int> itemId) {
        const auto icon = Instantiate(_commonItem, _rewardContent);
        SetShown(icon, itemId.has_value());
        return icon;
    });
}

void SpendRes::Initialize(const Ref<ItemConfig>& config, int64_t count, bool showHorizontal, bool enough) {
    Show(*config, StringUtils::FormatCurrency(count), showHorizontal, enough);
}

void SpendRes::ShowCostString(const Ref<ItemConfig>& config, int64_t count, int64_t ownCount, bool showHorizontal,
                              bool enough) {
    // Both amounts are shortened separately and the owned one comes first: owning 30 of a cost of
    // 50 reads 30/50.
    Show(*config, StringUtils::FormatCurrency(ownCount) + "/" + StringUtils::FormatCurrency(count), showHorizontal,
         enough);
}

void SpendRes::Show(const ItemConfig& config, const std::string& text, bool showHorizontal, bool enough) {
    _imageIcon->SetSprite(LoadSprite(config.Icon));
    _textCount->SetText((showHorizontal ? "-" : "") + text);
    if (!enough) _textCount->SetColor(Color::Red);
    // For a card, the fragment marker takes the place of the picture. A widget without that marker
    // keeps the picture.
    if (!_fragment || static_cast<ItemType>(config.Type) != ItemType::Card) return;
    SetShown(_fragment, true);
    SetShown(_imageIcon, false);
}

void CommonItemTipsUtil::ShowTips(const Ref<RewardItem>& reward) {
    switch (reward->Type) {
        case RewardType::Item: return ShowItemTips(reward);
        case RewardType::Box:
        case RewardType::Frame:
        case RewardType::Skin:
        case RewardType::Avatar:
        case RewardType::Bubble: return ShowDefaultTips(reward);
        // A reward names no equipment level, so its tip describes level 1.
        case RewardType::Equip: return ShowEquipInfoTips(reward->Id, 1);
        case RewardType::Bonus: return ShowBonusTips(reward->Id);
        default: return Log::Error("ShowTipsFailed: Unknown reward type");
    }
}

void CommonItemTipsUtil::ShowItemTips(const Ref<RewardItem>& reward) {
    const auto box = OptionalRowOf<ItemBoxConfigTable>(reward->Id);
    // Items without a box row, or whose box has no positive detail type, get the common popup.
    // Otherwise the type picks the prefab: 2 opens CommonItemBoxTipsPopup2.
    if (!box || box->DetailType <= 0) return ShowDefaultTips(reward);
    OpenTip(Format("ui/message/CommonItemBoxTipsPopup{0}", box->DetailType), "ShowTips", reward);
}

void CommonItemTipsUtil::ShowDefaultTips(const Ref<RewardItem>& reward) {
    OpenTip("ui/message/CommonItemTipsPopup", "ShowTips", reward);
}

void CommonItemTipsUtil::ShowEquipInfoTips(int equipId, int level) {
    OpenTip("ui/lord/LordEquipInfoBox", "SetData", equipId, level);
}

void CommonItemTipsUtil::ShowBonusTips(int id) {
    OpenTip("ui/guild/GuildBonusItemBox", "SetInfo", id);
}

}  // namespace App::UI::Common
