-- A server that is down, silent, slow, cut off in mid-reply or talking nonsense: nothing hangs, a settlement offers its
-- retry, and neither a sweep nor a chapter's settlement is lost or granted twice.
local Battle = require "support/battle"
local Login = require "support/login"

local TICKET, TICKETS = 6, 20
local Trouble = "Something went wrong with the connection"

-- Each spoils one reply, or with `stop` the server is not there at all. With `ran`, the command has run all the same.
local faults = {
    {name = "down", stop = true},
    {name = "unavailable", fault = {status = 503, body = "Service Unavailable"}},
    {name = "silent", fault = {silent = true}},
    {name = "lost", fault = {lost = true}, ran = true},
    {name = "slow", fault = {delay = 15}, ran = true},
    {name = "cut", fault = {cut = true}, ran = true},
    {name = "nonsense", fault = {body = "<html>Bad gateway</html>"}},
}

local function spoil(command, case)
    if case.stop then return Drive.Server.Stop() end
    local spoilt = {only = command, times = 1}
    for key, value in pairs(case.fault) do spoilt[key] = value end
    Drive.Server.Fault(spoilt)
end

local function mend(case)
    if case.stop then Drive.Server.Start() end
end

local function sweeps()
    return Drive.Server.Player().DailyReset.mopFreeCount + TICKETS - Drive.Server.Count(TICKET)
end

local function battles()
    return Drive.Server.Player().Own.counts.battles or 0
end

local function sameBags(when)
    for id, onServer in pairs(Drive.Server.Player().Bag.contents) do
        Drive.Equal(Native.BagManager.Instance():GetItemCount(tonumber(id)), onServer, when .. ": item " .. id)
    end
end

local function closeRewards() require("support/rewards").Close(true) end

-- A sweep waits for nothing: a failed one ends without a word, and the reply that was lost comes with the next login.
Drive.Launch(function()
    Login.WithProgress {chapter = 3, items = {[1] = 500, [2] = 300, [TICKET] = TICKETS}}
    Battle.DismissPopups()
    Drive.Tap("PreviousChapter")
    -- The free sweeps go first, so that a reply that goes astray cannot change the kind of the next.
    Drive.Server.Fault {only = "wipeChapter", delay = 4, times = 1}
    for _ = 1, 2 do
        Drive.Tap("WipeButton")
        Drive.WaitFor("MainLevelWipeResultDialog", 8)
        closeRewards()
    end
    sameBags("a slow sweep")

    for _, case in ipairs(faults) do
        local before = sweeps()
        local failures = #Drive.Reports("analytics", "Network_Error")
        spoil("wipeChapter", case)
        Drive.Tap("WipeButton")
        Drive.WaitUntil(function() return #Drive.Reports("analytics", "Network_Error") > failures end, 15,
            case.name .. ": the sweep to fail")
        assert(not Drive.Find({contains = Trouble}), case.name .. ": a failed sweep says nothing")
        mend(case)
        if case.name == "cut" then
            Drive.Wait(0.4)
            Drive.Shot("sweep-failed")
        end
        assert(not Drive.Find("MainLevelWipeResultDialog"), case.name .. ": a sweep without its reply")
        Drive.Equal(sweeps(), before + (case.ran and 1 or 0), case.name .. ": sweeps on the server")
    end
    Drive.Kept.sweeps = sweeps()
end)

-- A settlement blocks the screen until it is answered, and its retry is the same request.
Drive.Launch(function()
    Login.Start()
    Battle.DismissPopups()
    sameBags("after a new login")
    Drive.Equal(sweeps(), Drive.Kept.sweeps, "sweeps")

    for _, case in ipairs(faults) do
        local before = battles()
        Drive.Tap("StartGame")
        Battle.WaitForMove()
        spoil("settleChapter", case)
        Battle.PlayUntil(function() return Drive.Find("ReconnectBtn") end)
        mend(case)
        if case.name == "slow" then Drive.Shot("settlement-panel") end
        Drive.Equal(battles(), before + (case.ran and 1 or 0), case.name .. ": settlements before the retry")
        Drive.Tap("ReconnectBtn")
        Drive.WaitUntil(Battle.IsOver)
        Drive.WaitGone("ReconnectBtn")
        Battle.GoHome()
        Drive.Equal(battles(), before + 1, case.name .. ": settlements")
        Drive.Equal(#Drive.FindAll("ReconnectBtn"), 0, case.name .. ": a panel left over")
        sameBags(case.name)
    end
end)
