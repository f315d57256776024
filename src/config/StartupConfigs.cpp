// The tables and sheets that start-up loads, in order.
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/GameViewConst.h"
#include "config/sheets/ModeConsts.h"
#include "config/sheets/ServiceConsts.h"
#include "config/sheets/VersusConsts.h"
#include "config/tables/AttributeTables.h"
#include "config/tables/AudioTables.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/DailyChallengeTables.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/EventTables.h"
#include "config/tables/GiftTables.h"
#include "config/tables/GuidanceTables.h"
#include "config/tables/HeroBondTables.h"
#include "config/tables/HeroTables.h"
#include "config/tables/HeroUpgradeTables.h"
#include "config/tables/ItemTables.h"
#include "config/tables/LordEquipTables.h"
#include "config/tables/LordTables.h"
#include "config/tables/ModeTables.h"
#include "config/tables/ProfileTables.h"
#include "config/tables/RandomWaveTables.h"
#include "config/tables/RuleTables.h"
#include "config/tables/SkillTables.h"
#include "config/tables/StoreTables.h"
#include "config/tables/TalentTables.h"
#include "config/tables/TileTables.h"
#include "config/tables/TreasureTables.h"

namespace App::Config {

namespace {

// Chooses the loader at compile time by base class. Neither the name of a class nor the list it
// stands in matters, so tables and sheets can share a list.
template <class T>
void LoadOne() {
    // The base test needs the complete class, so the header of each listed config must be included
    // above; a forward declaration is not enough. `if constexpr` discards the other branch, so the
    // loader that does not fit is never instantiated for the class.
    if constexpr (std::is_base_of_v<ConstSheet, T>) {
        ConfigManager::LoadConstCSV<T>();
    } else {
        // Takes whatever does not derive from `ConstSheet`, so a config of some third kind would
        // also be loaded as a table until it gets a branch of its own.
        ConfigManager::LoadTableCSV<T>();
    }
}

// The fold over the comma operator runs strictly from left to right, one load finishing before the
// next begins. The order of the template arguments is thus the order of loading.
template <class... Configs>
void Load() {
    (LoadOne<Configs>(), ...);
}

}  // namespace

// A config class is loaded here only if it stands in one of the three lists, so a new one needs an
// entry as well as its include. An exception that leaves a loader skips the configs after it and
// the building of the indexes.
void ConfigManager::LoadAllConfigs() {
    Load<HeroConfigTable, HeroLevelConfigTable, HeroGradeConfigTable, HeroQualityConfigTable, SkillConfigTable,
         SkillValueConfigTable, SkillBoxConfigTable, ChapterConfigTable, ChapterRandomWaveConfigTable,
         EliteChapterRandomWaveConfigTable, SceneConfigTable, EnemyConfigTable, DamageColorConfigTable, ItemConfigTable,
         ItemBoxConfigTable, ChapterBoxConfigTable, TileCreatorWeightConfigTable, DailyChallengeRadioConfigTable,
         RuleConfigTable, TileTerrainGroupConfigTable, TileTerrainConfigTable, AudioConfigTable, TutorialsConfigTable,
         PlayLevelConfigTable, DrawCardsConfigTable, InappConfigTable, OfflineAwardConfigTable, StoreChapterConfigTable,
         StoreDrawCardsConfigTable, StoreExchangeConfigTable, StoreDrawCardLvConfigTable, SevenDaysChestConfigTable,
         SevenDaysTaskConfigTable, SevenDaysTaskDesConfigTable, ModuleUnlockedConfigTable, GrowthFundConfigTable,
         UserLevelConfigTable, EnemyBuffConfigTable, AttackAttributeConfigTable, GiftConfigTable,
         GiftTriggerConfigTable, GiftResourseConfigTable, ActivityChapterConfigTable, AntiAddictionConfigTable,
         DailyChallengeGoalConfigTable, DailyChallengeGoalTypeConfigTable, GainConfigTable, TalentConfigTable,
         TalentLevelConfigTable>();
    // Begins once the whole list above is loaded. Nothing happens between the three calls, so
    // together they act as one long list, and moving an entry from one to another changes only its
    // place in the order.
    Load<LordConst, NetConst, ConstConfig, DailySpecialConst, GamePlayConst, GameViewConst, TipsConst, AdsConst,
         RateUsConst, LostTempleConst, LegionWarGamePlayConst, StoreConst, ActivityChapterConstConfig,
         DailyBlessingConstConfig, PVPRankedBattleConst>();
    // Anything added here is loaded after both earlier lists, so code that runs during its loading
    // can count on those configs having had their turn, but not on entries further down this list.
    Load<DailyBlessingConfigTable, AvatarConfigTable, ChatBubbleConfigTable, AvatarFrameConfigTable, ChapterWipeConst,
         NotificationConfigTable, NotificationMessageConfigTable, EquipConfigTable, EquipLevelConfigTable,
         GiftBuyAllConfigTable, HeroBondConfigTable, HeroBondAssembleConfigTable, HeroSkinConfigTable,
         EnemyGalleryConfigTable, FragmentExchangeConst, ElementTalentConfigTable, ElementTalentNodeConfigTable,
         ElementTalentNodeGradeConfigTable, ElementTalentConditionConfigTable, GuardianConfigTable,
         GuardianLevelConfigTable, LordConfigTable, LordLevelConfigTable, LordStarLevelConfigTable,
         LordSkillConfigTable, LordSkillValueConfigTable, LordEquipConfigTable, LordTalentConfigTable,
         LordEquipPartConfigTable, LordEquipQualityConfigTable, LordQualityConfigTable, LordAttributeConfigTable,
         EntryStorageConfigTable, PVPArenaConst, ActivityCollectorCardItemConfigTable, TileElementResConfigTable,
         TacticalOrderConfigTable, TacticalOrderSkillConfigTable, GlobalTalentValueConfigTable,
         OneClickFormationConfigTable, AutoMergeConst, BonusBoxConfigTable, TreasureConfigTable, TreasureConst,
         ExtraAttributeConfigTable, EnemyBuffResistanceConfigTable, HeroDemonKingConfigTable, BarrackHeroConfigTable,
         SkillCoreConfigTable, CampConfigTable, SkillCampConfigTable, InappVoucherConfigTable>();
    // Has to stay last. Index constructors such as those of `HeroGradeRef` and `HeroDemonKingRef`
    // walk through a table's rows once and keep what they find, so a table must be filled before
    // its index is made.
    BuildRefs();
}

}  // namespace App::Config
