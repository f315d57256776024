-- From a won chapter to home: a box, every kind of sweep, the language, and the next chapter.
local Login = require "support/login"

local function sweptBy()
    local requests = Drive.Server.Requests("wipeChapter")
    return requests[#requests].body.wipeType, #requests
end

-- Also closes the level-ups that follow.
local function closeRewards()
    repeat
        Drive.WaitFor("ButtonClose/Hint")
        Drive.Wait(0.3)
        Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
        Drive.Wait(0.5)
    until not Drive.Find("ButtonClose")
end

Drive.Launch(function()
    Login.WithProgress {chapter = 2, items = {[1] = 500, [2] = 100, [6] = 1}}
    Drive.WaitFor("NewHeroUnlockDialog")
    Drive.Tap("ButtonClose")
    Drive.WaitFor("ModuleUnlockedLayer")
    Drive.Wait(0.6)
    Drive.Shot("unlock")
    closeRewards()
    Drive.Shot("home")

    Drive.Tap("PreviousChapter")
    Drive.Tap {name = "SkeletonGraphic", under = "ChapterBox", index = 1}
    Drive.WaitFor("RewardDialog")
    closeRewards()
    Drive.Equal(Drive.Server.Player().User.chapterBoxes["11"], 1, "the claim")

    local Free, Advert, Gems, Ticket = 1, 2, 3, 4
    for count, kind in ipairs {Free, Free, Ticket, Advert, Advert, Gems, Gems, Gems} do
        Drive.Tap("WipeButton")
        if kind == Advert then Drive.Tap("FinishAdvert") end
        Drive.WaitFor("MainLevelWipeResultDialog")
        Drive.Equal(sweptBy(), kind, "sweep " .. count)
        closeRewards()
    end
    Drive.Tap("WipeButton")
    Drive.Wait(1)
    Drive.Equal(select(2, sweptBy()), 8, "sweeps once the day's are used")
    Drive.Shot("swept")

    Drive.Tap("Settings")
    Drive.Tap("MusicBtn")
    Drive.Tap("ExpandBtn")
    Drive.Tap("简体中文")
    Drive.WaitFor("设置")
    Drive.Shot("settings-chinese")
    Drive.Tap("CloseButton")
    Drive.WaitGone("SettingLayer")
    Drive.Shot("home-chinese")
end)

Drive.Launch(function()
    Login.Start()
    Drive.WaitFor("开始")
    Drive.Equal(Native.AudioManager.Instance().IsMusicOn, false, "music after a restart")
    Drive.Tap("StartGame")
    Drive.WaitGone("HomeLayer")
    Drive.WaitFor("GamePlayLayer")
    Drive.Equal(Native.DB.User:Chapter(), 2, "the chapter")
end)
