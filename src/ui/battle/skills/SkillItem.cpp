/*
 * Draws a skill's icon from its table rows and describes the skill in text. An icon is filled
 * either from a value row, which also counts gains and can show the hero's current value, or from
 * a skill id alone. Both ways remember the value row, and a tap passes its id to the scripted
 * dialog. Hero values come from the player's running battle, and without one the description falls
 * back to the table.
 */
#include "ui/battle/skills/SkillItem.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/skills/SkillSet.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/layers/LayerManager.h"
#include "script/LuaBehaviour.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/battle/skills/SkillRows.h"

namespace App::GamePlay::UI {

using App::UI::SetShown;

namespace {

/// Empty outside a battle.
Ref<SkillSet> SkillsInBattle() {
    const auto& game = GameManager::Instance()->SelfGame();
    return game ? game->SkillSet() : nullptr;
}

}  // namespace

// Reads the grade from _skillValueConfig, so callers set that field first. Grades count from 1:
// grade 1 takes sprite 0. A grade without a sprite leaves the background as it was.
void SkillItem::ShowPictures(int skillId) {
    // Mends a grade below 1 failing the fill on a background index before the first.
    if (_skillValueConfig && _backgroundSprites.HasIndex(_skillValueConfig->Grade - 1))
        _imageBg->SetSprite(_backgroundSprites[_skillValueConfig->Grade - 1]);
    const auto skill = ConfigManager::GetConfig<SkillConfigTable>()->GetRowData(skillId);
    // A missing picture leaves the icon empty.
    if (skill && skill->Icon) _imageIcon->SetSprite(skill->Icon->Load<Sprite>());
}

void SkillItem::FreshUI(const Ref<::SkillValueConfig>& config, bool showCount) {
    _skillValueConfig = config;
    ShowPictures(config->SkillId);
    // The increment stands first because && would skip it whenever showCount is false. The first
    // call makes the count 1 and shows no number; a second one with showCount shows 2.
    const bool counted = ++_count >= 2 && showCount;
    if (counted) {
        SetShown(_textCount, true);
        _textCount->SetText(ToText(_count));
    }
    // The count and the value exclude each other, so the value disappears once a count is shown.
    SetShown(_textAttribute, ShowAttribute && !counted);

    const auto skill = ConfigManager::GetConfig<SkillConfigTable>()->GetRowData(config->SkillId);
    if (const auto skills = SkillsInBattle(); skills && skill && skill->ShowAttribute == 1) {
        const float value = skills->GetHeroFieldValue(GroupOf(*config)->HeroID, skill->FieldId);
        _textAttribute->SetText(Format(skill->AttributeFormat, value));
    }
    SetLocked(false);
}

// Takes the first value row of the skill and leaves the gain count alone. If there is no such row,
// the field becomes null and a tap does nothing.
void SkillItem::FreshUI(int skillId) {
    _skillValueConfig = ConfigManager::GetConfig<SkillValueConfigTable>()->Rows().Values().Find(
        [skillId](const Ref<::SkillValueConfig>& row) { return row->SkillId == skillId; });
    ShowPictures(skillId);
    SetShown(_textAttribute, false);
}

void SkillItem::SetLocked(bool isLock) {
    _imageBg->SetGrayscale(isLock);
    _imageIcon->SetGrayscale(isLock);
}

// Writes to the same text as the gain count, so unlocking also wipes a number shown there.
void SkillItem::SetLockLevel(bool isLocked, int level) {
    _textCount->SetText(isLocked ? Format("<size=34>Lv.{0}</size>", level) : "");
    if (!isLocked) return _detailAddLockInfo.clear();
    if (std::optional<std::string> hint; LanguageManager::Instance()->GetLanguage("Hero_Skill_Unlock_Level_1", hint))
        _detailAddLockInfo = "<size=34><color=#ff0042>" + Format(*hint, level) + "</color></size>\n\n";
}

void SkillItem::SetShowDetailListener(Action<Ref<SkillItem>> action) {
    _button->AddClick(BindWeak(this, &SkillItem::ClickShowDetail));
    _actionSkillItem = std::move(action);
}

void SkillItem::ClickShowDetail() {
    if (!_skillValueConfig) return;
    const auto dialog = LayerManager::Instance()->LoadContent(LayerId::Dialog, "ui/gameplay/HeroSkillDetailDialog");
    dialog->GetComponent<LuaBehaviour>()->Get<Action<int>>("SetData").InvokeSafe(_skillValueConfig->Id);
}

void SkillItemDetail::Initialize(const Ref<SkillValueConfig>& config, const std::string& detailAddLockInfo) {
    if (const auto skills = SkillsInBattle()) {
        // In a battle the config only serves to find the group that holds its row. The value shown
        // is the hero's current one for that group's field, not the row's own.
        const auto group = skills->ValidSkillGroups().Find([&](const Ref<SkillSet::SkillGroup>& each) {
            return each->SkillValueConfigs().Values().Any([&](const auto& row) { return row->Id == config->Id; });
        });
        if (!group) return _text->SetText("");
        const float value = skills->GetHeroFieldValue(group->HeroID, group->SkillConfig()->FieldId);
        LanguageExtendRichText::SetLang(_text, group->SkillConfig()->Name, value);
        return Log::Info("技能:{0},{1}", group->HeroID, value);
    }

    const auto skill = SkillOf(*config);
    LanguageExtendRichText::SetLang(_text, skill->Name, config->ValueMin);
    // SetLang has to fill the text first, since the lock hint is put in front of what it wrote.
    _text->SetText(detailAddLockInfo + _text->GetText());
    for (const int heroId : skill->RelationHeroes) {
        const auto head = Instantiate(_imageHeadIcon, _contentRelation);
        SetShown(head, true);
        head->SetSprite(AssetBundleManager::Instance()->LoadAsset<Sprite>("res/heroexres/headicons",
                                                                          Format("headicon_{0}", heroId)));
    }
}

}  // namespace App::GamePlay::UI
