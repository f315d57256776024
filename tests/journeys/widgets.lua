-- Works every widget of the gallery with real pointer events, and shoots it at three window sizes.
local Engine = Native.Engine

local function component(name, class)
    return Drive.WaitFor(name):GetComponent(class)
end

Drive.Show("ui/gallery/Gallery")
local drawCalls = Drive.Shot("gallery")
assert(drawCalls <= 16, "the gallery took " .. drawCalls .. " draw calls")

assert(Drive.Find("Tab1/WhenOn"), "the first tab starts on")
Drive.Tap("Skins")
assert(Drive.Find("Tab2/WhenOn") and not Drive.Find("Tab1/WhenOn"), "one tab is on at a time")
Drive.Tap("Check")
Drive.Tap("Switch")
assert(Drive.Find("Switch/WhenOn") and not Drive.Find("Check/WhenOn"), "taps flip the toggles")

Drive.Tap("Raw")
Drive.WaitGone("Faded")

Drive.DragBy("Volume", 400, 0)
Drive.Equal(component("Volume", Engine.Slider):Value(), 1, "the slider dragged past its end")

Drive.Tap("Level")
Drive.WaitFor {text = "Hard", under = "Level/List"}
Drive.Shot("unfolded")
Drive.Tap {text = "Hard", under = "Level/List"}
Drive.WaitGone("Level/List")
Drive.Equal(Drive.Text("Level/Caption"), "Hard")
Drive.Equal(component("Level", Engine.Dropdown):Selected(), 2, "the chosen option")
Drive.Tap("Level")
Drive.Tap("Level")
Drive.WaitGone("Level/List")
Drive.Equal(Drive.Text("Level/Caption"), "Hard", "the caption after a second tap folds the list")
Drive.Tap("Level")
Drive.Tap(Drive.PointOf("Check"))
Drive.WaitGone("Level/List")
assert(not Drive.Find("Check/WhenOn"), "a tap beside an unfolded list only folds it")

Drive.Tap(Drive.LinkPoint("Story", "TermsOfUse"))
local opened = Drive.OpenedUrls()
assert(#opened == 1 and opened[1]:find("/service", 1, true), "a tap on the link opens the terms")

Drive.Tap("NameField")
Drive.Type("Brannock 勇士!")
Drive.Key("Backspace")
Drive.Equal(Drive.Text("NameField/TextComponent"), "Brannock 勇士")

local firstItem = Drive.PointOf("Item1")
Drive.DragBy("Item4", -200, 0)
Drive.Wait(2)
assert(Drive.PointOf("Item1")[1] < firstItem[1] - 100, "the row scrolls sideways")

Drive.DragBy("Task2/Claim", 0, 60)
Drive.Wait(2)
assert(not Drive.Find("Done"), "a drag that starts on a button is no tap")
Drive.Wheel("List", -20)
Drive.Wait(1)
Drive.Tap("Task8/Claim")
Drive.WaitFor("Task8/Done")
Drive.Shot("worked")

Drive.Tap("Open")
Drive.WaitFor("Daily Reward")
Drive.Tap(Drive.PointOf("Tab1"))
assert(Drive.Find("Tab2/WhenOn"), "the dialog keeps taps from the screen below")
Drive.Shot("dialog")
Drive.Tap("CloseButton")
Drive.WaitGone("Popup")

for _, size in ipairs {{"short", 720, 1280}, {"wide", 1600, 900}} do
    local name = size[1]
    Drive.Resize(size[2], size[3])
    Drive.Shot(name)
    Drive.Tap("Level")
    Drive.WaitFor {text = "Normal", under = "Level/List"}
    Drive.Shot(name .. "-unfolded")
    Drive.Tap {text = "Normal", under = "Level/List"}
    Drive.Equal(Drive.Text("Level/Caption"), "Normal")
    Drive.Tap("Open")
    Drive.WaitFor("Daily Reward")
    Drive.Shot(name .. "-dialog")
    Drive.Tap("Collect")
    Drive.WaitGone("Popup")
end
