-- Starts the modes on two boards, in which the player's saved board meets a sample rival.
local Parts = require "mode_parts"
local LevelMode = Native.LevelMode
local Matches = {}

local ArenaChapter = 304

-- A board is written from its front row back: "B2" is the second hero at grade 2, and "$" a coin.
local ArenaRival = {
    name = "practice_rival_arena",
    heroes = {101, 102, 103, 104},
    board = "D2 A1 D2 B1 $ C1  A1 B2 $ A2 C1 B1  $ C1 A1 $ B2 A1  B1 A2 C2 D1 $ C1  C1 $ B1 A1 D1 $  A1 D1 $ C1 B1 A1",
}
local LegionRival = {
    name = "practice_rival_legion",
    heroes = {105, 102, 106, 104},
    board = "D2 A1 $ D2 B1 C1  A2 B1 C1 $ A2 B1  $ C2 A1 B2 D1 $  B1 A1 $ C1 A1 C2  C1 $ B2 A1 $ D1  A1 D1 C1 $ B1 A1",
}

local function boardOf(rival)
    local cells = {}
    for cell in rival.board:gmatch("%S+") do
        cells[#cells + 1] = cell == "$" and Native.GameData.CoinTypeID
            or Native.GameData.HeroCell(cell:byte() - ("A"):byte(), tonumber(cell:sub(2)))
    end
    local board = Native.GameData()
    board.BoardItems = cells
    return board
end

-- The rival's heroes are of the levels of the player's.
local function rivalData(match)
    local data = Parts.ChapterData(match.mode, match.chapterId)
    for slot, own in ipairs(Native.DB.Hero:GetAppearHeroes()) do
        data:SetHero(slot - 1, {ID = match.rival.heroes[slot], Level = own.Level})
    end
    data.OnGetSceneId = function() return match.rivalScene end
    return data
end

local function referee(rival)
    local controller = Native.PVPController()
    controller.OnProcessGameLoaded = function(game)
        local isSelf = not game:IsRival()
        Native.PVPUtility.SendPlayerInfo(game, isSelf, 0, 0, Localize(isSelf and "practice_you" or rival.name))
    end
    controller.OnProcessGameResult = function()
        local game = Native.GameManager.Instance():SelfGame()
        Parts.ShowResult(game:ChapterController()._pvpController, game)
    end
    return controller
end

-- A board with steps would wait for moves, which the rival never makes. For the same reason the chapters of matches
-- have skill values of their own, which lock the skills that give steps.
local function noSteps()
    return 0
end

local function start(match, board)
    local own = Parts.PlayerData(match.mode, match.chapterId)
    own.GamePlayLayerPath = "ui/gameplay_pvp/PvpGamePlayLayer"
    own.OnGetSceneId = function() return match.ownScene end
    local rival = rivalData(match)
    own.OnGetComboStepIncrease, rival.OnGetComboStepIncrease = noSteps, noSteps
    Native.GameManager.Instance():StartPVP(own, rival, match.controller, match.waves, match.controller, board,
                                           boardOf(match.rival))
end

function Matches.StartArena(board)
    local rules = Native.ConfigManager.GetConfig(Native.GamePlayConst)
    local controller = Native.PVPChapterController(referee(ArenaRival))
    controller.GetTipMessage = function() return "practice_leave_match" end
    start({
        mode = LevelMode.PVP,
        chapterId = ArenaChapter,
        rival = ArenaRival,
        controller = controller,
        waves = Native.PVPChapterWaveSource(ArenaChapter),
        ownScene = rules.PVPSelfGameSenceId,
        rivalScene = rules.PVPRivalGameSenceId,
    }, board)
end

function Matches.StartLegionWar(board)
    local rules = Native.ConfigManager.GetConfig(Native.LegionWarGamePlayConst)
    start({
        mode = LevelMode.LegionWar,
        chapterId = rules.ChapterId,
        rival = LegionRival,
        controller = Native.LegionWarController(referee(LegionRival)),
        waves = Native.LegionWarWaveSource(rules.ChapterId),
        ownScene = rules.SelfFightSceneId,
        rivalScene = rules.RivalFightSceneId,
    }, board)
end

return Matches
