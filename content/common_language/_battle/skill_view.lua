-- Shows one skill: its icon in the frame of its grade, and what it does.
local function rowOf(rows, id)
    return Native.ConfigManager.GetConfig(rows):GetRowData(id)
end

function SetBySkillValueConfig(row, value)
    local skill = rowOf(Native.SkillConfigTable, row.SkillId)
    local look = Native.AssetBundleManager.Instance():LoadAsset("ui/look", "frame_" .. math.min(row.Grade + 2, 6), Engine.Sprite)
    frame:GetComponent(Engine.Image):SetSprite(look)
    icon:GetComponent(Engine.Image):SetSprite(Native.App.UI.LoadSprite(skill.Icon))
    Native.LanguageExtendRichText.SetLang(description:GetComponent(Engine.Text), skill.Name, {value})
end

-- The name, and below it what the skill does, for a dialog or a list of learned skills.
function SetData(skillValueId)
    local row = rowOf(Native.SkillValueConfigTable, skillValueId)
    SetBySkillValueConfig(row, row.ValueMin)
    if row.Desc and row.Desc ~= "" then
        local label = description:GetComponent(Engine.Text)
        label:SetText(label:GetText() .. "\n" .. Localize(row.Desc, row.ValueMin))
    end
end
