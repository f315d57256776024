-- A battle that was left on its third day comes back as it was, and is settled once. A declined one is gone.
local Battle = require "support/battle"
local Login = require "support/login"

local Offer = {text = "You left a battle unfinished. Carry on with it?"}

local function describeBattle()
    local game = Battle.Game()
    local board, cells = game:Board(), {}
    for y = 0, board:RowCount() - 1 do
        for x = 0, board:ColumnCount() - 1 do
            local item = board:Item(x, y):Item()
            local face = item and item:GetComponent(Native.IMerge)
            cells[#cells + 1] = face and face:MergeID() or "-"
        end
    end
    return ("day %d, %d steps, %d hp, level %d, %d kills, %d damage, board %s"):format(
        game:Day(), game:Step(), game:Tower():Hp(), game:PlayLevel(), game.TotalEnemyKillCount, game:TotalDamage(),
        table.concat(cells, " "))
end

local function resume()
    Login.Start()
    Drive.WaitFor(Offer)
    Drive.Tap("Buttons/Confirm")
    Drive.WaitFor("GamePlayLayer")
end

local function isFighting()
    return Battle.Game():FightGround():Fighting()
end

Drive.Launch(function()
    Login.WithProgress {chapter = 2, items = {[2] = 30}, heroes = {[101] = 8, [102] = 8, [103] = 8, [104] = 8}}
    Battle.DismissPopups()
    Drive.Tap("StartGame")
    Battle.WaitForMove()
    Battle.PlayUntil(function() return Battle.Game():Day() == 3 and Battle.CanMove() end)
    Drive.Kept.battle = describeBattle()
    Drive.Shot("left")
end)

-- Left again, in the middle of the fight.
Drive.Launch(function()
    resume()
    Battle.WaitForMove()
    Drive.Shot("resumed")
    Drive.Equal(describeBattle(), Drive.Kept.battle, "the battle")
    Battle.PlayUntil(isFighting)
    Drive.Wait(2)
end)

Drive.Launch(function()
    resume()
    Battle.PlayUntil(function() return isFighting() or Battle.CanMove() end, true)
    assert(isFighting(), "spent steps came back")
    Drive.Equal(Battle.Game():Day(), 3, "the day of the fight")
    Battle.PlayUntil(Battle.IsOver)
    Drive.WaitFor("GameVictoryLayer")
    Battle.GoHome()
    Drive.Equal(#Drive.Server.Requests("settleChapter"), 1, "settlements")
end)

Drive.Launch(function()
    Login.Start()
    Battle.DismissPopups()
    assert(not Drive.Find(Offer), "a settled battle is offered")
    Drive.Tap("StartGame")
    Battle.WaitForMove()
    Battle.PlayUntil(isFighting)
end)

Drive.Launch(function()
    Login.Start()
    Drive.Tap("Buttons/Cancel")
    Drive.WaitGone(Offer)
    Drive.Equal(Battle.Game(), nil, "the declined battle")
end)

Drive.Launch(function()
    Login.Start()
    Battle.DismissPopups()
    assert(not Drive.Find(Offer), "a declined battle is offered again")
end)
