-- Seeded random taps and drags, with pauses and restarts. Any logged error fails it.
local Battle = require "support/battle"
local Login = require "support/login"

local GESTURES = Drive.Parameter("gestures", 600)
local SEED = Drive.Parameter("seed", 1)
local LAUNCHES = math.max(3, GESTURES // 1000)

local Gestures = require "support/gestures"
local anyPoint, anyControl = Gestures.AnyPoint, Gestures.AnyControl

local function tap(point)
    Drive.Press(point)
    if not Drive.HasQuit() then Drive.Release() end
end

local function wait(frames)
    for _ = 1, frames do
        if not Drive.HasQuit() then Drive.Frames() end
    end
end

local function drag()
    local from = anyPoint()
    local reach = math.random(2) == 1 and 100 or 500
    Drive.Drag(from, {from[1] + math.random(-reach, reach), from[2] + math.random(-reach, reach)}, math.random() / 5)
end

local function doubleTap()
    local point = anyControl()
    tap(point)
    if not Drive.HasQuit() then tap(point) end
end

-- Chance alone seldom gets far into a battle, so a few moves are made with care, and now and then all of them.
local function playOn()
    for _ = 1, math.random(25) == 1 and 600 or 3 do
        if not Battle.Game() or Battle.IsOver() then return end
        local card = Drive.Find("SkillSelectLayer/Cards/Card1")
        if card then
            tap(Drive.PointOf(card))
        elseif Battle.CanMove() then
            Battle.Move()
        elseif Battle.Game():Pause() then
            return
        end
        wait(30)
    end
end

local Gestures = {
    {weight = 45, make = function() tap(anyControl()) end},
    {weight = 8, make = doubleTap},
    {weight = 12, make = function() tap(anyPoint()) end},
    {weight = 20, make = drag},
    {weight = 11, make = playOn},
    {weight = 1, make = function() Drive.Wheel(anyPoint(), math.random(-5, 5)) end},
    {weight = 1, make = function() Drive.Type("x7\u{4E2D}") end},
    {weight = 1, make = function() Drive.Minimize(math.random(60)) end},
    {weight = 1, make = function() Drive.Minimize(math.random(30 * 3600)) end},
}

local function makeGesture()
    local roll = math.random(100)
    for _, gesture in ipairs(Gestures) do
        roll = roll - gesture.weight
        if roll <= 0 then return gesture.make() end
    end
end

-- Each screen is shot when it is first met, for a look at what the monkey left it in.
local function noteScreens(met)
    for _, object in ipairs(Drive.FindAll {}) do
        if object:GetComponent(Native.LayerContent) and not met[object:Name()] and not Drive.HasQuit() then
            met[object:Name()] = true
            Drive.Shot(object:Name())
        end
    end
end

local function report(met)
    local names = {}
    for name in pairs(met) do names[#names + 1] = name end
    table.sort(names)
    Drive.Print(("%d gestures on: %s"):format(Drive.Kept.made, table.concat(names, " ")))
    assert(met.HomeLayer, "the monkey never got past the login")
end

for launch = 1, LAUNCHES do
    Drive.Launch(function()
        math.randomseed(SEED, launch)
        if launch == 1 then
            Drive.Kept = {made = 0, met = {}}
            Login.WithProgress {
                chapter = 5,
                items = {[0] = 50000, [1] = 5000, [2] = 500, [6] = 5, [7] = 5, [8] = 5},
                heroes = {[101] = 15, [102] = 15, [103] = 15, [104] = 15},
            }
        end
        local kept = Drive.Kept
        while kept.made < GESTURES * launch // LAUNCHES and not Drive.HasQuit() do
            kept.made = kept.made + 1
            makeGesture()
            wait(math.random(4) == 1 and math.random(60) or math.random(0, 8))
            if kept.made % 5 == 0 then noteScreens(kept.met) end
        end
        if launch == LAUNCHES then report(kept.met) end
    end)
end
