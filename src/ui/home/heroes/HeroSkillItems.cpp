/*
 * Fills skill icons from the config tables and, on a tap, opens a scripted dialog for the id last
 * passed to SetData. The shared base wires the button and greys the pictures, while core and camp
 * icons differ in table, dialog and script function.
 */
#include "ui/home/heroes/HeroSkillItems.h"

#include "config/tables/SkillTables.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Hero {

using namespace Detail;

void HeroSkillIcon::Awake() {
    _button->AddClick(BindWeak(this, &HeroSkillIcon::OnClickShowDetail));
}

void HeroSkillIcon::SetLocked(bool isLock) {
    SetGrey(_skillBg, isLock);
    SetGrey(_skillIcon, isLock);
}

void SkillCoreItem::SetData(int skillID) {
    // Kept even when no row is found, so a tap then asks for this id while the old picture stays.
    _skillID = skillID;
    if (const auto row = ConfigManager::GetConfig<SkillCoreConfigTable>()->GetRowData(skillID))
        ReplacePicture(_skillIcon, row->Icon);
}

void SkillCoreItem::OnClickShowDetail() {
    CallScript(OpenScripted(LayerId::Dialog, "ui/gameplay/HeroSkillCoreDetailDialog"), "SetCoreSkill", _skillID);
}

void SkillCampItem::SetData(int skillID) {
    _skillID = skillID;
    if (const auto row = ConfigManager::GetConfig<SkillCampConfigTable>()->GetRowData(skillID))
        ReplacePicture(_skillIcon, row->Icon);
}

void SkillCampItem::OnClickShowDetail() {
    CallScript(OpenScripted(LayerId::Dialog, "ui/gameplay/HeroSkillCampDetailDialog"), "SetCampSkill", _skillID);
}

}  // namespace App::UI::Hero
