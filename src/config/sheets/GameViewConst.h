// The fixed numbers and assets of a battle's presentation. Times are in seconds.
#pragma once

#include "config/ColorConfig.h"
#include "config/ConstSheet.h"

// Holds the values that drive how a battle looks: damage numbers, camera framing, tile movement,
// tips and effects. It has fields but no methods, so whatever draws the battle reads them directly
// and does any arithmetic itself. Numbers start at zero and the flag at false, which is what a
// reader sees for a value that has not been filled in. The forward declaration is enough to
// declare the Ref members; code that uses an asset's own members needs its full definition.
class AssetRef;

class GameViewConst : public ConstSheet {
public:
    Ref<AssetRef> BoardCornerMaskLD;
    Ref<AssetRef> BoardCornerMaskLU;
    Ref<AssetRef> BoardCornerMaskRD;
    Ref<AssetRef> BoardCornerMaskRU;
    ColorConfig BoardFightMaskColor;
    Ref<AssetRef> BossAppearEffect;
    Ref<AssetRef> BossWaringBackground;
    float ClickHighlightDuration = 0;
    Ref<AssetRef> CoinIcon;
    float CritDamage = 0;  ///< Default critical damage rate against enemies.
    float DamageCriticScale = 0;
    float DamageCriticSpacingX = 0;
    float DamageDisplayDuration = 0;
    float DamageFadeDelay = 0;
    float DamageFontScale = 0;
    float DamageFontSpacingX = 0;
    float DamageIconSpacingX = 0;
    float DamageKillScale = 0;
    float DamageKillSpacingX = 0;
    float DamageMissScale = 0;
    float DamageMissSpacingX = 0;
    float DamageMoveSpeed = 0;
    float DamageResistanceScale = 0;
    float DamageResistanceSpacingX = 0;
    // Kept apart from the condition below, so a reader has two values to consult: this flag and
    // the number.
    bool DamageStatisticsUnlock = false;
    int DamageStatisticsUnlockCondition = 0;
    float DamageVulnerabilityScale = 0;
    float DamageVulnerabilitySpacingX = 0;
    float DamageZoomEndSin = 0;
    float DamageZoomSpeed = 0;
    float DamageZoomStartSin = 0;
    // A plain string rather than a Ref, so unlike the assets around it this one has to be resolved
    // from its path before use.
    std::string DefaultGamePlayLayerPath;
    Ref<AssetRef> EnemyAppearEffect;
    float EnemyAppearEffectDuration = 0;
    Ref<AssetRef> EnemyHitTowerEffect;
    float EnemyInfoTipInOutDuration = 0;
    // An int between two float durations, so do not add it to them as if it were a time.
    int EnemyInfoTipShow = 0;
    float EnemyInfoTipStayDuration = 0;
    float FightEndZoomDuration = 0;
    float FightStartZoomDuration = 0;
    float FightStateCameraSize = 0;
    float FightStateCameraY = 0;
    Ref<AssetRef> GuardianTileSlotImage;
    // Guild war has its own camera size and height, so a change to FightStateCameraSize or
    // FightStateCameraY does not carry over to it.
    float GuildWarFightStateCameraSize = 0;
    float GuildWarFightStateCameraY = 0;
    Ref<AssetRef> HeroDieEffect;
    Ref<AssetRef> HeroMaxGradeEffect;
    Ref<AssetRef> HeroMaxGradeHintEffect;
    float Hold2DestroyDuration = 0;
    Ref<AssetRef> Hold2DestroyEffect;
    float MergeStateCameraSize = 0;
    float MergeStateCameraY = 0;
    float RefillDelayPostMerge = 0;
    Ref<AssetRef> SceneTransferInPortalEffect;
    Ref<AssetRef> SceneTransferOutPortalEffect;
    float SceneTransferReformationDuration = 0;
    float SceneTrasnferGap = 0;
    Ref<AssetRef> SkillBoxTilePrefab;
    Ref<AssetRef> SpriteTilePrefab;
    Ref<AssetRef> TileCreateEffect;
    Ref<AssetRef> TileDestroyEffect;
    float TileItemDropDuration = 0;
    float TileItemMergeCreateEffectDelay = 0;
    float TileItemMoveDuration = 0;
    float TileItemZoomCreateDuration = 0;
    float TileItemZoomDestroyDuration = 0;
    Ref<AssetRef> WarlockBoxTilePrefab;
};
