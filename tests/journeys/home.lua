-- From a won chapter to home: a box, every kind of sweep, the language, and the next chapter.
local Battle = require "support/battle"
local Heroes = require "support/heroes"
local Login = require "support/login"
local Popups = require "support/popups"
local Languages = require "support/languages"

local function sweptBy()
    local requests = Drive.Server.Requests("wipeChapter")
    return requests[#requests].body.wipeType, #requests
end

local function closeRewards() require("support/rewards").Close(true) end

Drive.Launch(function()
    Login.WithProgress {chapter = 2, items = {[1] = 500, [2] = 100, [6] = 1}}
    Drive.WaitFor("NewHeroUnlockDialog")
    Drive.Tap("ButtonClose")
    Drive.WaitFor("ModuleUnlockedLayer")
    Drive.Wait(0.6)
    Drive.Shot("unlock")
    closeRewards()
    Drive.Shot("home")
    -- A box of a day not yet reached shows what it holds.
    Popups.Look({name = "SkeletonGraphic", under = "ChapterBox", index = 1}, "ChapterBoxDetail", "box-contents")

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

    -- A level-up and a change to the line-up, which must stay full to start.
    Drive.Tap("HeroTab")
    Drive.Tap(Heroes.WaitCell(101))
    Drive.Tap {name = "ButtonInfo", under = Heroes.WaitCell(101)}
    Drive.Tap("AnimatedButtonUpGrade")
    Drive.WaitFor("HeroLevelUpLayer")
    Drive.Wait(3.2)
    closeRewards()
    Drive.Equal(Drive.Server.Player().Hero.contents["101"], 2, "the level")
    Drive.Tap("HeroDetailLayer/RootTrans/CloseButton")
    Drive.WaitGone("HeroDetailLayer")
    Drive.Tap(Heroes.WaitCell(102))
    Drive.Tap {name = "AnimatedButtonRemove", under = Heroes.WaitCell(102)}
    Drive.Tap("HomeTab")
    Drive.Tap("StartGame")
    Drive.WaitFor "Your line-up needs four heroes"
    Drive.Tap("HeroTab")
    Drive.Tap(Heroes.WaitCell(102))
    Drive.Tap {name = "AnimatedButtonUse", under = Heroes.WaitCell(102)}
    Drive.WaitUntil(function() return Native.DB.Hero:IsAppearHeroFull() end, 5, "the line-up")
    Drive.Tap("HomeTab")

    -- Short of energy, the start offers more.
    local energy = Native.BagManager.Instance():GetItemCount(2)
    Native.BagManager.Instance():SetItemCount(2, 3, false)
    Drive.Tap("StartGame")
    Drive.WaitFor("EnergyPurchaseLayer")
    Drive.Tap("EnergyPurchaseLayer/RootTrans/CloseButton")
    Drive.WaitGone("EnergyPurchaseLayer")
    Native.BagManager.Instance():SetItemCount(2, energy, false)

    Drive.Tap("Settings")
    Drive.Tap("MusicBtn")
    Drive.Tap("SoundBtn")
    Drive.Tap("VibrateBtn")
    Drive.Tap("ExpandBtn")
    Drive.Tap(Languages.Item("ChineseSimplified"))
    Drive.WaitFor("设置")
    Drive.Shot("settings-chinese")
    Drive.Tap("CloseButton")
    Drive.WaitGone("SettingLayer")
    -- A countdown changes language with its next second.
    Drive.WaitFor({contains = "天", under = "SevenDays"}, 2)
    Drive.WaitFor({contains = "天", under = "NovicePack"}, 2)
    Drive.Shot("home-chinese")
end)

Drive.Launch(function()
    Login.Start()
    Drive.WaitFor("开始")
    Drive.Equal(Native.AudioManager.Instance().IsMusicOn, false, "music after a restart")
    Drive.Equal(Native.AudioManager.Instance().IsSoundOn, false, "sound after a restart")
    Drive.Equal(Native.DB.User:SettingVibrate(), false, "vibration after a restart")

    -- The advert's bonus goes with the next battle alone.
    Drive.Tap("BtnAd")
    Drive.Tap("FinishAdvert")
    Drive.WaitUntil(function() return Native.DB.User:ChapterEnhance() end, 10, "the advert's bonus")
    local DamageIncrease = 2
    Native.GainManager.Instance():AddGain("journey", DamageIncrease, 0.25)
    Drive.Tap("StartGame")
    Drive.WaitGone("HomeLayer")
    Drive.WaitFor("GamePlayLayer")
    Drive.Equal(Native.DB.User:Chapter(), 2, "the chapter")

    -- What the progression adds reaches the battle: a gain, and the lord with his level's attributes.
    local game = Native.GameManager.Instance():SelfGame()
    Drive.Equal(game:Gain()[DamageIncrease], 0.25, "the gain in the battle")
    local lord = game:ChapterDataSource():Lord()
    local expected = Native.LordUtility.GetLordData(Native.DB.Lords:CurLord(), 1, false)[1]
    Drive.Equal(lord.ID, Native.DB.Lords:CurLord(), "the lord")
    for key, value in pairs(expected.Attributes) do
        Drive.Equal(lord.Attributes[key], value, "the lord's attribute " .. key)
    end
    assert(next(lord.Attributes), "the lord has no attributes")
    Drive.Equal(Native.GameManager.Instance():SelfGame():PlayWithAd(), true, "the bonus in this battle")
    Drive.Equal(Native.DB.User:ChapterEnhance(), false, "the bonus kept for another")

    -- Back home, touches would be blocked for a second, but the home check's requests are answered sooner, and the
    -- first answer ends the block for every caller.
    Battle.WaitForMove()
    Drive.Tap("PauseBtn")
    Drive.Tap("HomeBtn")
    Drive.WaitFor("GameFailureLayer")
    Drive.WaitGone("WaitAnim")
    Drive.Tap("CloseBtn")
    Drive.WaitFor("HomeLayer")
    local arrived = Native.Engine.Time.UnscaledSeconds()
    local settings = Drive.WaitFor("Settings")
    Drive.WaitUntil(function() return Drive.CanReach(settings) end, 5, "a tap to arrive at home")
    local blocked = Native.Engine.Time.UnscaledSeconds() - arrived
    assert(blocked < 0.5, "touches were blocked for " .. blocked .. " s")
    Drive.Tap("Settings")
    Drive.WaitFor("SettingLayer")
end)
