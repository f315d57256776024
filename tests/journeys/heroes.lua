-- The hero tab: a level-up, a summons, changes to the line-up, and the filter.
local Login = require "support/login"
local Heroes = require "support/heroes"
local Languages = require "support/languages"

local function lineUp() return table.concat(Native.DB.Hero.Appear:AsArray(), " ") end

local function choose(id, button)
    Drive.Tap(Heroes.WaitCell(id))
    Drive.Tap {name = button, under = Heroes.WaitCell(id)}
end

local function closeCelebration(name)
    Drive.WaitFor("ButtonClose/Hint")
    Drive.Wait(1)
    Drive.Shot(name)
    Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
    Drive.WaitGone("ButtonClose")
end

Drive.Launch(function()
    Login.WithProgress {chapter = 3, items = {[0] = 12445, [1] = 400, [101] = 7, [105] = 30, [106] = 2}}
    Drive.WaitFor("NewHeroUnlockDialog")
    repeat
        Drive.Wait(1)
        Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
        Drive.Wait(2)
    until not Drive.Find("ButtonClose")
    Drive.Shot("home")
    Drive.Tap("HeroTab")
    Drive.Tap(Heroes.WaitCell(101))
    Drive.Shot("collection")

    local power = tonumber(Drive.Text("Top/Might"))
    Drive.Tap("ButtonInfo")
    Drive.Wait(0.5)
    Drive.Shot("detail")
    Drive.Tap("AnimatedButtonUpGrade")
    Drive.WaitFor("HeroLevelUpLayer")
    local cards = {name = "TextGradeProgress", under = "HeroLevelUpLayer"}
    Drive.Equal(Drive.Text(cards), "7/4", "the cards before")
    Drive.Wait(0.8)
    Drive.Shot("spending")
    Drive.Tap {270, 60}
    Drive.Wait(1.2)
    Drive.Equal(Drive.Text(cards), "3/4", "the cards spent, on a screen that cannot be closed yet")
    assert(Drive.Find("HeroLevelUpLayer") and not Drive.Find("ButtonClose/Hint"), "closable before its last step")
    closeCelebration("level-up")
    Drive.Equal(Drive.Server.Player().Hero.contents["101"], 2, "the level")
    Drive.Equal(Drive.Text("Top/Gold"), "12.3K")
    assert(tonumber(Drive.Text("Top/Might")) > power, "the power has not risen")
    Drive.Tap("AnimatedButtonUpGrade")
    Drive.WaitFor("Not enough hero cards")

    -- A skin for gems, then worn.
    Drive.Tap("BtnSkin")
    Drive.WaitFor("HeroSkinDetailDialog")
    Drive.Wait(0.4)
    Drive.Shot("skins")
    Native.BagManager.Instance():SetItemCount(1, 10, false)
    Drive.Tap("Skin10102/Buy")
    Drive.WaitFor("MessageLackLayer")
    Drive.Tap("MessageLackLayer/RootTrans/CloseButton")
    Drive.WaitGone("MessageLackLayer")
    Native.BagManager.Instance():SetItemCount(1, 400, false)
    Drive.Tap("BtnSkin")
    Drive.Tap("Skin10102/Buy")
    Drive.WaitFor("Skin10102/Wear")
    Drive.Equal(Drive.Server.Count(1), 100, "the gems after buying the skin")
    Drive.Tap("Skin10102/Wear")
    Drive.WaitFor("Skin10102/Worn")
    Drive.Wait(0.3)
    Drive.Shot("skin-worn")
    Drive.Equal(Drive.Server.Player().Skin.used["101"], 10102, "the skin worn")
    Drive.Tap("HeroSkinDetailDialog/RootTrans/CloseButton")
    Drive.WaitGone("HeroSkinDetailDialog")
    Drive.Equal(Drive.Find("HeroDetailLayer/RootTrans/Body/Card/ImageIcon"):GetComponent(Native.Engine.Image):GetSprite():Name(),
                "wren_frost_1", "the card in its new skin")
    Drive.Tap("CloseButton")

    Drive.Tap(Heroes.WaitCell(105))
    Drive.Tap("BtnHeroCompose")
    closeCelebration("summoned")
    Drive.Shot("detail-summoned")
    Drive.Tap("CloseButton")
    Drive.Tap(Heroes.WaitCell(108))
    Drive.Wait(0.5)
    Drive.Shot("detail-locked")
    Drive.Tap("CloseButton")

    choose(105, "AnimatedButtonUse")
    Drive.Wait(0.3)
    Drive.Shot("swap")
    Drive.Equal(Heroes.Cell(106), nil, "the other cells during a swap")
    Drive.Tap(Drive.PointOf(Heroes.WaitCell(103)))
    Drive.Equal(lineUp(), "101 102 105 104")
    choose(102, "AnimatedButtonRemove")
    Drive.Equal(lineUp(), "101 0 105 104")
    choose(103, "AnimatedButtonUse")
    Drive.Equal(lineUp(), "101 103 105 104")

    Drive.Tap("FilterButton")
    Drive.Tap("Quality3")
    Drive.Shot("filter")
    Drive.Tap("Confirm")
    Heroes.WaitGone(102)
    Heroes.WaitCell(106)
    Drive.Tap("HomeTab")
    Drive.Tap("HeroTab")
    Heroes.WaitCell(102)
    Drive.Tap(Heroes.WaitCell(102))
    Drive.Shot("changed")
    Drive.Tap {name = "AnimatedButtonUse", under = Heroes.WaitCell(102)}
    Heroes.WaitGone(106)
    Drive.Tap {270, 160}
    Heroes.WaitCell(106)
end)

