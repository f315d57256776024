// What the sources of the hero screens all need.
#pragma once

#include "config/ConfigManager.h"
#include "config/indexes/HeroDemonKingRef.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "engine/tween/Tweens.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/HeroManager.h"
#include "script/LuaBehaviour.h"
#include "ui/common/effects/UIGrayscaleImage.h"
#include "ui/home/HomeWidgets.h"

namespace App::UI::Hero::Detail {

constexpr int HighestQuality = 6;

Ref<HeroConfig> HeroRow(int heroId);
int LevelOf(int heroId);
int CardsOf(const HeroConfig& hero);
bool IsDemonKing(int heroId);
bool CanTransfer(int heroId);
/// Null when the hero has no condition of that kind.
const int* ConditionOf(const HeroConfig& hero, App::Hero::HeroUnlockCondition kind);
/// The row whose costs lead to the next level; empty when there is none to reach.
Ref<HeroLevelConfig> UpgradeRow(int heroId, int level);
bool GuardiansAreOpen();

Ref<Sprite> HeroScreenSprite(const std::string& name);
Ref<Sprite> AttributeSprite(const HeroConfig& hero);
void SetGrey(const Ref<Utility::UIGrayscaleImage>& image, bool grey);
void SetHeight(const Ref<Component>& part, float height);
void SetParentShown(const Ref<Component>& part, bool shown);
/// Of several conditions the last.
void ShowUnlockCondition(const Ref<Text>& label, const HeroConfig& hero);
void ShowQualityBadge(const Ref<Image>& image, const HeroQualityConfig& quality, const HeroConfig& hero);
/// The share of the needed cards held; a need of none gives no number, which a fill shows as empty.
float CardShare(int count, int needed);
void OpenTransferDialog(int heroId);

/// Does nothing when the script lacks the function. Throws without a script.
template <class... Args>
void CallScript(const Ref<LuaBehaviour>& script, const std::string& function, Args... arguments) {
    script->Get<Action<Args...>>(function).InvokeSafe(arguments...);
}

/// The script of the dialog. Throws when the dialog does not load; empty when it has no script.
Ref<LuaBehaviour> OpenScripted(int layer, const std::string& path);

}  // namespace App::UI::Hero::Detail
