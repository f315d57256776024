-- The HUDs of the modes, each over a main chapter, with the panels that scripts drive.
local Battle = require "support/battle"
local Login = require "support/login"

local Chapter = Native.SettledChapterController

local function start(hud)
    Native.Patch(Chapter, "GamePlayLayerPath", function() return hud end)
    Native.GameManager.Instance():StartLevel(2, 1, nil)
    Drive.WaitFor(hud:match("[^/]+$"))
end

local function enter(hud)
    start(hud)
    Battle.WaitForMove()
end

local function fighting()
    return Battle.Game():FightGround():Fighting()
end

local function leave()
    Native.GameManager.Instance():ExitGame()
    Battle.DismissPopups()
end

Login.WithProgress {chapter = 2}
Battle.DismissPopups()
Native.Patch(Chapter, "OpenAutoMerge", function() return true end)

enter("ui/gameplay/GamePlayLayer")
Drive.Shot("merge")
Drive.Tap("AutoMergeButton")
Battle.PlayUntil(fighting, true)
Drive.Equal(#Drive.Server.Requests("oneClickFormation"), 1, "automatic merges")
Drive.WaitFor {name = "Title", under = "EnemyInformTip"}
Drive.Wait(0.5)
Drive.Shot("enemy-tip")
local lord = Battle.Game():LordItem()
lord:RestoreEnergy(lord:MaxEnergy(), "")
Drive.Tap("LordPanel/Body/Skill2")
Drive.WaitUntil(function() return lord:Energy() < lord:MaxEnergy() end, 10, "the lord's skill")
Drive.Tap("BtnShow")
Drive.Shot("statistics")
leave()

enter("ui/gameplay/BossChallengeGamePlayLayer")
Battle.Game():ClearStep()
Drive.WaitFor {text = "0:02", under = "BossTime"}
Drive.Shot("boss")
leave()

enter("ui/gameplay_pvp/PvpGamePlayLayer")
Native.PVPUtility.SendPlayerInfo(Battle.Game(), true, 0, 0, "Aldric")
Drive.WaitFor {text = "Aldric"}
Drive.Shot("arena")
leave()

Native.Patch(Chapter, "Rules", function() return {1, 101} end)
start("ui/gameplay/DailyChallengeGamePlayLayer")
Drive.WaitFor {contains = "more hit points"}
Drive.Wait(0.5)
Drive.Shot("rules")
Drive.Tap("GameRuleMessageLayer/RootTrans/CloseButton")
Battle.WaitForMove()
Drive.Shot("challenge")
leave()

enter("ui/gameplay/LineupGamePlayLayer")
Drive.Shot("lineup")
Native.ConfigManager.GetConfig(Native.PVPArenaConst).ArrangeMinStep = 1
Battle.Move()
Battle.WaitForMove()
Drive.Tap("NextBtn")
Drive.Tap("Confirm")
Drive.WaitUntil(function() return #Drive.Server.Requests("clientCostItems") == 1 end, 10, "the report of costs")
Drive.WaitFor("HomeLayer")
