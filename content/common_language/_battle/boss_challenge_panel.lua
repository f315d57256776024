-- Shows the damage that the bosses have taken, and how long the day's fight has lasted.
local game
local running, seconds = false, 0

local function refresh()
    SetLabel(damage, Native.StringUtils.FormatCurrency(game.TotalBossDamageValue, 1))
    SetLabel(clock, string.format("%d:%02d", seconds // 60, math.floor(seconds) % 60))
end

function Initialize(battle)
    game = battle
    refresh()
end

function OnFight()
    seconds = 0
    refresh()
end

function ContinueFight()
    running = true
end

function EndFight()
    running = false
    refresh()
end

function Update()
    if not running or game:Pause() then return end
    seconds = seconds + Engine.Time.DeltaTime()
    refresh()
end
