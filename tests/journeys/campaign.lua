-- long
-- A new account wins all five chapters by taps and drags, and levels its line-up on the way. The swaps that it
-- tries are those a player sees free: a chained cell shows its lock and is left alone, so the board refuses none.
local Battle = require "support/battle"
local Heroes = require "support/heroes"
local Login = require "support/login"
local Tutorials = require "support/tutorials"

local Chapters, MostBattles = 5, 30

local function canLevelUp(heroId)
    local level = Native.HeroManager.Instance():GetHeroLevel(heroId)
    local row = Native.ConfigManager.Instance():HeroLevelRef():GetHeroLevelConfig(heroId, level)
    for item, count in pairs(row.Costs) do
        if not Native.BagManager.Instance():CheckItemEnough(item, count) then return false end
    end
    return true
end

local function levelSum()
    local sum = 0
    for _, heroId in ipairs(Native.DB.Hero.Appear:AsArray()) do
        sum = sum + Native.HeroManager.Instance():GetHeroLevel(heroId)
    end
    return sum
end

local function levelUp(heroId)
    local details = {name = "ButtonInfo", under = Heroes.WaitCell(heroId)}
    if not Drive.Find(details) then Drive.Tap(Heroes.WaitCell(heroId)) end
    Drive.Tap(details)
    while canLevelUp(heroId) do
        Drive.Tap("AnimatedButtonUpGrade")
        Drive.WaitFor("ButtonClose/Hint")
        Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
        Drive.WaitGone("HeroLevelUpLayer")
    end
    Drive.Tap {name = "CloseButton", under = "HeroDetailLayer"}
end

Login.AsNewPlayer()
local won, grown = {}, levelSum()
for battle = 1, MostBattles do
    Battle.PlayUntil(Battle.IsOver)
    local game = Battle.Game()
    Drive.Print(("battle %d: chapter %d, %s on day %d with %d left of the wall"):format(
        battle, game:ChapterID(), game:Victory() and "won" or "lost", game:Day(), game:Tower():Hp()))
    local victory = game:Victory()
    if victory then won[#won + 1] = game:ChapterID() end
    Battle.GoHome()
    if #won == Chapters then
        Drive.Equal(table.concat(won, " "), "1 2 3 4 5", "the chapters won, in order")
        Drive.Equal(Battle.Refused, 0, "the swaps that the board refused")
        return Drive.Shot("home")
    end

    Drive.Tap("HeroTab")
    Tutorials.FollowGuardians()
    local levels = {}
    for _, heroId in ipairs(Native.DB.Hero.Appear:AsArray()) do
        if canLevelUp(heroId) then levelUp(heroId) end
        levels[#levels + 1] = heroId .. ":" .. Native.HeroManager.Instance():GetHeroLevel(heroId)
    end
    Drive.Print("levels " .. table.concat(levels, " "))
    assert(not victory or levelSum() > grown, "the line-up grows after each chapter won")
    grown = levelSum()
    Drive.Tap("HomeTab")
    -- A rest, for the energy.
    Drive.Minimize(1800)
    Drive.Wait(1)
    Drive.Tap("StartGame")
    Drive.WaitGone("HomeLayer")
end
error("the campaign was not won in " .. MostBattles .. " battles")
