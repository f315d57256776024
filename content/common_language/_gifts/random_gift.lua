-- Points out the reward of a gift pack that is drawn at random. 0 stands for none.
function SetData(itemId)
    arrow:SetActive(itemId ~= 0)
    local item = itemId ~= 0 and Native.ConfigManager.GetConfig(Native.ItemConfigTable):GetRowData(itemId)
    SetLabel(note, item and Localize("gift_random", Localize(item.Name)) or "")
end
