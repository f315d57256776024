-- Plays the daily challenge and claims a goal; wins a trial and sweeps it.
local Battle = require "support/battle"
local Login = require "support/login"
local Popups = require "support/popups"

Login.WithProgress {chapter = 3, items = {[2] = 100}, heroes = {[101] = 8, [102] = 8, [103] = 8, [104] = 8}}
Battle.DismissPopups()
Drive.Shot("home")
Drive.Tap("BtnDailyChallenge")
Drive.Wait(0.5)
Drive.Shot("challenge")
-- The rules, a rule's description, the boss and a goal, each closed again.
Popups.Look("BtnIntro", "DailyChallengeIntro", "intro")
Popups.Look({name = "GlobalBuffItem", under = "NodeGlobalBuffs", index = 1}, "GlobalBuffInfo", "rule", "BuffsTitle")
Popups.Look("ButtonBoss", "ChallengeChapterBossDetail", "boss",
            function() return Drive.PointOf("ChallengeChapterBossDetail/Hint") end)
Popups.Look({name = "Chest", under = "DailyChallengeBox", index = 1}, "ChallengeChapterGoalBoxDetail", "goal")
Drive.Tap("StartChallenge")
Battle.PlayUntil(function() return Drive.Find("GameRuleMessageLayer") end, true)
Drive.Wait(0.5)
Drive.Shot("rules")
Drive.Tap("GameRuleMessageLayer/RootTrans/CloseButton")
Battle.PlayUntil(function() return Battle.Game():Day() == 2 and Battle.CanMove() end)
Drive.Tap("GoalBtn")
Drive.Wait(0.5)
Drive.Shot("goals")
Drive.Tap("DailyChallengeGoalDialog/RootTrans/CloseButton")
Battle.PlayUntil(Battle.IsOver)
Battle.GoHome()
Drive.Equal(Drive.Server.Player().Today.challenges, 1, "attempts")

Drive.Tap(Drive.WaitFor {name = "Dot", under = "DailyChallengeBox"}:GetTransform():Parent():Find("Chest"):GetGameObject())
Drive.WaitFor("RewardDialog/ButtonClose")
Battle.DismissPopups()
Drive.Equal(#Drive.Server.Requests("claimChallengeTask"), 1, "claims")
Drive.Tap("DailyChallenge/Back")

Drive.Tap("BtnActivityLevel")
Drive.Wait(0.5)
Drive.Shot("trials")
Drive.Tap("Enter")
Drive.Wait(0.5)
Drive.Shot("trial")
Drive.Tap("ButtonStart")
Battle.PlayUntil(Battle.IsOver)
Battle.GoHome()
Drive.Equal(Drive.Server.Player().Own.trialsWon["1"], 1, "difficulties won")

-- The first difficulty won, the next one is offered, and only a won one can be swept.
Drive.Tap("Enter")
Drive.WaitFor("ActivityLevelEntry")
Drive.Equal(Drive.Text {name = "TextLevel", under = "ActivityLevelEntry"}, "2", "the difficulty offered")
assert(not Drive.Find("ButtonClear"), "a sweep of a difficulty not yet won")
Drive.Tap("ButtonLeft")
Drive.Wait(0.3)
Drive.Shot("trial-passed")
Drive.Tap("ButtonClear")
Drive.WaitUntil(function() return Drive.Server.Player().Today.trials["1"] == 2 end, 5, "the sweep")
