-- The screen on which a triggered gift is presented, with a tab for each other gift on offer.
local Slots = require "star_slots"
local ScreenLayer, PopupLayer, DialogLayer = 5, 8, 10
local entrances = {}
local selected, popup, isStale

local function listedOffers()
    local rows, offers = Native.ConfigManager.GetConfig(Native.GiftConfigTable), {}
    for giftId, offer in pairs(Native.DB.User.GiftShowTime:AsDict()) do
        local row = rows:GetRowData(giftId)
        if row and row.Prefab and (row.ShowInHome > 0 or giftId == selected) then
            local seconds = Native.GiftManager.Instance():GetGiftExpiredTime(offer.endTime)
            offers[#offers + 1] = {row = row, type = offer.type, endTime = offer.endTime, seconds = seconds}
        end
    end
    table.sort(offers, function(a, b)
        if a.row.ShowInHome ~= b.row.ShowInHome then return a.row.ShowInHome > b.row.ShowInHome end
        return a.row.Id < b.row.Id
    end)
    return offers
end

local function markSeen()
    local gifts = Native.GiftManager.Instance()
    local seen = gifts.GiftClickEntrance
    for _, giftId in ipairs(seen) do
        if giftId == selected then return end
    end
    seen[#seen + 1] = selected
    gifts.GiftClickEntrance = seen
end

local function present(offer)
    if popup and Native.IsAlive(popup) then Engine.Destroy(popup) end
    selected, popup = offer and offer.row.Id, nil
    if not offer then return end
    markSeen()
    local triggerId = Slots.Triggers()[selected] or 0
    popup = Native.GiftCommonLayer.CreateGameObject(offer.row, offer.seconds, offer.type, stage:GetTransform(), triggerId)
    for _, part in ipairs {"ImageMask", "RootTrans/CloseButton"} do
        popup:GetTransform():Find(part):GetGameObject():SetActive(false)
    end
end

local function refresh()
    local offers = listedOffers()
    local current = offers[1]
    for _, offer in ipairs(offers) do
        if offer.row.Id == selected then current = offer end
    end
    present(current)

    for i = 1, math.max(#offers, #entrances) do
        local offer = offers[i]
        entrances[i] = entrances[i] or Engine.Instantiate(tab, tabs:GetTransform()):GetComponent(Native.GiftEntrance)
        entrances[i]:GetGameObject():SetActive(offer ~= nil)
        if offer then
            entrances[i]:SetData(offer.row, offer.seconds, offer.type, offer.endTime)
            entrances[i]:SetState(offer == current)
            -- A tab only selects: the popup of a star gift needs its trigger, which an entrance does not know.
            entrances[i]:SetEntranceData(nil, nil, function()
                selected, isStale = offer.row.Id, true
                return false
            end)
        end
    end
end

function Awake()
    self:RegisterListener(Native.ShowGiftChangedEvent, function() isStale = true end)
end

function CSInitialize(_, _, giftId)
    selected = giftId
    -- The dialog that ran short of an item would cover the offer.
    if Native.DB.User.GiftShowTime:AsDict()[giftId].type == Native.GiftTriggerType.BuyItem then
        local layers = Native.LayerManager.Instance()
        for _, layer in ipairs {ScreenLayer, PopupLayer, DialogLayer} do
            local controller = layers:GetLayerController(layer)
            if controller then controller:CloseAll() end
        end
    end
    refresh()
end

function Update()
    if isStale then
        isStale = false
        refresh()
    end
    -- A follow-up arrives only when the rewards of the purchase have been closed.
    local layers = Native.LayerManager.Instance()
    if not selected and not layers:IsLayerVisible(PopupLayer) then self:GetComponent(Native.LuaLayerContent):Close() end
end
