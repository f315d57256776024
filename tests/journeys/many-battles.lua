-- Battles leave nothing behind: after twenty, as many objects live as after two.
local Login = require "support/login"

local BATTLES = Drive.Parameter("battles", 20)

local function liveObjectsAfterBattle()
    -- The same battle each time, so that pools and caches need not grow.
    Native.Base.Random.Pin(1)
    package.loaded["support/battle"] = nil
    local Battle = require "support/battle"
    Native.GameManager.Instance():StartLevel(2, Native.LevelMode.Main)
    Battle.WaitForMove()
    Battle.PlayUntil(function() return Battle.Game():Day() == 2 end)
    Native.GameManager.Instance():ExitGame()
    Battle.DismissPopups()
    Drive.Wait(3)
    collectgarbage()
    collectgarbage()
    Drive.Frames(2)
    return Drive.LiveObjects()
end

Login.WithProgress {chapter = 2}
require("support/battle").DismissPopups()
local counts = {}
for battle = 1, BATTLES do counts[battle] = liveObjectsAfterBattle() end

-- The count wavers by one or two with the moment at which it is taken; a leak adds at least one for each battle.
assert(counts[BATTLES] - counts[2] < (BATTLES - 2) / 2, "live objects: " .. table.concat(counts, " "))
