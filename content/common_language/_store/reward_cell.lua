-- One reward of a card box. A tap on a pool's random card lists the heroes that it can turn into.
local DialogLayer = 10
local reward

function SetReward(text)
    reward = Native.RewardItem.Parse(text)
    item:GetComponent(Native.CommonItem):FreshRewardUI(reward)
end

function SetHeroPool(pool)
    heroes:SetActive(pool > 0)
end

function ShowHeroes()
    OpenLayer(DialogLayer, "ui/store/RandomCardDetail"):Initialize(Native.BagManager.Instance():GetItemInfo(reward.Id))
end
