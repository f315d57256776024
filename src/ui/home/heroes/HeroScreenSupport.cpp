/*
 * Gives the hero screens short lookups over the config tables, bag and user data, along with small
 * helpers that set up widgets. The helpers keep no state of their own, so each call reads the
 * current data again.
 */
#include "ui/home/heroes/HeroScreenSupport.h"

#include "config/sheets/ConstConfig.h"
#include "config/tables/ItemTables.h"
#include "startup/assets/AssetBundleManager.h"

namespace App::UI::Hero::Detail {

using App::Hero::HeroUnlockCondition;

Ref<HeroConfig> HeroRow(int heroId) {
    return ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroId);
}

int LevelOf(int heroId) {
    return HeroManager::Instance()->GetHeroLevel(heroId);
}

int CardsOf(const HeroConfig& hero) {
    return BagManager::Instance()->GetItemCount(hero.LevelUpItemId);
}

bool IsDemonKing(int heroId) {
    return ConfigManager::Instance()->HeroDemonKingRef()->IsDemonKingHero(heroId);
}

bool CanTransfer(int heroId) {
    return ConfigManager::Instance()->HeroDemonKingRef()->ExistTransferHero(heroId);
}

// Null means that the hero has no condition of this kind, which keeps a missing condition apart
// from one whose value is 0.
const int* ConditionOf(const HeroConfig& hero, HeroUnlockCondition kind) {
    return hero.UnlockConditions.Find(static_cast<int>(kind));
}

Ref<HeroLevelConfig> UpgradeRow(int heroId, int level) {
    const auto& levels = ConfigManager::Instance()->HeroLevelRef();
    // Level 0, a hero not owned, has no upgrade, and neither has the last level: with a maximum of
    // 10, only levels 1 to 9 can get a row.
    if (level < 1 || level >= levels->GetHeroMaxLevel(heroId)) return nullptr;
    const auto row = levels->Item(heroId, level);
    return row->Costs.IsEmpty() ? nullptr : row;
}

bool GuardiansAreOpen() {
    // The chapter has to be passed, not just reached: with a setting of 5, a highest chapter of 5
    // is still closed and 6 is open.
    return DB::User->SafeMaxChapter() > ConfigManager::GetConfig<ConstConfig>()->SupportSkillsUnlockChapter;
}

Ref<Sprite> HeroScreenSprite(const std::string& name) {
    return AssetBundleManager::Instance()->LoadAsset<Sprite>("ui/hero", name);
}

Ref<Sprite> AttributeSprite(const HeroConfig& hero) {
    return AssetBundleManager::Instance()->LoadAsset<Sprite>("res/heroexres/attributes",
                                                             Format("attribute_{0}", hero.AttackAttribute));
}

void SetGrey(const Ref<Utility::UIGrayscaleImage>& image, bool grey) {
    if (image) image->SetGrayscale(grey);
}

void SetHeight(const Ref<Component>& part, float height) {
    part->GetRectTransform()->SetSizeAlong(RectTransform::Axis::Vertical, height);
}

void SetParentShown(const Ref<Component>& part, bool shown) {
    SetShown(part->GetTransform()->Parent(), shown);
}

void ShowUnlockCondition(const Ref<Text>& label, const HeroConfig& hero) {
    // Each known condition overwrites the label, so with several the last one visited stays. With
    // none the label keeps its former text.
    for (const auto& [kind, value] : hero.UnlockConditions) {
        switch (static_cast<HeroUnlockCondition>(kind)) {
            case HeroUnlockCondition::PassChapter:
                LanguageExtendRichText::SetLang(label, "Chapter_Unlock_1", value);
                break;
            case HeroUnlockCondition::Event:
                SetTextKey(label, BagManager::Instance()->GetItemInfo(hero.Id)->GetSource);
                break;
            case HeroUnlockCondition::InComing: SetTextKey(label, "Look_Forward"); break;
        }
    }
}

void ShowQualityBadge(const Ref<Image>& image, const HeroQualityConfig& quality, const HeroConfig& hero) {
    SetShown(image, static_cast<bool>(quality.Quality));
    if (!quality.Quality) return;
    SetPicture(image, hero.QualityPlus >= 1 ? quality.QualityPlus : quality.Quality);
    image->SetNativeSize();
}

float CardShare(int count, int needed) {
    // Cast first, since whole-number division would turn 5 of 20 into 0 instead of 0.25. The share
    // is not capped: 13 of 10 gives 1.3.
    return static_cast<float>(count) / static_cast<float>(needed);
}

Ref<LuaBehaviour> OpenScripted(int layer, const std::string& path) {
    // The content at this path needs a LuaBehaviour on its root, because the caller passes the
    // result straight to a script call.
    return LayerManager::Instance()->LoadContent(layer, path)->GetComponent<LuaBehaviour>();
}

void OpenTransferDialog(int heroId) {
    CallScript(OpenScripted(LayerId::Screen, "ui/herotransfer/HeroTransferDialog"), "Initialize", heroId);
}

}  // namespace App::UI::Hero::Detail
