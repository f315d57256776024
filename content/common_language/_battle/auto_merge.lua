-- The automatic merge: free at first each day, then for a ticket or for gems. The server counts and charges.
local KIND, GEMS = 1, 1
local FREE_QUALITY, GEM_QUALITY, TICKET_QUALITY = 1, 2, 3

local manager = Native.AutoMergeManager.Instance()
local subscriber = Native.EventSubscriber()
local game, granted, requested

-- What the next use costs; nil when none is left today.
local function nextOffer()
    local rules = Native.ConfigManager.GetConfig(Native.AutoMergeConst)
    local paidUse = manager:GetAutoMergeCount(KIND) + 1 - (rules.AutoMerge_Num_Free[KIND] or 0)
    if paidUse < 1 then return {quality = FREE_QUALITY} end
    local gems = rules.AutoMerge_Num_DiaCost[paidUse]
    if not gems then return nil end
    local ticket = rules.AutoMerge_RefreshTicketItemID
    if Native.BagManager.Instance():GetItemCount(ticket) > 0 then return {quality = TICKET_QUALITY, item = ticket, count = 1} end
    return {quality = GEM_QUALITY, item = GEMS, count = gems}
end

local function show()
    local offer = game:OpenAutoMerge() and game:Day() == 1 and game:TotalConsumeStep() == 0 and nextOffer()
    button:SetActive(offer and true or false)
    if not offer then return end
    icon:SetActive(offer.item ~= nil)
    SetLabel(price, offer.item and tostring(offer.count) or Localize("auto_merge_free"))
    if offer.item then
        local item = Native.BagManager.Instance():GetItemInfo(offer.item)
        icon:GetComponent(Engine.Image):SetSprite(Native.App.UI.LoadSprite(item.Icon))
    end
end

local function request()
    local offer = nextOffer()
    if not offer or granted or not game:IsAutoMergeEnabled() then return end
    if offer.item == GEMS and Native.BagManager.Instance():GetItemCount(GEMS) - game:GetDiamondCost() < offer.count then
        return Native.MessageTip.Create(Native.ConfigManager.GetConfig(Native.TipsConst).InsufficientDiamonds)
    end
    requested = offer.quality
    manager:RequestAutoMerge(KIND)
end

function Initialize(battle)
    game = battle
    show()
end

function Awake()
    game = Native.GameManager.Instance():SelfGame()
    button:GetComponent(Native.Oxbow.UI.Button):AddClick(request)
    subscriber:Subscribe(Native.AutoMergeCloseEvent, function() button:SetActive(false) end, game)
    subscriber:Subscribe(Native.GameWillStartEvent, show, game)
    subscriber:Subscribe(Native.GameRestoreEvent, show, game)
    subscriber:Subscribe(Native.RequestAutoMergeFinish, function() granted, requested = requested, nil end)
end

-- A use that is paid for waits until the board is at rest.
function Update()
    if not granted or not game:IsAutoMergeEnabled() then return end
    local quality = granted
    granted = nil
    game:AutoMerge(quality)
end

function OnDestroy()
    subscriber:Dispose()
end
