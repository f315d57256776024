/*
 * Turns an enemy's resistance ratios into icons with signed percentages, after scaling them by the
 * factors of its wave. A row can be initialized again for another enemy, as the icons it made
 * before are removed first.
 */
#include "ui/home/challenge/AttributeResistance.h"

#include "config/ConfigManager.h"
#include "config/tables/AttributeTables.h"
#include "config/tables/EnemyTables.h"
#include "foundation/extend/EngineExtend.h"
#include "ui/home/HomeWidgets.h"

namespace App::UI::Home {
namespace {

constexpr float RowMargin = 75;

float ScaledRatio(float ratio, int attributeId, const Ref<App::GamePlay::ChapterSource::IChapterWave>& wave) {
    if (ratio == 0) return 0;
    const MapRef<int, float> factors = ratio > 0 ? wave->EnemyResistanceRatio() : wave->EnemyWeaknessRatio();
    if (const float* factor = factors ? factors->Find(attributeId) : nullptr) ratio *= *factor;
    return std::clamp(ratio, -1.0f, 1.0f);
}

}  // namespace

void AttributeIcon::Initialize(const Ref<AttackAttributeConfig>& config, float percent, float iconScale) {
    ReplacePicture(_image, config->Res);
    EngineExtend::SetScale(_image->GetTransform(), iconScale);
    SetText(_text, Format("{0}{1:P0}", percent > 0 ? "-" : "+", std::abs(percent)));
}

bool AttributeResistance::Initialize(const EnemyData& data) {
    if (data.Enemy->AttributeResitance.IsEmpty()) {
        GetGameObject()->SetActive(false);
        return false;
    }

    // Old icons are hidden as well as destroyed, so they cannot show beside the new ones should
    // their removal come later.
    for (const auto& icon : std::exchange(_listIcons, {})) {
        icon->SetActive(false);
        Destroy(icon);
    }
    for (const auto& resistance : data.Enemy->AttributeResitance) {
        const auto config =
            ConfigManager::GetConfig<AttackAttributeConfigTable>()->GetRowData(static_cast<int>(resistance.Type));
        const auto icon = AddShown(_iconPrefab, _attributeResContent);
        icon->GetComponent<AttributeIcon>()->Initialize(
            config, ScaledRatio(resistance.ResistanceRatio, config->Id, data.Wave), IconScale);
        // Each icon goes to the front, so entries A, B, C appear as C, B, A.
        icon->GetTransform()->SetAsFirstSibling();
        _listIcons.Add(icon);
    }
    if (AutoSize) {
        // Cells of 60 with a spacing of 10 and three icons give 70 * 3 + 75 = 285.
        const auto grid = _attributeResContent->GetComponent<GridLayoutGroup>();
        EngineExtend::SetWidth(
            GetTransform(), (grid->CellSize.x + grid->Spacing.x) * static_cast<float>(_listIcons.Count()) + RowMargin);
    }
    GetGameObject()->SetActive(true);
    return true;
}

}  // namespace App::UI::Home
