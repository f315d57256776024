-- Keeps the star slots filled while the player is at home, and ends a star gift when its time is up.
local Slots = require "star_slots"
local lastCheck

local function endOverdueGifts()
    local gifts, offers = Native.GiftManager.Instance(), Native.DB.User.GiftShowTime:AsDict()
    for giftId, triggerId in pairs(Slots.Triggers()) do
        if offers[giftId] and gifts:GetGiftExpiredTime(offers[giftId].endTime) <= 0 then
            gifts:RemoveShowGift(giftId)
            gifts:StarGiftEnd(giftId, triggerId)
        end
    end
end

function OnEnable()
    endOverdueGifts()
    Native.GiftManager.Instance():CheckStarTriggerGift()
end

function Update()
    local now = Native.GiftManager.Now()
    if now == lastCheck then return end
    lastCheck = now
    endOverdueGifts()
end