Drive.Launch(function()
    Drive.Server.Arrange {heroes = {[106] = 3}, items = {[106] = 8}}
    Login.Start()

    -- Level 3 takes five of the eight cards: the count runs down to three, and the screen closes from 3.1 s on.
    Drive.Tap("HeroTab")
    choose(106, "ButtonInfo")
    Drive.Tap("AnimatedButtonUpGrade")
    Drive.WaitFor("HeroLevelUpLayer")
    local opened = Native.Engine.Time.UnscaledSeconds()
    local function after(seconds) Drive.Wait(opened + seconds - Native.Engine.Time.UnscaledSeconds()) end
    local cards = {name = "TextGradeProgress", under = "HeroLevelUpLayer"}
    Drive.Equal(Drive.Text(cards), "8/5", "the cards before")
    after(2)
    Drive.Equal(Drive.Text(cards), "3/5", "the cards left")
    local close = Drive.PointOf {name = "ButtonClose", under = "HeroLevelUpLayer"}
    after(3)
    Drive.Tap(close)
    assert(Drive.Find("HeroLevelUpLayer"), "closed before its last step")
    after(3.1)
    Drive.Tap(close)
    Drive.WaitGone("HeroLevelUpLayer")
    Drive.Equal(Drive.Server.Player().Hero.contents["106"], 4, "the level")
    Drive.Equal(Drive.Server.Count(106), 3, "the cards left on the server")
    Drive.Tap("HeroDetailLayer/RootTrans/CloseButton")
    Drive.WaitGone("HeroDetailLayer")
    Drive.Tap("HomeTab")
    Drive.Tap("Settings")
    Drive.Tap("ExpandBtn")
    Drive.Tap(Languages.Item("ChineseSimplified"))
    Drive.Tap("CloseButton")
    Drive.Equal(lineUp(), "101 103 105 104", "the line-up after a restart")
    Drive.Tap("HeroTab")
    Drive.Wait(0.5)
    Drive.Shot("collection-chinese")
    choose(106, "ButtonInfo")
    Drive.Wait(0.5)
    Drive.Shot("detail-chinese")
    Drive.Tap("CloseButton")

    Native.BagManager.Instance():SetItemCount(0, 0, false)
    choose(105, "ButtonInfo")
    Drive.Tap("AnimatedButtonUpGrade")
    Drive.WaitFor("MessageLackLayer")
    Drive.Tap("MessageLackLayer/RootTrans/CloseButton")
    Drive.WaitGone("MessageLackLayer")
    if Drive.Find("HeroDetailLayer") then Drive.Tap("HeroDetailLayer/RootTrans/CloseButton") end
    Drive.WaitGone("HeroDetailLayer")

    -- The worn skin's own arrows are loaded for the battle.
    Drive.Tap("HomeTab")
    Drive.Tap("StartGame")
    Drive.WaitFor("GamePlayLayer")
    local arrow = Drive.WaitUntil(function() return Native.SkinManager.Instance():GetSkinResrouce("arrow", false) end,
                                  30, "the skin's resources")
    Drive.Equal(arrow:Name(), "arrow_frost", "the skin's arrow")
    Drive.WaitGone("TransitionLayer")
    Drive.Wait(1)
    Drive.Shot("battle-skin")
end)
