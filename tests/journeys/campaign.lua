-- long
-- A new account wins all five chapters by taps and drags, and levels its line-up on the way.
local Battle = require "support/battle"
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

local function levelUp(heroId)
    local details = {name = "ButtonInfo", under = "Hero" .. heroId}
    if not Drive.Find(details) then Drive.Tap("Hero" .. heroId) end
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
for battle = 1, MostBattles do
    Battle.PlayUntil(Battle.IsOver)
    local game = Battle.Game()
    print(("battle %d: chapter %d, %s on day %d with %d left of the wall"):format(
        battle, game:ChapterID(), game:Victory() and "won" or "lost", game:Day(), game:Tower():Hp()))
    local done = game:Victory() and game:ChapterID() == Chapters
    Battle.GoHome()
    if done then return Drive.Shot("home") end

    Drive.Tap("HeroTab")
    Tutorials.FollowGuardians()
    for _, heroId in ipairs(Native.DB.Hero.Appear:AsArray()) do
        if canLevelUp(heroId) then levelUp(heroId) end
    end
    Drive.Tap("HomeTab")
    -- A rest, for the energy.
    Drive.Minimize(1800)
    Drive.Wait(1)
    Drive.Tap("StartGame")
    Drive.WaitGone("HomeLayer")
end
error("the campaign was not won in " .. MostBattles .. " battles")
