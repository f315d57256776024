-- The popup that describes one reward: an item, or anything else that has an icon.
local RewardType = Native.RewardType

-- Where the name and the description of each kind of reward are kept.
local kinds = {
    [RewardType.Item] = {rows = Native.ItemConfigTable, name = "Name", about = "Description"},
    [RewardType.Box] = {rows = Native.DrawCardsConfigTable, name = "Name", about = "Desc"},
    [RewardType.Frame] = {rows = Native.AvatarFrameConfigTable, name = "Name", about = "ItemDesc"},
    [RewardType.Avatar] = {rows = Native.AvatarConfigTable, name = "Name", about = "ItemDesc"},
    [RewardType.Bubble] = {rows = Native.ChatBubbleConfigTable, name = "Name", about = "ItemDesc"},
    [RewardType.Skin] = {rows = Native.HeroSkinConfigTable, name = "SkinName", about = "ShowDes"},
    [RewardType.Equip] = {rows = Native.LordEquipConfigTable, name = "Name", describe = function(equip)
        local config = Native.ConfigManager.GetConfig
        local quality = config(Native.LordEquipQualityConfigTable):GetRowData(equip.Quality)
        local part = config(Native.LordEquipPartConfigTable):GetRowData(equip.Part)
        return Localize("equip_about", Localize(quality.Name), Localize(part.Name))
    end},
    [RewardType.Bonus] = {rows = Native.BonusBoxConfigTable, name = "Name", describe = function(box)
        local item = Native.BagManager.Instance():GetItemInfo(box.Reward.Id)
        return Localize("bonus_about", box.Reward.Count, item and Localize(item.Name) or "")
    end},
}

local function show(type, id)
    local kind = kinds[type]
    local row = Native.ConfigManager.GetConfig(kind.rows):GetRowData(id)
    item:GetComponent(Native.CommonItem):FreshRewardUI(type, id, 0, 0)
    SetLabel(title, Localize(row[kind.name]))
    SetLabel(description, kind.describe and kind.describe(row) or Localize(row[kind.about]))

    local isItem = type == RewardType.Item
    SetLabel(owned, isItem and Localize("tips_owned", Native.BagManager.Instance():GetItemCount(id)) or "")
    SetLabel(source, isItem and Localize(row.GetSource ~= "" and row.GetSource or "No_Source") or "")
end

function ShowTips(reward) show(reward.Type, reward.Id) end
function SetData(equipId) show(RewardType.Equip, equipId) end
function SetInfo(bonusId) show(RewardType.Bonus, bonusId) end
function Initialize(bubbleId) show(RewardType.Bubble, bubbleId) end
