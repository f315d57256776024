-- What the gift scripts know of the star slots.
local Slots = {}

-- Gift id to the id of its trigger, for every gift of the triggers that the slots hold.
function Slots.Triggers()
    local rows, triggers = Native.ConfigManager.GetConfig(Native.GiftTriggerConfigTable), {}
    for _, triggerId in pairs(Native.DB.User.StarGiftSlot:AsDict()) do
        local row = triggerId > 0 and rows:GetRowData(triggerId)
        for _, giftId in ipairs(row and row.GiftChain or {}) do triggers[giftId] = triggerId end
    end
    return triggers
end

return Slots
