-- Plays each mode that scripts define to its end. The daily challenge and the trials are in challenges.lua.
-- long
local Battle = require "support/battle"
local Login = require "support/login"

local function start(mode)
    Drive.Tap("Practice")
    Drive.Tap("Modes/" .. mode .. "/Start")
    Battle.PlayUntil(function() return Battle.Game() and Battle.Game():Loaded() end, true)
end

local function rival()
    return Native.GameManager.Instance():RivalGame()
end

local function shootFight(name, day)
    Battle.PlayUntil(function() return Battle.Game():Day() == day and Battle.Game():FightGround():Fighting() end)
    Drive.Wait(4)
    Drive.Shot(name)
end

local function finish(name)
    Battle.PlayUntil(Battle.IsOver)
    local game = Battle.Game()
    Drive.Print(string.format("%s: %s on day %d", name, game:Victory() and "won" or "lost", game:Day()))
    Drive.Equal(#Drive.FindAll(game:Victory() and "GameVictoryLayer" or "GameFailureLayer"), 1, "result screens")
    if rival() then Drive.Equal(rival():Victory(), not game:Victory(), "the rival's result") end
    Drive.Wait(1)
    Drive.Shot(name:gsub("%W+", "-") .. "-result")
    Battle.GoHome()
    assert(not Native.PlayerPrefsOperator.IsHave("User.LevelRecord"), name .. " has left a saved level")
end

Drive.Launch(function()
    Login.WithProgress {chapter = 3, heroes = {[101] = 8, [102] = 8, [103] = 8, [104] = 8}}
    Battle.DismissPopups()

    Drive.Shot("home")

    -- A match needs a board.
    Drive.Tap("Practice")
    Drive.Tap("Modes/Arena/Start")
    Drive.WaitFor {text = "Save a line-up first"}
    Drive.Wait(0.4)
    Drive.Shot("list")
    Drive.Tap("PracticeDialog/RootTrans/CloseButton")

    -- A line-up that is given up keeps nothing; one that is played out is kept.
    start("Lineup")
    Drive.Tap("ExitBtn")
    Drive.Tap("Buttons/Confirm")
    Battle.DismissPopups()
    assert(not Native.PlayerPrefsOperator.IsHave("Practice.Board"), "a board that was given up is kept")
    start("Lineup")
    Battle.PlayUntil(function() return Battle.Game().GameOver end)
    Drive.Wait(1)
    Drive.Shot("lineup")
    Drive.Tap("NextBtn")
    Battle.DismissPopups()

    start("Arena")
    shootFight("arena", 1)
    Drive.WaitFor("SkillSlotMachine_Arena", 90)
    Drive.Wait(1)
    Drive.Shot("arena-skills")
    Drive.Equal(rival():Day(), 1, "the rival's day during the draw")
    Drive.WaitGone("SkillSlotMachine_Arena")
    -- The reels that a script may spin in place of that draw: each side gets three more skills.
    local function learned(game) return game:SkillSet():GetTotalLearnedSkillValueCount() end
    local before = {learned(Battle.Game()), learned(rival())}
    Native.Oxbow.UI.Layer.LayerManager.Instance():LoadContent(8, "ui/gameplay_pvp/SkillSlotMachine"):Roll()
    Drive.Wait(0.6)
    Drive.Shot("slot-machine")
    Drive.WaitFor("SkillRoot", 10)
    Drive.Wait(0.6)
    Drive.Shot("slot-machine-result")
    Drive.WaitGone("SkillSlotMachine", 10)
    Drive.WaitUntil(function()
        return learned(Battle.Game()) == before[1] + 3 and learned(rival()) == before[2] + 3
    end, 10, "the skills of the reels")
    -- The pause screen stops nothing, and still answers after the player has thought better of leaving.
    Drive.Tap("PauseBtn")
    Drive.Tap("HomeBtn")
    Drive.Tap("Buttons/Cancel")
    Drive.Equal(Battle.Game():Pause(), false, "the arena's pause")
    Drive.Tap("ContinueBtn")
    Drive.WaitGone("PvpGamePauseLayer")
    finish("arena")

    start("Arena")
    Drive.Tap("PauseBtn")
    Drive.Tap("HomeBtn")
    Drive.Tap("Buttons/Confirm")
    Drive.WaitFor("GameFailureLayer")
    finish("arena, given up")

    start("Legion")
    shootFight("legion-war", 2)
    Drive.Tap("PauseBtn")
    assert(Battle.Game():Pause() and rival():Pause(), "the legion war's pause screen stops both boards")
    Drive.Tap("ContinueBtn")
    finish("legion war")

    start("Boss")
    shootFight("boss", 1)
    finish("boss challenge")

    start("Elite")
    shootFight("elite", 2)
end)

-- The script is asked again for the sources of the level that was left.
Drive.Launch(function()
    Login.Start()
    Drive.Tap("Buttons/Confirm")
    Drive.WaitFor("GamePlayLayer")
    assert(Native.Is(Battle.Game():ChapterController(), Native.AnonymousChapterController), "the script's controller")
    Drive.Equal(Battle.Game():Day(), 2, "the day of the resumed chapter")
    finish("elite chapter")
end)
