-- Works the messages, rewards, energy popup and special widgets that all screens share.
local Login = require "support/login"
local Gifts = require "support/gifts"
local Languages = require "support/languages"

local Gems, Energy = 1, 2

-- Taps beside the rewards, where the dialog says to.
local function dismissRewards()
    Drive.WaitFor("RewardDialog/ButtonClose/Hint")
    Drive.Tap(Drive.PointOf("RewardDialog/ButtonClose/Hint"))
    Drive.WaitGone("RewardDialog")
end

-- The dialogs of a new hero and of a player level, each shot and closed; `suffix` ends the shots' names.
local function showNewHeroAndLevelUp(suffix)
    Native.NewHeroUnlockDialog.Create(1, function() end)
    Drive.Wait(0.3)
    Drive.Shot("new-hero" .. suffix)
    Drive.Tap("NewHeroUnlockDialog/ButtonClose")
    Native.PlayerManager.Instance():ShowLevelUpDialog(2, 1, function() end)
    Drive.Wait(0.5)
    Drive.Shot("level-up" .. suffix)
    Drive.Tap("UserLevelUpRewardDialog/ButtonClose")
end

Drive.Launch(function()
    Login.WithProgress {items = {[Gems] = 60, [Energy] = 4}}
    require("support/battle").DismissPopups()

    local answer
    Native.MessageLayer.ShowMessage("DeleteAccount_Warning", "DeleteAccount_Title", true, function(yes) answer = yes end)
    Drive.Wait(0.6)
    Drive.Shot("message")
    Drive.Tap("Cancel")
    Drive.Equal(answer, false, "the answer")
    Native.MessageTip.Create("Sever_Error_7")
    Drive.Wait(0.6)
    Drive.Shot("tip")

    Native.RewardDialog.Create():ShowRewardStr("item:0:12345|item:1:5|item:101:2|item:31:1|item:10:3|item:21:4|item:23:1")
    Drive.WaitFor("RewardDialog/ButtonClose")
    Drive.Wait(0.3)
    Drive.Shot("rewards")
    Drive.Tap {name = "CommonItem", under = "RewardDialog", index = 2}
    Drive.WaitFor {text = "You have: 60"}
    Drive.Wait(0.3)
    Drive.Shot("item-tip")
    Drive.Tap("CommonItemTipsPopup/RootTrans/CloseButton")
    dismissRewards()

    -- Every other kind of reward, each with its tip.
    Native.RewardDialog.Create():ShowRewardStr(
        "box:201:2|frame:1:1|skin:10102:1|equip:1002:1|bonus:1:2|avatar:1:1|bubble:1:1|item:5:30")
    Drive.WaitFor("RewardDialog/ButtonClose")
    Drive.Wait(0.3)
    Drive.Shot("rewards-kinds")
    Drive.Equal(#Drive.FindAll {name = "CommonItem", under = "RewardDialog"}, 8, "the rewards shown")
    for _, tip in ipairs {{2, "Oak frame"}, {3, "Frost Wren"}, {4, "Iron helm"}, {6, "Wren portrait"}} do
        Drive.Tap {name = "CommonItem", under = "RewardDialog", index = tip[1]}
        Drive.WaitFor {text = tip[2]}
        if tip[1] == 4 then
            Drive.WaitFor "Epic Helm for the lord."
            Drive.Wait(0.3)
            Drive.Shot("equip-tip")
        end
        local popup = tip[1] == 4 and "LordEquipInfoBox" or "CommonItemTipsPopup"
        Drive.Tap(popup .. "/RootTrans/CloseButton")
        Drive.WaitGone(popup)
    end
    dismissRewards()

    showNewHeroAndLevelUp("")

    Native.ConfirmLayer.ShowConfirmLayer(0, 500, Gems, 20, function(text) answer = text end)
    Drive.Wait(0.3)
    Drive.Shot("confirm")
    Drive.Tap("ItemContent/Buy")
    Drive.Equal(answer, "ok")

    -- While the gem gift cools down, a shortage is simply reported.
    Gifts.CoolDownForGood(1)
    Native.EnergyPurchaseLayer.Create()
    Drive.Wait(0.5)
    Drive.Shot("energy")
    Drive.Tap("Gems/ButtonBuy")
    dismissRewards()
    Drive.Equal(Drive.Server.Count(Energy), 19, "energy after paying gems")

    -- While the gem gift cools down, a shortage is simply reported.
    Gifts.CoolDownForGood(1)
    Native.EnergyPurchaseLayer.Create()
    Drive.WaitFor {text = "2 left today", under = "Gems"}
    Drive.Tap("Gems/ButtonBuy")
    Drive.WaitFor("MessageLackLayer")
    Drive.Wait(0.3)
    Drive.Shot("lack")
    Drive.Tap("MessageLackLayer/RootTrans/CloseButton")
    Drive.Tap("Advert/ButtonBuy")
    Drive.Tap("FinishAdvert")
    Drive.WaitUntil(function() return Drive.Server.Count(Energy) == 29 end, 30, "the advert's energy")
    dismissRewards()

    Native.TransitionLayer.Enter()
    Drive.Wait(0.38)
    Drive.Shot("transition")
end)

Drive.Launch(function()
    Drive.Show("ui/gallery/Effects")
    Drive.WaitFor("List"):GetComponent(Native.UIComplexListView):AddMultipleNewItems(10000)
    Drive.Tap("Code")
    Drive.Type("12a34")
    Drive.Equal(Drive.Text("Cell_2"), "3", "only digits are taken")
    for _ = 1, 5 do Drive.DragBy("List", 0, 250, 0.1) end
    Drive.Wait(2)
    assert(not Drive.Find {text = "Row 1"}, "the list has scrolled")
    assert(Drive.WaitFor("List/Viewport/Content"):GetTransform():ChildCount() <= 13, "it keeps one viewport of rows")
    Drive.Shot("effects")
end)

-- A template that scripts draw shows alone too, and the skill's dialog says what the skill does.
Drive.Launch(function()
    local dialog = Drive.Show("ui/gameplay/HeroSkillDetailDialog")
    dialog:GetComponent(Native.LuaBehaviour):CallFunctionInt("SetData", 601)
    Drive.Equal(Drive.Text("Description"), "Repair the wall\nRestores hit points of the wall.", "the skill's detail")
    Drive.Shot("skill-detail")
end)

-- The same screens in Chinese.
Drive.Launch(function()
    Login.Start()
    require("support/battle").DismissPopups()
    Drive.Tap("Settings")
    Drive.Tap("ExpandBtn")
    Drive.Tap(Languages.Item("ChineseSimplified"))
    Drive.Tap("CloseButton")
    Drive.WaitGone("SettingLayer")

    Native.MessageLayer.ShowMessage("DeleteAccount_Warning", "DeleteAccount_Title", true, function() end)
    Drive.Wait(0.6)
    Drive.Shot("message-chinese")
    Drive.Tap("Cancel")
    Native.MessageTip.Create("Sever_Error_7")
    Drive.Wait(0.6)
    Drive.Shot("tip-chinese")

    Native.RewardDialog.Create():ShowRewardStr("item:0:12345|item:101:2|box:201:2|frame:1:1|skin:10102:1|equip:1002:1")
    Drive.WaitFor("RewardDialog/ButtonClose")
    Drive.Wait(0.3)
    Drive.Shot("rewards-chinese")
    Drive.Tap {name = "CommonItem", under = "RewardDialog", index = 6}
    Drive.WaitFor "领主的史诗头盔。"
    Drive.Wait(0.3)
    Drive.Shot("equip-tip-chinese")
    Drive.Tap("LordEquipInfoBox/RootTrans/CloseButton")
    dismissRewards()

    showNewHeroAndLevelUp("-chinese")

    Native.ConfirmLayer.ShowConfirmLayer(0, 500, Gems, 20, function() end)
    Drive.Wait(0.3)
    Drive.Shot("confirm-chinese")
    Drive.Tap("ItemContent/Buy")

    Native.EnergyPurchaseLayer.Create()
    Drive.Wait(0.5)
    Drive.Shot("energy-chinese")
    Drive.Tap("EnergyPurchaseLayer/RootTrans/CloseButton")
    Native.MessageLackLayer.Create(Gems)
    Drive.Wait(0.5)
    Drive.Shot("lack-chinese")
    Drive.Tap("MessageLackLayer/RootTrans/CloseButton")
end)
