-- Claims the first week's tasks and a chest, and the patrol in all its ways. The day's blessing joins a battle.
local Battle = require "support/battle"
local Login = require "support/login"

local function takeRewards()
    Drive.WaitFor("RewardDialog/ButtonClose")
    Battle.DismissPopups()
end

Login.WithProgress {chapter = 3, ["Own.counts.wins"] = 2, ["Own.spent.2"] = 15}
Battle.DismissPopups()
Drive.Shot("home")
Drive.Tap("SevenDays/Root")
Drive.Wait(1)
Drive.Shot("week")
for _ = 1, 3 do
    Drive.Tap {name = "ClaimButton", index = 1}
    takeRewards()
end
Drive.Tap("Chest1")
takeRewards()
Drive.Tap("Chest1")
Drive.Wait(1)
Drive.Equal(#Drive.Server.Requests("claimSevenDayTask"), 4, "claims")
Drive.Tap("SevenDaysLayer/RootTrans/CloseButton")

Drive.MoveClock(2 * 3600)
Drive.Tap("Patrol/Root")
Drive.WaitFor {contains = "Take them"}
Drive.Wait(0.5)
Drive.Shot("patrol")
Drive.Tap("ButtonClaim")
takeRewards()

Drive.Tap("Patrol/Root")
Drive.Tap("ButtonFastPatrol")
Drive.Tap("ButtonBuy")
takeRewards()
Drive.Tap("ButtonAds")
Drive.Tap("FinishAdvert")
takeRewards()
Drive.Shot("fast-patrol")
Drive.Equal(Drive.Text("ButtonBuy/Left") .. Drive.Text("ButtonAds/Left"), "11", "fast patrols left")
for _, item in ipairs {0, 1, 5} do
    Drive.Equal(Native.BagManager.Instance():GetItemCount(item), Drive.Server.Count(item), "item " .. item)
end
Drive.Tap("FastPatrolLayer/RootTrans/CloseButton")
Drive.Tap("PatrolRevenueLayer/RootTrans/CloseButton")

Drive.Tap("StartGame")
Battle.WaitForMove()
Drive.Equal(Battle.Game():ChapterDataSource():Rules()[1], 100 + Native.DailyBlessingManager.Instance():DailyBlessingId(), "the rule")
