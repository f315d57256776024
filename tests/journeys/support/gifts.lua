-- Sets the player's gift records as the gift service keeps them.
local Gifts = {}

-- Puts a trigger group on cool-down for good, so that none of its gifts is offered.
function Gifts.CoolDownForGood(group)
    local record = Native.App.Gifts.GiftSaveData()
    record.type, record.endTime = 5, math.maxinteger
    Native.DB.User.GiftGroupCd:Set(group, record, true)
end

return Gifts
