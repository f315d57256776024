-- Gift packs: those that chapter 4 brings, a star gift, the novice and chapter packs, the end of adverts, a gem
-- shortage across a restart, a revive, a summoned hero and three defeats in a row.
local Battle = require "support/battle"
local Login = require "support/login"
local Tutorials = require "support/tutorials"
local Gems, Pouch, Hoard, Veteran, Comeback, MorrowPack, Morrow = 1, 101, 102, 121, 131, 141, 108
local StarGifts = {[6] = 151, [7] = 152}

local function isOffered(giftId) return Native.DB.User.GiftShowTime:ContainsKey(giftId) end

local closeRewards = require("support/rewards").Close

local function buy(under)
    Drive.Tap {name = "ButtonBuy", under = under}
    Drive.Tap("ConfirmPurchase")
    closeRewards()
end

local function entranceOf(giftId)
    for _, entrance in ipairs(Drive.FindAll("GiftEntrance")) do
        local config = entrance:GetComponent(Native.GiftEntrance)._giftConfig
        if config and config.Id == giftId then return {name = "Root", under = entrance} end
    end
    error("no entrance shows gift " .. giftId)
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

    -- A star gift, bought at its entrance, is offered again once it is paid for.
    local starGift = StarGifts[Native.DB.User.StarGiftSlot:GetOrDefault(1)]
    assert(starGift and isOffered(starGift), "the star slot holds a gift on offer")
    Drive.Tap(entranceOf(starGift))
    shot("star")
    buy("GiftCommonLayer")
    Drive.Equal(Native.DB.User.GiftPurchaseCount:GetOrDefault(starGift), 1, "purchases of the star gift")
    Drive.WaitUntil(function() return isOffered(starGift) end, 3, "the star gift again")
    Drive.Tap("GiftCommonLayer/RootTrans/CloseButton")

    Drive.Tap("NovicePack/Root")
    shot("novice")
    buy("NovicePackLayer")
    Drive.WaitGone("NovicePack/Root")
    Drive.Equal(Native.DB.User:NovicePackActiveTime(), -1, "the novice offer's start")

    Drive.Tap("StoreTab")
    Drive.Tap("GiftsTab")
    shot("store")
    -- The end of adverts: bought once, it leaves the page, and an advert claim needs no advert.
    buy("GiftNoAds")
    assert(Native.DB.User:IsNoAds(), "adverts are off")
    Drive.WaitGone("GiftNoAds")
    local skipped = #Drive.Reports("analytics", "Ads_Return_NoAds")
    local rewarded = false
    Native.AdManager.Instance():ShowRewardedVideo(function() rewarded = true end, nil, "Test")
    assert(rewarded and not Drive.Find("FinishAdvert"), "the reward comes without an advert")
    Drive.Equal(#Drive.Reports("analytics", "Ads_Return_NoAds"), skipped + 1, "adverts skipped")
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

Drive.Launch(function()
    Login.WithProgress {chapter = 5, items = {[Morrow] = 10}}
    -- The battle of the run before is left unfinished.
    Drive.Tap("MessageLayer/RootTrans/Body/Buttons/Cancel")
    Battle.DismissPopups()

    -- A hero of high quality, newly summoned, brings the pack that is made for it.
    Drive.Tap("HeroTab")
    Tutorials.FollowGuardians()
    Drive.Tap("Hero" .. Morrow)
    Drive.Tap("BtnHeroCompose")
    Drive.WaitFor {contains = "Tap to continue"}
    shot("new-hero")
    Drive.Tap {name = "ButtonClose", under = "GetHeroDialog"}
    Drive.WaitUntil(function() return isOffered(MorrowPack) end, 3, "the pack of the new hero")
    Drive.Tap {name = "CloseButton", under = "HeroDetailLayer"}

    -- The third defeat in a row brings the comeback pack.
    Native.DB.User:SetConsecutiveFailedTimes(2)
    Drive.Tap("HomeTab")
    Drive.Tap("StartGame")
    Battle.WaitForMove()
    Drive.Tap("PauseBtn")
    Drive.Tap("HomeBtn")
    Drive.WaitFor("GameFailureLayer")
    Battle.GoHome()
    Drive.Equal(Native.DB.User:ConsecutiveFailedTimes(), 3, "defeats in a row")
    assert(isOffered(Comeback), "three defeats bring their pack")
    Drive.Tap(entranceOf(Comeback))
    shot("comeback")
    buy("GiftCommonLayer")
    Drive.Equal(Drive.Server.Player().User.giftPurchaseCount[tostring(Comeback)], 1, "the comeback pack, bought")
end)
