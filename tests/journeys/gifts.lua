-- Gift packs: those that chapter 4 brings, the novice and chapter packs, a gem shortage across a restart, and a revive.
local Battle = require "support/battle"
local Login = require "support/login"
local Gems, Pouch, Hoard, Veteran = 1, 101, 102, 121

local function isOffered(giftId) return Native.DB.User.GiftShowTime:ContainsKey(giftId) end

local function closeRewards()
    Drive.WaitFor("ButtonClose/Hint")
    repeat
        Drive.Wait(0.3)
        Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
        Drive.Wait(0.5)
    until not Drive.Find("ButtonClose/Hint")
end

local function buy(under)
    Drive.Tap {name = "ButtonBuy", under = under}
    Drive.Tap("ConfirmPurchase")
    closeRewards()
end

local function shot(name)
    Drive.Wait(0.5)
    Drive.Shot(name)
end

Drive.Launch(function()
    Login.WithProgress {chapter = 4, items = {[Gems] = 0}}
    closeRewards()
    Drive.WaitFor("GiftEntry")
    shot("entry")
    assert(isOffered(Veteran), "chapter 4 brings its gift")
    Drive.Tap("GiftEntry/Footer/CloseButton")
    shot("home")

    assert(Native.GiftManager.Instance():CheckGetItemTriggerGift(Gems), "a gem shortage offers its gift")
    assert(not Native.GiftManager.Instance():CheckGetItemTriggerGift(Gems), "and only once")
    Drive.Tap("GiftEntry/Footer/CloseButton")

    Drive.Tap("NovicePack/Root")
    shot("novice")
    buy("NovicePackLayer")
    Drive.WaitGone("NovicePack/Root")
    Drive.Equal(Native.DB.User:NovicePackActiveTime(), -1, "the novice offer's start")

    Drive.Tap("StoreTab")
    Drive.Tap("GiftsTab")
    shot("store")
    Drive.Tap("ObjButtonLeft")
    Drive.WaitFor {text = "Chapter 2 Pack"}
    buy("ChapterGift")
    Drive.Equal(Native.DB.User.PurchaseChapter:GetOrDefault(2), 1, "purchases of the second chapter's pack")
    buy("ChapterGift")
    Drive.WaitFor {text = "Chapter 3 Pack"}
    Drive.Tap("ObjButtonLeft")
    Drive.WaitFor {text = "Chapter 1 Pack"}
end)

Drive.Launch(function()
    Login.Start()
    assert(isOffered(Pouch), "the offer survives a restart")
    Drive.Tap {name = "Root", under = "RightNode/GiftEntrance", index = 1}
    shot("popup")
    buy("GiftCommonLayer")
    assert(not isOffered(Pouch) and isOffered(Hoard), "the bought gift makes way for its follow-up")
    Drive.Tap("GiftCommonLayer/RootTrans/CloseButton")

    Drive.MoveClock(2 * 3600 + 5)
    Drive.WaitUntil(function() return not isOffered(Hoard) end, 5, "the end of the offer")
    assert(not Native.GiftManager.Instance():CheckGetItemTriggerGift(Gems), "the group still cools down")

    local starTrigger = Native.DB.User.StarGiftSlot:GetOrDefault(1)
    Drive.MoveClock(24 * 3600)
    Drive.WaitUntil(function() return Native.DB.User.StarGiftSlot:GetOrDefault(1) ~= starTrigger end, 5, "a new star gift")

    Native.GameManager.Instance():StartLevel(2, 1, nil)
    Battle.WaitForMove()
    Native.BagManager.Instance():SetItemCount(Gems, 0, false)
    Native.GameResurrectionLayer.Create()
    Drive.Tap("BtnBuy")
    shot("revive")
    Drive.Tap("GiftReviveLayer/RootTrans/CloseButton")
    Drive.WaitFor("GiftBanner")
    shot("banner")
    buy("GiftBanner")
    Drive.Tap("BtnBuy")
    Drive.WaitGone("GameResurrectionLayer")
end)
