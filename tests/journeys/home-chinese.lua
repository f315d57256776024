-- The home and hero screens in Chinese, each opened by taps and shot.
local Battle = require "support/battle"
local Heroes = require "support/heroes"
local Login = require "support/login"
local Tutorials = require "support/tutorials"
local Languages = require "support/languages"

local function closeRewards() require("support/rewards").Close(true) end

local function shoot(name, query)
    if query then Drive.WaitFor(query) end
    Drive.Wait(0.5)
    Drive.Shot(name)
end

Drive.Launch(function()
    Login.WithProgress {chapter = 4, items = {[0] = 5000, [1] = 500, [2] = 100, [6] = 1, [101] = 20, [105] = 30},
                        heroes = {[101] = 3, [102] = 2, [103] = 2, [104] = 2}}
    Battle.DismissPopups()
    Drive.Tap("Settings")
    Drive.Tap("ExpandBtn")
    Drive.Tap(Languages.Item("ChineseSimplified"))
    Drive.Tap("CloseButton")
    Drive.WaitGone("SettingLayer")
    shoot("home")
    -- The gift entrances were filled before the switch, and follow it.
    assert(Drive.Find {text = "老兵礼包"} and Drive.Find {text = "钥匙之星"}, "a gift entrance left unnamed in Chinese")
    assert(not Drive.Find {text = "Veteran"} and not Drive.Find {text = "Key Star"}, "a gift entrance still in English")

    Drive.Tap("PreviousChapter")
    shoot("passed-chapter")
    Drive.Tap {name = "SkeletonGraphic", under = "ChapterBox", index = 1}
    shoot("box", "RewardDialog")
    closeRewards()
    Drive.Tap("WipeButton")
    shoot("sweep", "MainLevelWipeResultDialog")
    closeRewards()

    Drive.Tap("BtnDailyChallenge")
    shoot("challenge", "DailyChallenge")
    Drive.Tap("DailyChallenge/Back")
    Drive.Tap("BtnActivityLevel")
    shoot("trials")
    Drive.Tap("Enter")
    shoot("trial")
    Drive.Tap("ActivityLevelEntry/RootTrans/CloseButton")
    Drive.WaitGone("ActivityLevelEntry")
    Drive.Tap("HomeTab")

    Drive.Tap("HeroTab")
    Tutorials.FollowGuardians(shoot)
    shoot("collection")
    Drive.Tap(Heroes.WaitCell(101))
    shoot("hero-menu")
    Drive.Tap {name = "ButtonInfo", under = Heroes.WaitCell(101)}
    shoot("detail", "HeroDetailLayer")
    Drive.Tap("BtnSkin")
    shoot("skins", "HeroSkinDetailDialog")
    Drive.Tap("HeroSkinDetailDialog/RootTrans/CloseButton")
    Drive.WaitGone("HeroSkinDetailDialog")
    Drive.Tap("AnimatedButtonUpGrade")
    Drive.WaitFor("HeroLevelUpLayer")
    Drive.Wait(1)
    shoot("level-up")
    Drive.Wait(3)
    Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
    Drive.WaitGone("HeroLevelUpLayer")
    Drive.Tap("HeroDetailLayer/RootTrans/CloseButton")
    Drive.WaitGone("HeroDetailLayer")

    Drive.Tap(Heroes.WaitCell(105))
    Drive.Tap("BtnHeroCompose")
    shoot("summoned", "ButtonClose/Hint")
    Drive.Wait(1)
    Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
    Drive.WaitGone("ButtonClose")
    Drive.Tap("HeroDetailLayer/RootTrans/CloseButton")

    Drive.Tap("FilterButton")
    shoot("filter", "HeroFilterDialog")
    Drive.Tap("Confirm")
    Drive.WaitGone("HeroFilterDialog")
    if Drive.Find("TabFormationButton") then
        Drive.Tap("TabFormationButton")
        shoot("guardians")
    end
end)
