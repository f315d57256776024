-- The store's standing offer that ends all adverts.
local NoEnd = -1

function Start()
    local giftId = Native.ConfigManager.GetConfig(Native.ConstConfig).GiftNoAdsId
    self:GetComponent(Native.GiftStorePageItem):SetData(giftId, NoEnd, Native.GiftTriggerType.HomeChapter)
    self:RegisterListener(Native.ShowGiftChangedEvent, function()
        self:GetGameObject():SetActive(not Native.DB.User:IsNoAds())
    end)
end
