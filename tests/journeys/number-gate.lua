-- Starts the arcade game from home, gives one run up, and wins the next by real drags.
local Login = require "support/login"

local Gems = 1

local function start()
    Drive.Tap("Arcade")
    Drive.WaitFor("NumberGateGamePlayLayer")
    Drive.WaitGone("TransitionLayer")
    return Native.ArcadeManager.Instance()._arcade
end

local function closeResult(name)
    Drive.Tap(name .. "/ButtonClose")
    Drive.WaitFor("HomeLayer")
    Drive.WaitGone("TransitionLayer")
end

local function kindAt(board, x, y)
    local tile = board:GetTile(x, y)
    return tile and tile:IsStable() and tile:CanMatch() and tile:HeroIndex() * 10 + tile:Grade() or nil
end

local function pointOf(x, y)
    local point = Native.Engine.Camera.Main():WorldToScreenPoint {x - 2, y - 8.5, 0}
    return {point.x, point.y}
end

-- Whether the tile at (x, y) would stand in a line of three after moving by (dx, dy).
local function wouldMatch(board, x, y, dx, dy)
    local kind = kindAt(board, x, y)
    if not kind or not board:IsStable {x + dx, y + dy} then return false end
    local function run(stepX, stepY)
        if stepX == -dx and stepY == -dy then return 0 end
        local length = 0
        while kindAt(board, x + dx + stepX * (length + 1), y + dy + stepY * (length + 1)) == kind do length = length + 1 end
        return length
    end
    return run(1, 0) + run(-1, 0) >= 2 or run(0, 1) + run(0, -1) >= 2
end

local function makeALine(board)
    for cell = 0, 24 do
        local x, y = cell % 5, cell // 5
        for _, step in ipairs {{1, 0}, {-1, 0}, {0, 1}, {0, -1}} do
            if wouldMatch(board, x, y, step[1], step[2]) then
                local from, to = pointOf(x, y), pointOf(x + step[1] * 0.6, y + step[2] * 0.6)
                Drive.Press(from)
                Drive.MoveTo({(from[1] + to[1]) / 2, (from[2] + to[2]) / 2}, 0.02)
                return Drive.Release()
            end
        end
    end
end

Login.WithProgress {}
require("support/battle").DismissPopups()
local gems = Drive.Server.Count(Gems)

start()
Drive.Tap("ExitButton")
Drive.Tap("Confirm")
closeResult("NumberGateFailLayer")

local game = start()
local moves = 0
while not Drive.Find("ButtonClose") do
    makeALine(game:Board())
    Drive.Wait(1)
    moves = moves + 1
    if moves == 16 then Drive.Shot("field") end
    assert(moves < 300, "the mission does not end")
end
Drive.WaitFor("NumberGateVictoryLayer/RootTrans/RewardNode")
Drive.Wait(0.5)
Drive.Shot("victory")
Drive.Equal(Drive.Server.Count(Gems), gems + 20, "gems after the first win")
closeResult("NumberGateVictoryLayer")
