-- Every offer of the store, by taps: boxes, daily specials, gems, gold, vouchers and the first purchase.
local Login = require "support/login"
local Gifts = require "support/gifts"

local Gold, Gems, Key, Voucher = 0, 1, 8, 20
local count = Drive.Server.Count

local closeRewards = require("support/rewards").Close

local function scrollTo(section)
    local events = Native.Oxbow.EventSystem
    events.EventSender.DispatchEvent({Dispatcher = events.EventDispatcher.Global()}, Native.StoreSwitchTargetEvent,
        {0, section})
    Drive.Wait(0.5)
end

local function inSection(section, name, index)
    return {name = name, under = section, index = index}
end

local function expectSameBag()
    for id, onServer in pairs(Drive.Server.Player().Bag.contents) do
        Drive.Equal(Native.BagManager.Instance():GetItemCount(tonumber(id)), onServer, "item " .. id)
    end
end

local function showDailySpecials()
    scrollTo("StorePurchaseGem")
    Drive.DragBy("StorePurchaseGem/Heading", 0, -760, 3)
    Drive.Wait(1)
end

Drive.Launch(function()
    Login.WithProgress {chapter = 3, items = {[Gold] = 5000, [Gems] = 700, [Key] = 1, [Voucher] = 6}}
    closeRewards()
    Drive.Tap("FirstCharge/RootNode")
    Drive.Wait(0.5)
    Drive.Shot("first-charge")
    Drive.Tap("ReceiveButton")
    Drive.WaitFor("Boxes/DrawCell2")
    Drive.Wait(0.5)
    Drive.Shot("boxes")

    Drive.Tap("Boxes/DrawCell1/GemNode")
    Drive.Tap("ButtonOpen")
    closeRewards()
    Drive.Equal(count(Key), 0, "keys after a draw")
    Drive.Equal(count(Gems), 700, "gems after a draw with a key")

    -- While the gem gift cools down, a shortage is simply reported.
    Gifts.CoolDownForGood(1)
    Drive.Tap("Boxes/DrawCell2")
    Drive.Tap {name = "Heroes", under = "ContentOtherReward", index = 1}
    Drive.WaitFor {contains = "50.00%"}
    Drive.Shot("random-card")
    Drive.Tap("RandomCardDetail/Content/BG/ButtonClose")
    Drive.Shot("box-detail")
    Drive.Tap("ButtonDraw")
    closeRewards()
    Drive.WaitFor("DrawCardDialog")
    local quality = 0
    while true do
        Drive.Tap {270, 1100}
        Drive.Wait(1.05)
        if not Drive.Find("DrawCardDialog") then break end
        local cell = Drive.WaitFor("ContentNode/DrawCardItem"):GetComponent(Native.DrawCardItem)
        assert(cell._itemConfig.Quality >= quality, "the cards come by rising quality")
        quality = cell._itemConfig.Quality
        local reward = cell._reward
        Drive.Equal(Drive.Text {name = "Progress/Label", under = "DrawCardDialog"}:match("^%d+"), tostring(reward.oldCount), "progress before")
        Drive.Wait(1.1)
        Drive.Equal(Drive.Text {name = "Progress/Label", under = "DrawCardDialog"}:match("^%d+"), tostring(reward.count), "progress after")
        Drive.Shot("reveal")
    end
    Drive.Equal(quality, 4, "the last card's quality")
    Drive.Shot("summary")
    Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
    Drive.WaitFor("DrawCardLvUpDialog")
    Drive.Shot("level-up")
    closeRewards()
    Drive.Equal(Native.StoreManager.DrawCardData().boxes[1].id, 202, "the refetched box")
    Drive.Tap("BtnDetail")
    Drive.Tap("BtnNext")
    Drive.Shot("levels")
    Drive.Tap("CloseButton")

    Drive.Tap("Limited/DrawCell1/GemNode")
    Drive.Tap("ButtonOpen")
    closeRewards()
    Drive.Equal(#Drive.Server.Requests("drawFlashCard"), 1, "limited draws")
    -- While the gem gift cools down, a shortage is simply reported.
    Gifts.CoolDownForGood(1)
    Drive.Tap("Boxes/DrawCell2")
    Drive.Tap("ButtonDraw")
    Drive.Tap("ButtonConfirm")
    Drive.Wait(1)
    Drive.Shot("gems")
    assert(Drive.CanReach(Drive.Find("StorePurchaseGem/Heading")), "the lack of gems leads to the gems")

    Drive.Tap(inSection("StorePurchaseGem", "Buy", 2))
    Drive.Wait(0.5)
    Drive.Shot("voucher")
    Drive.Tap("VoucherButton")
    closeRewards()
    Drive.Equal(count(Gems), 50 + 120, "gems after a doubled pack")
    Drive.Tap(inSection("StorePurchaseGem", "Buy", 2))
    Drive.Tap("CancelPurchase")
    Drive.WaitFor("The purchase failed")
    Drive.Server.Fault {only = "grantPurchase", cut = true, times = 1}
    Drive.Tap(inSection("StorePurchaseGem", "Buy", 2))
    Drive.Tap("ConfirmPurchase")
    closeRewards()
    Drive.Equal(count(Gems), 170 + 60, "gems after a purchase whose first reply was lost")
    Drive.Equal(Native.DB.User:PayCount(), 1, "payments")

    for _, section in ipairs {"StorePurchaseGem", "StoreExchangeMoney"} do
        scrollTo(section)
        for claim = 1, 3 do
            Drive.Tap(inSection(section, "Buy", 1))
            if claim > 1 then Drive.Tap("FinishAdvert") end
            closeRewards()
        end
        assert(not Drive.Find(inSection(section, "AdObject")), "no claim is left")
    end
    Drive.Tap(inSection("StoreExchangeMoney", "Buy", 1))
    Drive.Tap("ItemContent/Buy")
    closeRewards()
    Drive.Equal(count(Gems), 230 + 30 - 30, "gems after the claims and a gold pack")

    showDailySpecials()
    Drive.Shot("daily")
    Drive.Tap("FreeState")
    closeRewards()
    Drive.Tap(inSection("Offers", "BuyState", 1))
    Drive.Wait(0.3)
    Drive.Shot("confirm-card")
    Drive.Tap("HeroContent/Buy")
    closeRewards()
    Drive.Equal(#Drive.FindAll("SoldOutState"), 2, "offers sold out")
    Drive.Tap("AdRedrawButton")
    Drive.Tap("FinishAdvert")
    Drive.WaitGone("SoldOutState")
    expectSameBag()
end)

Drive.Launch(function()
    Login.Start()
    Drive.Tap("FirstCharge/RootNode")
    Drive.Tap("ReceiveButton")
    closeRewards()
    assert(not Drive.Find("FirstCharge"), "the entrance goes with the claim")

    Drive.Tap("StoreTab")
    Drive.Wait(0.5)
    showDailySpecials()
    Drive.WaitFor("AdRedrawButton/CooldownObject", 0.1)
    Drive.WaitGone("AdRedrawButton/CooldownObject", 31)
    Drive.Tap("AdRedrawButton")
    Drive.Tap("FinishAdvert")
    for _, price in ipairs {20, 50, 50} do
        local before = count(Gems)
        Drive.Tap("GemRedrawButton")
        Drive.Wait(0.3)
        Drive.Equal(before - count(Gems), price, "a redraw's price")
    end
    Drive.Tap(inSection("Offers", "AdState", 1))
    Drive.Tap("FinishAdvert")
    closeRewards()
    expectSameBag()
end)
