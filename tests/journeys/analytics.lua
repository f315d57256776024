-- What a first launch, a battle and a purchase tell analytics and attribution, with the types of their values, and
-- what a second launch and a second day add: the once-only milestones stay silent.
local Battle = require "support/battle"
local Login = require "support/login"

-- Sent events, without the timers that the starts set for them.
local function reports(sink, event)
    local sent = {}
    for _, report in ipairs(Drive.Reports(sink, event)) do
        if report.call ~= "timeEvent" then sent[#sent + 1] = report end
    end
    return sent
end

-- The properties of the only report of that event.
local function only(sink, event)
    local found = reports(sink, event)
    Drive.Equal(#found, 1, event .. " reports")
    return found[1].properties
end

local function expectTypes(properties, types, event)
    for name, kind in pairs(types) do
        local value = properties[name]
        local actual = math.type(value) or type(value)
        if kind == "number" and type(value) == "number" then actual = "number" end
        Drive.Equal(actual, kind, event .. "." .. name)
    end
end

local closeRewards = require("support/rewards").Close

local function openGems()
    local events = Native.Oxbow.EventSystem
    events.EventSender.DispatchEvent({Dispatcher = events.EventDispatcher.Global()}, Native.StoreSwitchTargetEvent,
        {0, "StorePurchaseGem"})
    Drive.Wait(0.5)
end

Drive.Launch(function()
    Login.AsNewPlayer()
    local login = only("analytics", "Start_Login")
    Drive.Equal(login.FirstBegin, true, "a first launch")
    expectTypes(login, {FirstBegin = "boolean", IsNew = "boolean"}, "Start_Login")
    local firstDay = only("analytics", "LoginDaily_FirstDay")
    Drive.Equal(firstDay.day, 1, "the first play day")
    expectTypes(firstDay, {day = "integer"}, "LoginDaily_FirstDay")
    expectTypes(only("analytics", "Game_Loading_Finish"), {Total_Duration = "integer"}, "Game_Loading_Finish")
    expectTypes(only("analytics", "Start_Begin_Game"),
        {IsNew = "boolean", Max_Level_ID = "integer", PlayerName = "string", PlayerLevel = "integer"},
        "Start_Begin_Game")
    Drive.Equal(only("attribution", "af_register").register, true, "the registration")

    Battle.PlayUntil(Battle.IsOver)
    local start = only("analytics", "Level_Start")
    Drive.Equal(start.LevelType, "New", "a first chapter")
    expectTypes(start, {Level_ID = "integer", Hero_TotalLevel = "integer", Hero_CurLevel = "string",
        LevelType = "string", IsNew = "boolean", Ads_Doubled = "boolean"}, "Level_Start")
    local won = only("analytics", "Level_Win")
    Drive.Equal(won.Level_ID, 1, "the chapter won")
    expectTypes(won, {ChapterWave = "integer", StepNum = "integer", MonsterType = "string", Statistics = "string",
        MergeHero_SumLevel = "integer"}, "Level_Win")
    Drive.Equal(only("attribution", "level_1_1").level, 1, "the first level's milestone")
    Battle.GoHome()
    Drive.Equal(only("analytics", "Level_Unlock").Level_ID, 2, "the next chapter")

    Drive.Tap("Store")
    Drive.Wait(0.5)
    openGems()
    Drive.Tap {name = "Buy", under = "StorePurchaseGem", index = 2}
    Drive.Tap("ConfirmPurchase")
    closeRewards()
    local paid = only("analytics", "Shoping_Commodity_Paid")
    expectTypes(paid, {Commodity_ID = "string", GiftID = "integer", Dill_ID = "string"}, "Shoping_Commodity_Paid")
    local purchase = only("attribution", "af_purchase")
    expectTypes(purchase, {af_content_id = "string", af_currency = "string", af_revenue = "string",
        af_content_type = "string", af_quantity = "string"}, "af_purchase")
    Drive.Equal(purchase.af_content_id, paid.Commodity_ID, "the product bought")
    Drive.Equal(purchase.af_content_type, paid.Dill_ID, "the transaction")
    Drive.Equal(purchase.af_quantity, "1", "the quantity")
    Drive.Kept.purchase = purchase.af_revenue
end)

-- The same day again: a launch, but neither a new day nor a new registration.
Drive.Launch(function()
    Login.Start()
    local logins = reports("analytics", "Start_Login")
    Drive.Equal(#logins, 2, "launches")
    Drive.Equal(logins[2].properties.FirstBegin, false, "a second launch")
    Drive.Equal(#reports("analytics", "LoginDaily_FirstDay"), 1, "play days")
    Drive.Equal(#reports("attribution", "af_register"), 1, "registrations")
    Drive.Equal(#reports("attribution", "level_1_1"), 1, "first-level milestones")
    Drive.MoveClock(24 * 3600)
end)

Drive.Launch(function()
    Login.Start()
    local days = reports("analytics", "LoginDaily_FirstDay")
    Drive.Equal(#days, 2, "play days")
    Drive.Equal(days[2].properties.day, 2, "the second play day")
    Drive.Equal(#reports("attribution", "af_register"), 1, "registrations")
end)
