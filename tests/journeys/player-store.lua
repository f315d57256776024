-- The player's data over a restart of the game: what the device keeps, what the server's copy replaces, and the
-- values that are never stored.
local Login = require "support/login"

-- The models exist once the game has loaded.
local function User() return Native.DB.User end

local function openSettings()
    Drive.Tap("Settings")
    Drive.WaitFor("SettingLayer/RootTrans/Body/TextVersion")
    Drive.Wait(0.4)
end

local function switchedOn(button)
    return Drive.Find("SettingLayer/RootTrans/Body/" .. button):GetComponent(Native.Oxbow.UI.Button):Interactable()
end

Drive.Launch(function()
    Login.WithProgress {chapter = 3}
    require("support/battle").DismissPopups()
    openSettings()
    Drive.Tap("MusicBtn")
    Drive.Tap("VibrateBtn")
    Drive.Wait(0.3)
    Drive.Shot("settings-changed")
    Drive.Tap("CloseButton")
    Drive.WaitGone("SettingLayer")
    Drive.Equal(User():SettingMusic(), false, "music, kept as the settings close")
    Drive.Equal(User():SettingVibrate(), false, "vibration")

    -- The last changes come moments before the game ends, so only the flush at quit can keep them.
    User():SetBattleSpeedGear(1)
    User():SetChapter(3)
    User():SetInternalChapter(4)
    Drive.Kept.maxChapter = User():MaxChapter()
end)

Drive.Launch(function()
    Login.ToStartButton()
    Drive.Equal(User():SettingMusic(), false, "music, read from the device")
    Drive.Equal(User():BattleSpeedGear(), 1, "the speed gear, read from the device")
    Drive.Equal(User():Chapter(), 0, "the chapter being set up is never stored")
    Drive.Equal(User():InternalChapter(), 0, "nor is the internal chapter")
    Drive.Equal(User():IsAuditing(), false, "nor the auditing flag")

    Drive.Tap("StartButton")
    Drive.WaitGone("StartLoading")
    require("support/battle").DismissPopups()
    Drive.Equal(User():MaxChapter(), Drive.Kept.maxChapter, "the chapters, from the server")
    Drive.Equal(User():SettingMusic(), false, "music after the server's copy")
    Drive.Equal(User():SettingVibrate(), false, "vibration after the server's copy")
    Drive.Equal(User():BattleSpeedGear(), 1, "the speed gear after the server's copy")
    openSettings()
    Drive.Shot("settings-after-restart")
    assert(not switchedOn("MusicBtn") and switchedOn("SoundBtn") and not switchedOn("VibrateBtn"), "the switches shown")
end)
