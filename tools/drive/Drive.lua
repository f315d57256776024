-- The `Drive` table of journeys, as docs/testing.md describes it.
local host = ...

local FRAMES_PER_SECOND = 60
local DEFAULT_LIMIT = 20

Drive = {Kept = load("return " .. host.kept)()}

function Drive.Parameter(name, default)
    local text = host.parameters:match("%f[%w]" .. name .. "=(%S*)")
    return text and assert(tonumber(text), name .. " is no number") or default
end

Drive.Print = function(line) host.write(line .. "\n") end
Drive.ProcessorSeconds = host.processorSeconds
Drive.WallSeconds = host.wallSeconds
Drive.PeakMegabytes = host.peakMegabytes
Drive.LiveObjects = host.liveObjects

-- Errors

local expected = {}

function Drive.ExpectError(part)
    expected[#expected + 1] = {part = part}
end

local function checkLog()
    local message = host.takeError()
    while message ~= "" do
        local isExpected = false
        for _, entry in ipairs(expected) do
            if message:find(entry.part, 1, true) then entry.seen, isExpected = true, true end
        end
        if not isExpected then error(message, 0) end
        message = host.takeError()
    end
end

local function quoted(value)
    return type(value) == "string" and ("%q"):format(value) or tostring(value)
end

function Drive.Equal(actual, wanted, what)
    if actual == wanted then return end
    error(("%s: wanted %s, got %s"):format(what or "value", quoted(wanted), quoted(actual)), 2)
end

-- Time

function Drive.Frames(count)
    for _ = 1, count or 1 do
        host.step()
        checkLog()
    end
end

function Drive.Wait(seconds)
    Drive.Frames(math.ceil(seconds * FRAMES_PER_SECOND))
end

--- `condition` may give the reason why it does not hold as its second result.
function Drive.WaitUntil(condition, limit, what)
    limit = limit or DEFAULT_LIMIT
    local result, reason = condition()
    for _ = 1, math.ceil(limit * FRAMES_PER_SECOND) do
        if result then break end
        Drive.Frames()
        result, reason = condition()
    end
    if result then return result end
    error(("waited %g s in vain for %s%s"):format(limit, what or "a condition", reason and ": " .. reason or ""), 2)
end

Drive.MoveClock = host.moveClock
Drive.HasQuit = host.hasQuit
Drive.IsPaused = host.isPaused

function Drive.WindowSize()
    local size = host.windowSize()
    return {size.x, size.y}
end

function Drive.Minimize(seconds)
    host.setPaused(true)
    host.moveClock(seconds)
    host.setPaused(false)
    Drive.Frames()
end

-- Finding

local function describe(query)
    if type(query) ~= "table" then return quoted(query) end
    local parts = {}
    for key, value in pairs(query) do parts[#parts + 1] = key .. " = " .. quoted(value) end
    table.sort(parts)
    return "{" .. table.concat(parts, ", ") .. "}"
end

function Drive.FindAll(query)
    if type(query) == "string" then
        local named = Drive.FindAll {name = query}
        return #named > 0 and named or Drive.FindAll {text = query}
    elseif type(query) ~= "table" then
        return {(assert(query, "there is nothing to look for"))}
    end
    local found = {}
    for _, root in ipairs(query.under and Drive.FindAll(query.under) or {false}) do
        host.search(root or nil, query.name or "", query.text or "", query.contains or "",
                    function(object) found[#found + 1] = object end)
    end
    return query.index and {found[query.index]} or found
end

function Drive.Find(query)
    return Drive.FindAll(query)[1]
end

function Drive.WaitFor(query, limit)
    return Drive.WaitUntil(function() return Drive.Find(query) end, limit, describe(query))
end

function Drive.WaitGone(query, limit)
    Drive.WaitUntil(function() return not Drive.Find(query) end, limit, describe(query) .. " to go")
end

function Drive.Text(query)
    return host.textOf(Drive.WaitFor(query))
end

function Drive.Dump(query)
    host.write(host.dump(query and Drive.WaitFor(query) or nil))
end

-- The pointer

local function isPoint(target)
    return type(target) == "table" and type(target[1]) == "number"
end

function Drive.PointOf(target)
    if isPoint(target) then return target end
    local point = host.pointOf(Drive.WaitFor(target))
    return {point.x, point.y}
end

function Drive.LinkPoint(query, id)
    local point = host.linkPointOf(Drive.WaitFor(query), id)
    return {point.x, point.y}
end

function Drive.CanReach(object)
    return host.obstacleTo(object) == ""
end

--- Waits until a finger would reach the target, and it is not flying past.
local function aim(target, limit)
    if isPoint(target) then return target end
    local STILL_PIXELS = 2
    local last
    return Drive.WaitUntil(function()
        local reason = "it is not shown"
        for _, object in ipairs(Drive.FindAll(target)) do
            reason = host.obstacleTo(object)
            if reason == "" then
                local before = last
                last = Drive.PointOf(object)
                local isStill = before and math.abs(last[1] - before[1]) + math.abs(last[2] - before[2]) < STILL_PIXELS
                return isStill and last, "it keeps moving"
            end
        end
        return nil, reason
    end, limit, describe(target))
end

local pointer = {0, 0}

local function send(event, point)
    pointer = point
    event(point[1], point[2])
    Drive.Frames()
end

function Drive.Press(target, limit)
    send(host.press, aim(target, limit))
end

function Drive.MoveTo(target, seconds)
    local from, to = pointer, Drive.PointOf(target)
    local frames = math.max(math.ceil((seconds or 0.2) * FRAMES_PER_SECOND), 1)
    for frame = 1, frames do
        local t = frame / frames
        send(host.move, {from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t})
    end
end

function Drive.Release()
    send(host.release, pointer)
end

function Drive.Tap(target, limit)
    Drive.Press(target, limit)
    Drive.Release()
    Drive.Frames()
end

function Drive.Drag(from, to, seconds)
    Drive.Press(from)
    Drive.MoveTo(to, seconds)
    Drive.Release()
end

function Drive.DragBy(from, dx, dy, seconds)
    local start = aim(from)
    Drive.Drag(start, {start[1] + dx, start[2] + dy}, seconds)
end

function Drive.Wheel(target, notches)
    send(host.move, aim(target))
    host.wheel(notches)
    Drive.Frames()
end

function Drive.Type(text)
    host.typeText(text)
    Drive.Frames()
end

function Drive.Key(name)
    host.pressKey(assert(Native.Engine.Key[name], "there is no such key"))
    Drive.Frames()
end

function Drive.OpenedUrls()
    local urls = {}
    for url in host.openedUrls():gmatch("[^\n]+") do urls[#urls + 1] = url end
    return urls
end

-- The window on the display, with --window

function Drive.WindowPoint(target)
    local point = Drive.PointOf(target)
    local inWindow = host.windowPoint(point[1], point[2])
    return {math.floor(inWindow.x + 0.5), math.floor(inWindow.y + 0.5)}
end

function Drive.Desktop(...)
    local words = {}
    for i, word in ipairs {...} do words[i] = tostring(word) end
    host.desktop(table.concat(words, "\n"))
    Drive.Frames()
end

-- The screen

function Drive.Shot(name)
    local drawCalls = host.shoot(name)
    checkLog()
    return drawCalls
end

function Drive.Resize(width, height)
    host.resize(width, height)
    Drive.Frames(2)
end

function Drive.Scene(name)
    host.setScene(name)
    Drive.Frames(2)
end

function Drive.Show(path)
    local shown = host.show(path)
    Drive.Frames(2)
    return shown
end

-- The stand-ins

local json = require "json"

--- Every table is written as an object, so that ids can be keys; a list comes as {list = {...}}.
local function toJson(value)
    if type(value) ~= "table" then return json.encode(value) end
    if value.list then return #value.list == 0 and "[]" or json.encode(value.list) end
    local members = {}
    for key, item in pairs(value) do members[#members + 1] = json.encode(tostring(key)) .. ":" .. toJson(item) end
    table.sort(members)
    return "{" .. table.concat(members, ",") .. "}"
end

local function operate(operation, arguments)
    return json.decode(host.server(operation, toJson(arguments or {})))
end

Drive.Server = {}

function Drive.Server.Arrange(progress) operate("arrange", {progress = progress}) end
function Drive.Server.Player() return operate("player") end
function Drive.Server.Count(itemId) return Drive.Server.Player().Bag.contents[tostring(itemId)] or 0 end
function Drive.Server.Fault(fault) operate("fault", fault) end
function Drive.Server.Mend() operate("mend") end
function Drive.Server.Requests(only) return operate("requests", {only = only}) end
function Drive.Server.Publish(path, text) operate("publish", {path = path, text = text}) end
function Drive.Server.Stop() operate("stop") end
function Drive.Server.Start() operate("start") end

function Drive.Reports(sink, event)
    local found = {}
    for _, report in ipairs(json.decode(host.reports(sink))) do
        if not event or report.event == event then found[#found + 1] = report end
    end
    return found
end

-- Restarting

local launches = 0

function Drive.Launch(body)
    launches = launches + 1
    if launches == host.launch then body() end
end

local function serialize(value)
    if type(value) ~= "table" then return ("%q"):format(value) end
    local fields = {}
    for key, item in pairs(value) do fields[#fields + 1] = ("[%s] = %s"):format(serialize(key), serialize(item)) end
    return "{" .. table.concat(fields, ", ") .. "}"
end

-- Called by the driver

--- A template that is looked at alone may miss the rest of the game, so its errors do not keep it from being shot.
function host.preview(path)
    host.show(path)
    for _ = 1, FRAMES_PER_SECOND do host.step() end
    host.shoot(path:match("([^/*]+)%*?$"))
end

host.printHierarchy = Drive.Dump

--- What to keep for the next launch; empty when there is none.
function host.finish()
    checkLog()
    for _, entry in ipairs(expected) do
        if not entry.seen then error("the expected error never came: " .. entry.part, 0) end
    end
    return launches > host.launch and serialize(Drive.Kept) or ""
end
