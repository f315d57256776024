-- The driver's real server process: its clock, faults and files, and the players that it keeps across a restart.
local Engine = Native.Engine
local ENERGY = 2

local function get(path)
    return Engine.HttpRequest.Get(Engine.Settings.Current().StorageUrl .. path, 0)
end

local function fetch(path)
    local request = get(path)
    Drive.WaitUntil(function() return request:IsDone() end)
    return request
end

Drive.Launch(function()
    Drive.Scene("")
    Drive.Equal(fetch("release/server_address.txt"):Text(), Engine.Settings.Current().ServerUrl)
    Drive.Server.Publish("release/notes.txt", "hello")
    Drive.Equal(fetch("release/notes.txt"):Text(), "hello")
    Drive.Equal(fetch("%2e%2e/players.db"):Response().StatusCode, 404)

    local ping = Engine.HttpRequest(Engine.HttpMethod.Post, Engine.Settings.Current().ServerUrl .. "brannock/api/v1/ping")
    ping.Timeout = 3
    ping:Send()
    Drive.Frames(1)
    Drive.Equal(require("json").decode(ping:Text()).code, 0, "a post without a body")

    Drive.Server.Fault {only = "notes.txt", delay = 2, times = 1}
    local slow = get("release/notes.txt")
    Drive.Wait(1.9)
    Drive.Equal(slow:IsDone(), false, "a slow reply before its time")
    Drive.Wait(0.2)
    Drive.Equal(slow:Text(), "hello")

    Drive.Server.Arrange {chapter = 3, items = {[ENERGY] = 1}}
    Drive.MoveClock(3600)
end)

Drive.Launch(function()
    Drive.Equal(Drive.Server.Player().User.chapters["3"], 0)
    Drive.Equal(Drive.Server.Count(ENERGY), 11, "energy after an hour")
end)
