-- The driver's own promises: its clock, limits, logged errors and restarts.
local Engine = Native.Engine

local function failure(action, ...)
    local succeeded, message = pcall(action, ...)
    assert(not succeeded, "this should have failed")
    return tostring(message)
end

Drive.Scene("")

Drive.Launch(function()
    local start = Engine.Time.FrameCount()
    Drive.Wait(2)
    Drive.Equal(Engine.Time.FrameCount() - start, 120, "frames")

    assert(failure(Drive.WaitFor, "Nothing", 1):find('"Nothing"'))
    local child = Engine.GameObject.Create("Child", Engine.GameObject.Create("Parent"):GetTransform())
    Drive.Equal(Drive.Find("Parent/Child"), child)
    Drive.Equal(Drive.Find("rent/Child"), nil)
    child:SetActive(false)
    Drive.Equal(Drive.Find("Child"), nil)

    Engine.Log.Error("a surprise")
    assert(failure(Drive.Frames):find("a surprise"))
    Drive.ExpectError("announced")
    Engine.Log.Error("an announced error")
    Drive.Frames()

    Engine.Preferences.SetInt("gold", 7)
    Drive.Kept.before = {utc = Native.Base.Clock.UtcMilliseconds(), note = 'a "quoted"\nline'}
    Drive.MoveClock(3600)
end)

Drive.Launch(function()
    Drive.Equal(Drive.Find("Parent"), nil)
    Drive.Equal(Engine.Preferences.GetInt("gold"), 7)
    Drive.Equal(Drive.Kept.before.note, 'a "quoted"\nline')
    Drive.Equal((Native.Base.Clock.UtcMilliseconds() - Drive.Kept.before.utc) // 1000, 3600, "seconds")
end)
