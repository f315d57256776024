-- A new player follows the first tutorial; played again, it is skipped. Pausing the game schedules the reminders.
-- Later, the hero screen introduces the guardians once, and the first battle with a guardian shows where it stands.
local Battle = require "support/battle"
local Heroes = require "support/heroes"
local Login = require "support/login"
local Tutorials = require "support/tutorials"

local function drag(from, to)
    local board = Battle.Game():Board()
    Drive.Drag(Battle.PointOf(board:Item(from)), Battle.PointOf(board:Item(to)), 0.2)
    Drive.Wait(0.5)
end

Drive.Launch(function()
    Login.Start()
    Drive.WaitFor {contains = "Line up three"}
    Drive.Wait(0.5)
    Drive.Shot("merge")
    local steps = Battle.Game():Step()
    drag({0, 0}, {1, 0})
    drag({3, 3}, {4, 3})
    Drive.Equal(Battle.Game():Step(), steps, "moves after drags that were not shown")

    drag({3, 3}, {3, 2})
    for _, hint in ipairs {"call a hero", "costs a move", "fight by themselves"} do
        Drive.WaitFor {contains = hint}
        Drive.Shot((hint:gsub(" ", "-")))
        Drive.Tap {270, 900}
    end
    Drive.WaitGone("TutorialsView")
    assert(Native.TutorialsManager.HasTutorial("Chapter1"), "the tutorial counts as done")
    assert(Drive.Find("GamePlayLayer/StepNode"), "what was lifted is back in its place")

    Drive.Minimize(60)
    local calls = {}
    for _, report in ipairs(Drive.Reports("notifications")) do calls[#calls + 1] = report.call end
    assert(table.concat(calls, " "):find("schedule schedule cancelAll"), "a pause schedules reminders, and the return cancels them")

    Native.TutorialsManager.ClearData()
    Native.GameManager.Instance():ExitGame()
    Drive.Tap("MessageLayer/RootTrans/Body/Buttons/Cancel")
    -- Home presents the seven-day event as it opens.
    Drive.WaitFor("ModuleUnlockedLayer")
    Drive.Wait(0.6)
    Drive.Shot("unlock")
    Drive.Tap("ModuleUnlockedLayer/ButtonClose")
    Drive.Tap("StartGame")
    Drive.WaitFor {contains = "Line up three"}
    Drive.Tap("TutorialsView/SkipButton")
    Battle.WaitForMove()
    Battle.Move()
    assert(Battle.Game():TotalConsumeStep() == 1, "the board is free after the skip")
end)

Drive.Launch(function()
    Login.WithProgress {chapter = 5}
    -- The battle of the run before is left unfinished.
    Drive.Tap("MessageLayer/RootTrans/Body/Buttons/Cancel")
    Battle.DismissPopups()
    Drive.Tap("HeroTab")
    Tutorials.FollowGuardians(function(name) Drive.Shot(name) end)
    assert(Native.TutorialsManager.HasTutorial("GuardianSystem2"), "the guardian tutorial counts as done")
    assert(Drive.Find("HeroBg/TabFormationButton") and Drive.Find("BattleHeroNode"), "the line-up and its switch are back")
    Drive.Shot("line-up")

    Drive.Tap("HomeTab")
    Drive.Tap("HeroTab")
    Drive.Wait(1)
    assert(not Drive.Find("TutorialsView"), "it comes once")
    Drive.Tap(Heroes.WaitCell(101))
    Drive.WaitFor {name = "ButtonInfo", under = Heroes.WaitCell(101)}
end)

Drive.Launch(function()
    -- The first battle with guardians points at the corner where a called guardian stands.
    Login.WithProgress {chapter = 2, heroes = {[101] = 3, [102] = 3, [103] = 3, [104] = 3, [106] = 3}}
    Battle.DismissPopups()
    Native.DB.Hero:SetGuardianHero(106, 0)
    Drive.Tap("StartGame")
    Drive.WaitFor {contains = "Pick a guardian skill"}
    Drive.WaitFor "AnyRegionText"
    Drive.Wait(0.3)
    Drive.Shot("guardian-battle")
    -- A battle's start keeps taps off for a moment.
    Drive.Wait(2)
    Drive.Tap {270, 620}
    Drive.WaitGone("TutorialsView", 0.5)
    assert(Native.TutorialsManager.HasTutorial("ChapterGuardian"), "the guardian battle tutorial counts as done")
    Battle.WaitForMove()
    Battle.Move()
end)
