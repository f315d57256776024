-- Starts the mode whose button is tapped.
local Matches = require "matches"
local Parts = require "mode_parts"
local LevelMode = Native.LevelMode

local EliteChapter, BossChapter, LineupChapter = 301, 302, 303
local TeamSize = 4

local function withBoard(startMatch)
    return function()
        local board = Parts.SavedBoard()
        if board then startMatch(board) else Native.MessageTip.Create("practice_needs_board") end
    end
end

local starts = {
    Elite = function(battles) battles:StartLevel(EliteChapter, LevelMode.TowerChallenge, nil) end,
    Boss = function(battles) battles:StartLevel(BossChapter, LevelMode.BossChallenge, nil) end,
    Lineup = function(battles) battles:StartLineup(LineupChapter, LevelMode.PVPLineup, nil) end,
    Arena = withBoard(Matches.StartArena),
    Legion = withBoard(Matches.StartLegionWar),
}

local function teamIsFull()
    local count = 0
    for _, hero in ipairs(Native.DB.Hero:GetAppearHeroes()) do
        if hero.ID > 0 then count = count + 1 end
    end
    return count == TeamSize
end

function Awake()
    for name, start in pairs(starts) do
        list:GetTransform():Find(name .. "/Start"):GetComponent(Native.Oxbow.UI.Button):AddClick(function()
            local battles = Native.GameManager.Instance()
            if battles:SelfGame() then return end
            if teamIsFull() then start(battles) else Native.MessageTip.Create("practice_needs_team") end
        end)
    end
end
