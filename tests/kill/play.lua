-- What each run of the kill test plays: the login, then random taps, drags and pauses, the pauses flushing the
-- preferences, until it is killed. With check=1 it ends at the home screen, and a logged error fails it.
local RUN = Drive.Parameter("run", 1)
local IS_CHECK = Drive.Parameter("check", 0) == 1
math.randomseed(RUN)

local Gestures = require "../journeys/support/gestures"
local anyPoint, anyControl = Gestures.AnyPoint, Gestures.AnyControl

local function frames(count)
    for _ = 1, count do
        if Drive.HasQuit() then return end
        Drive.Frames()
    end
end

local function tap(point)
    Drive.Press(point)
    if not Drive.HasQuit() then Drive.Release() end
end

-- A player who has been through the first chapters, so that many screens are open to chance.
if RUN == 1 then
    Drive.Server.Arrange {chapter = 4, items = {[0] = 50000, [1] = 5000, [2] = 500}, heroes = {[101] = 10, [102] = 10}}
end
Drive.WaitUntil(function() return Drive.Find("LoginLayer") or Drive.Find("StartButton") end, 30, "the login")
if Drive.Find("LoginLayer") then
    Drive.Tap("Agreement")
    Drive.Tap("NodeQQ")
end
Drive.Tap("StartButton")
Drive.WaitGone("StartLoading")
if Drive.Find("FightStoryLayer") then Drive.Tap("SkipButton") end
if IS_CHECK then
    Drive.WaitUntil(function() return Drive.Find("HomeLayer") or Drive.Find("GamePlayLayer") end, 60, "a screen")
    return
end

while not Drive.HasQuit() do
    local roll = math.random(100)
    if roll <= 55 then
        tap(anyControl())
    elseif roll <= 75 then
        local from = anyPoint()
        Drive.Drag(from, {from[1] + math.random(-300, 300), from[2] + math.random(-300, 300)}, math.random() / 5)
    elseif roll <= 90 then
        tap(anyPoint())
    else
        Drive.Minimize(math.random(120))
    end
    frames(math.random(0, 30))
end
