-- Looks at a popup as a player does: opens it by a tap, lets it settle, shoots it and closes it by a tap beside it.
local Popups = {}

-- `opener` and `closer` are what Drive.Tap takes; `closer` may be a function, asked once the popup is open, and
-- is a tap low on the screen, beside the popup, when left out.
function Popups.Look(opener, name, shot, closer)
    Drive.Tap(opener)
    Drive.WaitFor(name)
    Drive.Wait(0.3)
    Drive.Shot(shot)
    if type(closer) == "function" then closer = closer() end
    Drive.Tap(closer or {270, 1120})
    Drive.WaitGone(name)
end

return Popups
