-- window
-- Plays in a real window on a display, worked by the display's own events: the mouse, the wheel, keys and minimising.
local size = Drive.WindowSize()
assert(size[2] > 1700 and size[1] < size[2], "the window fits the display upright, not " .. size[1] .. " x " .. size[2])

Drive.Show("ui/gallery/Gallery")
Drive.Frames(2)
Drive.Desktop("windowfocus", "--sync", "%1")

local function pointAt(target)
    local at = Drive.WindowPoint(target)
    Drive.Desktop("mousemove", "--window", "%1", at[1], at[2])
end

local function click(target)
    pointAt(target)
    Drive.Desktop("click", 1)
    Drive.Frames(2)
end

click("Check")
Drive.WaitUntil(function() return not Drive.Find("Check/WhenOn") end, 5, "a click to reach the checkbox")
click("Tab3")
Drive.WaitFor("Tab3/WhenOn", 5)

click("NameField")
Drive.Desktop("type", "Hero")
Drive.Desktop("key", "BackSpace")
Drive.WaitUntil(function() return Drive.Text("NameField/TextComponent") == "Her" end, 5, "the keys to reach the field")
Native.Engine.Application.SetClipboard("勇士")
Drive.Desktop("key", "ctrl+v")
Drive.WaitUntil(function() return Drive.Text("NameField/TextComponent") == "Her勇士" end, 5, "a paste from the clipboard")
Drive.Desktop("key", "Return")

local before = Drive.PointOf("Task1")
pointAt("List")
for _ = 1, 6 do Drive.Desktop("click", 5) end
Drive.Wait(1)
assert(Drive.PointOf("Task1")[2] > before[2] + 100, "the wheel scrolls the list")
Drive.Shot("window")

-- A wide window holds the screen upright in its middle, and the pointer still lands where it points.
Drive.Desktop("windowsize", "--sync", "%1", 1000, 700)
Drive.WaitUntil(function() return Drive.WindowSize()[1] == 1000 end, 5, "the window to take its new size")
Drive.Equal(Drive.WindowSize()[2], 700, "the new height")
click("Tab1")
Drive.WaitFor("Tab1/WhenOn", 5)
Drive.Shot("wide")

Drive.Desktop("windowunmap", "--sync", "%1")
Drive.WaitUntil(Drive.IsPaused, 5, "the minimised window to pause the game")
local frame = Native.Engine.Time.FrameCount()
Drive.Wait(1)
Drive.Equal(Native.Engine.Time.FrameCount(), frame, "the frames run while the window is minimised")
Drive.Desktop("windowmap", "--sync", "%1")
Drive.WaitUntil(function() return not Drive.IsPaused() end, 5, "the shown window to resume the game")
