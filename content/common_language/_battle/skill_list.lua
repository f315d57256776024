-- Lists the skills that one hero has learned or, without a hero, those that serve all.

function Initialize(skillValueIds, heroId, level)
    if heroId then
        local hero = Native.ConfigManager.GetConfig(Native.HeroConfigTable):GetRowData(heroId)
        SetLabel(title, Localize("pause_hero_level", Localize(hero.Name), level))
    end
    empty:SetActive(#skillValueIds == 0)
    for _, id in ipairs(skillValueIds) do
        local copy = Engine.Instantiate(row, content:GetTransform())
        copy:SetActive(true)
        copy:GetComponent(Native.LuaBehaviour):CallFunctionInt("SetData", id)
    end
end
