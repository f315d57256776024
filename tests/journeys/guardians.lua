-- Two guardians join a battle by their skills, stand whole beside the board, fight, travel with the scene and win.
local Battle = require "support/battle"
local Login = require "support/login"

local Volt, Morrow = 106, 108

local function onScreen(slot)
    local point = Battle.PointOf(slot)
    local half = 30
    return point[1] - half >= 0 and point[1] + half <= 540
end

Login.WithProgress {chapter = 2, heroes = {[101] = 3, [102] = 3, [103] = 3, [104] = 3, [Volt] = 3, [Morrow] = 3},
    ["Hero.talents"] = {["9106"] = 1, ["9107"] = 2, ["9108"] = 1}}
Battle.DismissPopups()
Native.DB.Hero:SetGuardianHero(Volt, 0)
Native.DB.Hero:SetGuardianHero(Morrow, 1)
Drive.Tap("StartGame")
Battle.WaitForMove()

-- Their calls are learnt as a skill box would teach them.
local game = Battle.Game()
local skills = game:SkillSet()
skills:LearnSkill(skills:GetSkillValueConfig(5060101), 1)
skills:LearnSkill(skills:GetSkillValueConfig(5080101), 1)
Drive.Wait(1)
local slots = game:Board():BoardGuardian():ValidSlots()
Drive.Equal(#slots, 2, "guardians beside the board")
for _, slot in ipairs(slots) do assert(onScreen(slot), "a guardian is cut off by the screen's edge") end
Drive.Shot("called")

Battle.PlayUntil(function() return Battle.Game():FightGround():Fighting() end)
Drive.Wait(2)
Drive.Shot("fighting")

Battle.PlayUntil(function() return Battle.Game():Day() == 4 and Battle.CanMove() end)
Drive.Equal(#Battle.Game():Board():BoardGuardian():ValidSlots(), 2, "guardians after the change of scene")
Drive.Shot("new-scene")

Battle.PlayUntil(Battle.IsOver)
Drive.WaitFor("GameVictoryLayer")
local damage = Battle.Game():HeroHitStatistics()
assert((damage[Volt] or 0) > 0 and (damage[Morrow] or 0) > 0, "a guardian did not fight")
Battle.GoHome()
Drive.Equal(#Drive.Server.Requests("settleChapter"), 1, "settlements")
