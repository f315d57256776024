-- A player without a verified age proves to be 14, is turned away on a Monday, and plays on Friday until 21:00.
local Battle = require "support/battle"
local Login = require "support/login"
local Hour = 3600

local function Fill(field, text)
    Drive.Tap(field)
    Drive.Type(text)
    Drive.Key("Enter")
end

Drive.Launch(function()
    Drive.Server.Arrange {chapter = 2, ["Own.age"] = 0}
    Login.ChooseAccount()
    Drive.Tap("IdentityVerifyLayer/RootTrans/CloseButton")
    Login.ChooseAccount()

    Drive.Tap("VerifyButton")
    Drive.WaitFor {text = "Please enter your name and ID number"}
    Fill("InputName", "Li Hua")
    Fill("InputNumber", "11010520110615001X")
    Drive.Wait(1)
    Drive.Shot("identity")
    Drive.Tap("VerifyButton")
    Drive.WaitFor("GameTimeEndLayer")
    Drive.Equal(Native.DB.User:Age(), 14)
    Drive.Wait(0.5)
    Drive.Shot("time-end")
    assert(not Drive.Find("StartButton"))
    Drive.Tap("LogoutButton")
    Drive.WaitFor("LoginLayer")

    local now = Native.Base.DateTime.Now()
    Drive.MoveClock(4 * 24 * Hour + 20.5 * Hour - now:TimeOfDay():TotalSeconds())
end)

Drive.Launch(function()
    Login.Start()
    Drive.Minimize(1700)
    Drive.Wait(1)
    assert(not Drive.Find("GameTimeEndLayer"))

    -- A faster battle does not make the hour shorter.
    Battle.DismissPopups()
    Drive.Tap("StartGame")
    Battle.WaitForMove()
    Drive.Tap("BtnAccelerate")
    Battle.PlayUntil(function() return Battle.Game():FightGround():Fighting() end)
    assert(Native.Engine.Time.TimeScale() > 1, "the fight is faster")
    Drive.MoveClock(Native.App.UI.AntiAddiction.AntiAddictionManager.Instance():GameDuration() - 8)
    Drive.Wait(6)
    assert(not Drive.Find("GameTimeEndLayer"), "the hour ended early")
    Drive.WaitFor("GameTimeEndLayer", 5)

    Drive.Server.Fault {only = "logout", code = 2022006, times = 1}
    Drive.Tap("LogoutButton")
    Drive.Wait(2)
    Drive.Tap("LogoutButton")
    Drive.WaitFor("LoginLayer")
    Drive.Wait(1)
    assert(not Drive.Find("GameTimeEndLayer"))
end)
