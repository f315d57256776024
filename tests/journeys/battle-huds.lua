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

local Volt = 106

-- Wren wears the skin whose arrows are of frost. Volt can guard, once a battle asks for him.
Login.WithProgress {chapter = 2, ["Skin.bought"] = {list = {10102}}, ["Skin.used"] = {["101"] = 10102},
    heroes = {[101] = 3, [102] = 3, [103] = 3, [104] = 3, [Volt] = 3}, ["Hero.talents"] = {["9106"] = 1}}
Battle.DismissPopups()
Native.Patch(Chapter, "OpenAutoMerge", function() return true end)

enter("ui/gameplay/GamePlayLayer")
Drive.Shot("merge")

-- A skill of the ward order reaches the order's first step, which teaches a skill of its own and holds the battle.
local game = Battle.Game()
local repair = Native.ConfigManager.GetConfig(Native.SkillValueConfigTable):GetRowData(601)
game:SkillSet():AddSkillAsync(repair, repair.ValueMax, game:CancellationToken())
Drive.WaitFor("OrderSkillLayer")
Drive.Wait(0.5)
Drive.Shot("order")
Drive.Equal(game:SkillSet():GetLearnedSkillValueCount(701), 1, "the skill of the order's step")
Drive.Tap("OrderSkillLayer/ButtonClose")
Drive.WaitGone("OrderSkillLayer")

-- The cards of skills that belong to an order count the order's progress.
Native.GameManager.Instance():ShowSkillSelect(game, 2, function() end)
Drive.WaitFor("SkillSelectLayer"):GetComponent(Native.SkillSelectLayer):LoadContent(game, function() end,
                                                                                   {1010101, 1020201, 701})
