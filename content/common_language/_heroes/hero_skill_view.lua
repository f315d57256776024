-- Shows a core or a camp skill of a hero.
local function show(rows, id)
    local skill = Native.ConfigManager.GetConfig(rows):GetRowData(id)
    icon:GetComponent(Engine.Image):SetSprite(Native.App.UI.LoadSprite(skill.Icon))
    SetLabel(description, Localize(skill.Name) .. "\n" .. Localize(skill.Des))
end

function SetCoreSkill(id) show(Native.SkillCoreConfigTable, id) end
function SetCampSkill(id) show(Native.SkillCampConfigTable, id) end
