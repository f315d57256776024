-- The modes on one board that scripts define, by mode number. Each makes the four sources of its battles.
local Parts = require "mode_parts"
local LevelMode = Native.LevelMode

-- Offers the day's skills and ends on the result screen. The battle is saved and resumed as a main chapter is.
local function fightController()
    local controller = Native.AnonymousChapterController()
    controller.PostFightTask = function(game, token) Await(Native.ChapterSteps.TryAddSkill(game, token)) end
    -- Reached through the battle: a callback that held its own controller would keep it for ever.
    controller.OnProcessGameResult = function(game)
        Native.LevelCreator.ClearSavedGame()
        Parts.ShowResult(game:ChapterController(), game)
    end
    return controller
end

-- Never fights and is never saved. It is won when the steps are spent or the player saves, and then keeps its board.
local function lineupController()
    local controller = Native.AnonymousChapterController()
    controller.OnProcessGameStart = function(game)
        game.GameFightWaiting = true
        game:SetGameIntRecord("SkipGameLose", 1)
    end
    controller.OnTrySaveGame = function(game)
        if game:Step() == 0 then game:Win() end
    end
    controller.OnProcessGameResult = function(game, victory)
        if victory then Parts.SaveBoard(game) else Native.GameManager.Instance():ExitGame() end
    end
    return controller
end

-- Without `hud`, the battle has that of the main chapters.
local function define(controller, hud)
    return {
        Controller = controller,
        DataSource = function(mode, chapterId)
            local data = Parts.PlayerData(mode, chapterId)
            if hud then data.GamePlayLayerPath = hud end
            return data
        end,
        WaveSource = function(_, chapterId) return Native.EliteChapterWaveSource(chapterId) end,
        RewardSource = function(_, chapterId) return Native.EliteChapterRewardSource(chapterId) end,
    }
end

return {
    [LevelMode.TowerChallenge] = define(fightController),
    [LevelMode.BossChallenge] = define(fightController, "ui/gameplay/BossChallengeGamePlayLayer"),
    [LevelMode.PVPLineup] = define(lineupController, "ui/gameplay/LineupGamePlayLayer"),
}
