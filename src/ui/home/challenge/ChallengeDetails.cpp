/*
 * Builds two popups for challenge chapters: one shows enemies with their figure, description and
 * resistances, the other the rewards of a goal. In both, a static Create loads the layer and then
 * fills it from the config data. Entries are copies of template objects, and nothing here removes
 * earlier ones, so a popup should be filled only once.
 */
#include "ui/home/challenge/ChallengeDetails.h"

#include "config/ConfigManager.h"
#include "config/tables/DailyChallengeTables.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/ItemTables.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Controls.h"
#include "foundation/extend/EngineExtend.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/rewards/CommonItem.h"
#include "ui/home/HomeWidgets.h"

namespace App::UI::Home {
namespace {

constexpr int BossEnemyType = 2;
// Added to the position that a caller passes, so the popup sits a little above that point.
constexpr Vector3 PopupLift{0, 0.23f, 0};

}  // namespace

// Borrows the skeleton data and skin from the enemy's prefab without making a copy of the prefab.
// If the prefab or its skeleton is missing, the view is hidden and otherwise left as it was.
void ShowEnemySkeleton(const Ref<SkeletonGraphic>& view, const Ref<EnemyConfig>& enemy, const Ref<Material>& material,
                       float scale) {
    const auto prefab = enemy->Prefab ? enemy->Prefab->Load<GameObject>() : nullptr;
    const auto skeleton = prefab ? prefab->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
    SetShown(view, static_cast<bool>(skeleton));
    if (!skeleton) return;

    view->SkeletonDataAsset = skeleton->SkeletonDataAsset;
    view->InitialSkinName = skeleton->InitialSkinName;
    view->SetMaterial(material);
    // The data, skin and material are set first because the graphic is built from them here; true
    // forces a rebuild when the view already shows another enemy.
    view->Initialize(true);

    // The prefab's own size is taken from its first child: a child scale of 1.5 with a scale of 2
    // gives 3. Only x is read, so the figure is scaled evenly.
    const auto& parts = prefab->GetTransform()->Children();
    EngineExtend::SetScale(view->GetTransform(), scale * (parts.IsEmpty() ? 1 : parts.First()->LocalScale().x));
}

void ChallengeChapterBossBuffResistanceItem::Awake() {
    _toggle = GetComponent<Toggle>();
    _toggle->OnValueChanged.AddListener(BindWeak(this, &ChallengeChapterBossBuffResistanceItem::OnToggleValueChanged));
}

// Replaces any earlier callback; the new one runs each time the toggle is switched on.
void ChallengeChapterBossBuffResistanceItem::SetData(const Ref<Sprite>& sprite, Action<> callback) {
    _callback = std::move(callback);
    ReplacePicture(_icon, sprite);
}

void ChallengeChapterBossBuffResistanceItem::OnToggleValueChanged(bool isOn) {
    // Switching off is ignored, so whatever the last callback showed stays until another icon is
    // switched on.
    if (isOn) _callback.InvokeSafe();
}

void ChallengeChapterBossDetailItem::Initialize(const AttributeResistance::EnemyData& data, float scale) {
    // The result chooses between the two description labels, one for a layout with the resistance
    // row and one without. Both get the text, but only one is shown.
    const bool resists = _attributeResistance->Initialize(data);
    for (const auto& label : {_textDesc, _textDescNoRes}) SetTextKey(label, data.Enemy->Desc);
    SetShown(_textDesc, resists);
    SetShown(_textDescNoRes, !resists);

    ShowEnemySkeleton(_bossAnim, data.Enemy, _graphicMaterial, scale);
    LoadBuffResistanceIcons(data.Enemy);
}

// The whole section is hidden unless the enemy is a boss and lists at least one buff.
void ChallengeChapterBossDetailItem::LoadBuffResistanceIcons(const Ref<EnemyConfig>& enemyConfig) {
    const bool shown = enemyConfig->Type == BossEnemyType && !enemyConfig->BuffResistanceIconList.IsEmpty();
    SetShown(_buffResistanceRoot, shown);
    if (!shown) return;

    for (const int id : enemyConfig->BuffResistanceIconList) {
        Log::Info("Icon: {0}", id);
        const auto row = ConfigManager::GetConfig<EnemyBuffResistanceConfigTable>()->GetRowData(id);
        AddShown(_buffResistancePrefab, _buffResistanceContent)
            ->GetComponent<ChallengeChapterBossBuffResistanceItem>()
            ->SetData(LoadSprite(row->Icon), BindWeak(this, [this, row] { SetTextKey(_resistanceDesc, row->Des); }));
    }
}

void ChallengeChapterBossDetail::Create(const List<AttributeResistance::EnemyData>& enemyConfigs, Vector3 position) {
    LayerManager::Instance()
        ->LoadContent<ChallengeChapterBossDetail>(LayerId::Dialog, "ui/home_levelpanel/ChallengeChapterBossDetail")
        ->Initializes(enemyConfigs, position + PopupLift);
}

void ChallengeChapterBossDetail::Initializes(const List<AttributeResistance::EnemyData>& enemyDatas, Vector3 position) {
    for (const auto& data : enemyDatas)
        AddShown(_prefabItem, _content)->GetComponent<ChallengeChapterBossDetailItem>()->Initialize(data, 1);
    // Only the background is moved to the position, which Create has already lifted, while the
    // goal popup moves as a whole.
    _bg->SetPosition(position);
}

void ChallengeChapterGoalBoxDetail::Create(int id, Vector3 position) {
    const auto detail = LayerManager::Instance()->LoadContent<ChallengeChapterGoalBoxDetail>(
        LayerId::Screen, "ui/home_levelpanel/ChallengeChapterGoalBoxDetail");
    detail->GetTransform()->SetPosition(position + PopupLift);
    detail->Initialize(id);
}

void ChallengeChapterGoalBoxDetail::Initialize(int id) {
    const auto goal = ConfigManager::GetConfig<DailyChallengeGoalConfigTable>()->GetRowData(id);
    // The goal's parameter and count are passed as arguments to its description text.
    LanguageExtendRichText::SetLang(_goal, goal->Desc, goal->TagetParam, goal->TargetCount);

    // Mends a half-filled popup: here and in a box's contents, an entry that holds no reward would throw in its icon.
    for (const auto& reward : goal->Award) {
        if (!reward) continue;
        if (reward->Type == RewardType::Item) GetItem()->FreshRewardUI(reward->Type, reward->Id, reward->Count);
        // A box gets no icon of its own and is opened into its contents: one item and a box with
        // three valid entries give four icons. Rewards of other types are left out.
        if (reward->Type != RewardType::Box) continue;
        for (const auto& content : ConfigManager::GetConfig<DrawCardsConfigTable>()->GetRowData(reward->Id)->ShowItem) {
            if (content) GetItem()->FreshRewardUI(content->Type, content->Id, content->Count, content->RangeMax);
        }
    }
}

// Every call adds a new icon to the layout, so call it once for each reward to be shown.
Ref<CommonItem> ChallengeChapterGoalBoxDetail::GetItem() {
    return AddShown(_commonItem, _layout);
}

}  // namespace App::UI::Home
