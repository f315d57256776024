-- Lists the rules under which the battle is fought.

function Start()
    for _, id in ipairs(Native.GameManager.Instance():SelfGame():ChapterDataSource():Rules()) do
        local rule = Native.ConfigManager.GetConfig(Native.RuleConfigTable):GetRowData(id)
        local copy = Engine.Instantiate(row, content:GetTransform())
        copy:SetActive(true)
        copy:GetTransform():Find("Icon"):GetComponent(Engine.Image):SetSprite(Native.App.UI.LoadSprite(rule.Icon))
        Native.LanguageExtendRichText.SetLang(copy:GetComponentInChildren(Engine.Text), rule.Description, {rule.Value})
    end
end