Drive.WaitFor {name = "TacticalOrderNumber", under = "SkillSelectLayer"}
Drive.Wait(1)
Drive.Shot("order-cards")
Drive.Tap("SkillSelectLayer/Cards/Card1")
Drive.WaitGone("SkillSelectLayer")
Battle.WaitForMove()
Drive.Tap("AutoMergeButton")
Battle.PlayUntil(fighting, true)
Drive.Equal(#Drive.Server.Requests("oneClickFormation"), 1, "automatic merges")
Drive.WaitUntil(function() return Drive.Find("arrow_frost") end, 10, "the arrows of Wren's skin")
assert(not Drive.Find("arrow"), "a skin's hero shoots the plain arrow")
Drive.WaitFor {name = "Title", under = "EnemyInformTip"}
Drive.Wait(0.5)
Drive.Shot("enemy-tip")
local lord = Battle.Game():LordItem()
lord:RestoreEnergy(lord:MaxEnergy(), "")
Drive.Tap("LordPanel/Body/Skill2")
Drive.WaitUntil(function() return lord:Energy() < lord:MaxEnergy() end, 10, "the lord's skill")
Drive.Tap("BtnShow")
Drive.WaitUntil(function() return not Drive.Find {name = "Title", under = "EnemyInformTip"} end, 10, "the enemy's card to go")
Drive.Shot("statistics")

-- The lottery on the ring that a template may enable in place of the row: twenty skills, of which eighteen show.
local screen = Native.RetainSkillsLayer.Create()
local root = screen:GetTransform()
root:Find("DriveLoopTrain"):GetComponent(Native.DriveLoopTrain):SetEnabled(false)
root:Find("DriveLoopTrain"):GetGameObject():SetActive(false)
root:Find("ImageArrow"):GetGameObject():SetActive(false)
local ring = root:Find("DriveTrain"):GetComponent(Native.DriveTrain)
ring:SetEnabled(true)
ring:GetGameObject():SetActive(true)
local candidates = {}
for id, row in pairs(Native.ConfigManager.GetConfig(Native.SkillValueConfigTable):Rows()) do
    if row.Grade == 2 and #candidates < 20 then candidates[#candidates + 1] = row end
end
-- Offers the candidates, starts the train and waits for the card that it stops on, which closes the screen.
local function draw(lottery, offered, train, name)
    lottery:SetRetainSkills(offered, function() end)
    Drive.Wait(0.5)
    Drive.Shot(name)
    Drive.Tap(train .. "/ButtonStart")
    Drive.WaitFor("SkillSelectCard", 20)
    Drive.Wait(0.5)
    Drive.Shot(name .. "-result")
    Drive.WaitGone("RetainSkillsLayer", 5)
end
draw(screen, candidates, "DriveTrain", "lottery-ring")

-- And on the row that the template enables, with three candidates repeated to fill it.
draw(Native.RetainSkillsLayer.Create(), {candidates[1], candidates[2], candidates[3]}, "DriveLoopTrain", "lottery-row")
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
Native.GamePauseLayer.Create("ui/gameplay/PvpGamePauseLayer")
Drive.WaitFor("PvpGamePauseLayer")
Drive.Wait(0.5)
Drive.Shot("arena-pause")
Drive.Tap("ContinueBtn")
Drive.WaitGone("PvpGamePauseLayer")
leave()

-- The arena's HUD for test fights names its sides itself.
enter("ui/gameplay_pvp/GMGamePlayLayer")
Drive.WaitFor {text = "自己"}
Drive.Shot("test-fight")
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
local steps = Battle.Game():Step()
Battle.PlayUntil(function() return Battle.Game():Step() < steps end)
Battle.WaitForMove()
-- A mode that leaves the battle as soon as it is won still has the gems reported that the battle spent.
Native.Patch(Chapter, "ProcessGameResult", function() Native.GameManager.Instance():ExitGame() end)
Drive.Tap("NextBtn")
Drive.Tap("Confirm")
Drive.WaitUntil(function() return #Drive.Server.Requests("clientCostItems") == 1 end, 10, "the report of costs")
Drive.WaitFor("HomeLayer")
Native.Patch(Chapter, "ProcessGameResult")

-- With a guardian the pause screen has his row, and on the first day no rewards yet.
Native.DB.Hero:SetGuardianHero(Volt, 0)
enter("ui/gameplay/GamePlayLayer")
game = Battle.Game()
local skills = game:SkillSet()
for _, row in ipairs {5060101, 601, 602, 1010101} do skills:LearnSkill(skills:GetSkillValueConfig(row), 1) end
Drive.Tap("PauseBtn")
Drive.WaitFor("GamePauseMainChapterLayer")
Drive.Wait(0.5)
Drive.Shot("pause-guardian")
Drive.Tap("LordButton")
Drive.WaitFor {name = "Row", under = "LordDetailDialog"}
Drive.Wait(0.5)
Drive.Shot("lord-skills")
Drive.Equal(Drive.Text {name = "Description", under = "LordDetailDialog"},
    "Repair the wall\nRestores hit points of the wall.", "a learned skill, with what it does")
Drive.Tap("LordDetailDialog/RootTrans/CloseButton")
Drive.WaitGone("LordDetailDialog")
Drive.Tap("ContinueBtn")
Drive.WaitGone("GamePauseMainChapterLayer")
Native.ChapterCompleterLayer.Create(3)
Drive.Wait(1)
Drive.Shot("chapter-unlock")
Drive.WaitGone("ChapterCompleterLayer", 3)

-- In the fight: the damage so far, then a fallen tower is offered a revive, and giving it up loses the battle.
game:ClearStep()
Battle.PlayUntil(fighting, true)
Drive.Wait(4)
Native.DamageStatisticsShow.Create()
Drive.WaitFor("DamageStatisticsDialog")
Drive.Wait(0.7)
Drive.Shot("statistics-dialog")
Drive.Tap("DamageStatisticsDialog/RootTrans/CloseButton")
Drive.WaitGone("DamageStatisticsDialog")
game:Tower():SetHp(0)
Native.GameResurrectionLayer.Create()
Drive.WaitFor("CloseButton", 4)
Drive.Wait(0.5)
Drive.Shot("revive")
Drive.Tap("CloseButton")
Drive.WaitFor("GameFailureLayer")
Drive.WaitFor("RewardNode")
Drive.Wait(0.5)
Drive.Shot("defeat")
leave()
