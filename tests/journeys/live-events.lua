-- Claims the first week's tasks and chests, the last among them, and the patrol in all its ways; the gold that the
-- patrol brings counts towards a task at once. The day's blessing and the lord join a battle.
local Battle = require "support/battle"
local Login = require "support/login"

local function takeRewards()
    Drive.WaitFor("RewardDialog/ButtonClose")
    Battle.DismissPopups()
end

local GetGold = 22
local week = Native.SevenDaysActivityManager.Instance()

local function gainedGold() return Drive.Server.Player().Own.gained["0"] or 0 end

Login.WithProgress {chapter = 3, ["Own.counts.wins"] = 2, ["Own.spent.2"] = 15, ["Own.week.score"] = 190}
Battle.DismissPopups()
Drive.Shot("home")
Drive.Tap("SevenDays/Root")
Drive.Wait(1)
Drive.Shot("week")
Drive.Equal(week:GetTaskState(GetGold), 1, "the gold task before the patrol")
for claim = 1, 3 do
    Drive.Tap {name = "ClaimButton", index = 1}
    takeRewards()
    Drive.Wait(0.5)
    Drive.Equal(Drive.Text("CurrentExp"), tostring(190 + claim * 10), "the score")
    -- The final chest is refreshed by its own claim alone, so it lights only when the popup opens again.
    Drive.Equal(Drive.Find("AccumulativeReward/Last/RedDot"), nil, "the last chest after claim " .. claim)
end
Drive.Shot("week-claimed")
Drive.Tap("SevenDaysLayer/RootTrans/CloseButton")
Drive.WaitGone("SevenDaysLayer")
Drive.Tap("SevenDays/Root")
Drive.WaitFor("AccumulativeReward/Last/RedDot")
Drive.Tap("AccumulativeReward/Last")
takeRewards()
Drive.Tap("Chest1")
takeRewards()
Drive.Tap("Chest1")
Drive.Wait(1)
Drive.Equal(#Drive.Server.Requests("claimSevenDayTask"), 5, "claims")
Drive.Tap("SevenDaysLayer/RootTrans/CloseButton")

Drive.MoveClock(2 * 3600)
-- The patrol's entrance hides while its unlock is presented, and shows when the home screen is shown again.
Drive.Tap("HeroTab")
Drive.Tap("HomeTab")
Drive.Tap("Patrol/Root")
Drive.WaitFor {contains = "Take them"}
Drive.Wait(0.5)
Drive.Shot("patrol")
Drive.Tap("ButtonClaim")
takeRewards()
-- Gold counts from the replies, with no fetch between, until the task reaches its target.
local fetches = #Drive.Server.Requests("getSevenDayActivityV2")
Drive.Equal(week:GetTaskProgress(GetGold), gainedGold(), "gold gained, counted between fetches")
Drive.Equal(week:GetTaskState(GetGold), 1, "the gold task short of its target")

Drive.Tap("Patrol/Root")
Drive.Tap("ButtonFastPatrol")
Drive.Tap("ButtonBuy")
takeRewards()
Drive.Tap("ButtonAds")
Drive.Tap("FinishAdvert")
takeRewards()
Drive.Shot("fast-patrol")
Drive.Equal(week:GetTaskState(GetGold), 2, "the gold task after the patrols")
Drive.Equal(Drive.Text("ButtonBuy/Left") .. Drive.Text("ButtonAds/Left"), "11", "fast patrols left")
for _, item in ipairs {0, 1, 5} do
    Drive.Equal(Native.BagManager.Instance():GetItemCount(item), Drive.Server.Count(item), "item " .. item)
end
Drive.Tap("FastPatrolLayer/RootTrans/CloseButton")
Drive.Tap("PatrolRevenueLayer/RootTrans/CloseButton")

Drive.Tap("SevenDays/Root")
Drive.Wait(1)
Drive.Equal(#Drive.Server.Requests("getSevenDayActivityV2"), fetches, "no fetch came between")
Drive.Shot("week-gold")
-- A claim that the server refuses grants nothing and says why.
Drive.Server.Fault {only = "claimSevenDayTask", code = 2022007, times = 1}
Drive.Tap {name = "ClaimButton", index = 1}
Drive.WaitFor("This reward cannot be claimed")
Drive.Equal(week:GetTaskState(GetGold), 2, "the task whose claim was refused")
Drive.Equal(Native.BagManager.Instance():GetItemCount(1), Drive.Server.Count(1), "gems after the refusal")
Drive.Tap {name = "ClaimButton", index = 1}
takeRewards()
Drive.Equal(Native.BagManager.Instance():GetItemCount(1), Drive.Server.Count(1), "gems after the claim")
Drive.Equal(week:GetTaskState(GetGold), 0, "the gold task once claimed")
Drive.Tap("SevenDaysLayer/RootTrans/CloseButton")

Drive.Tap("StartGame")
Battle.WaitForMove()
Drive.Equal(Battle.Game():ChapterDataSource():Rules()[1], 100 + Native.DailyBlessingManager.Instance():DailyBlessingId(), "the rule")
local lord = Battle.Game():ChapterDataSource():Lord()
assert(lord.ID > 0 and #lord.Skills > 0, "a lord with its skills joins the battle")
Drive.Equal(lord.ID, Native.DB.Lords:CurLord(), "the lord that joins the battle")
