-- Random points and controls for the journeys that play at random. The caller seeds `math.random`.
local Gestures = {}

Gestures.Width, Gestures.Height = 540, 1170

function Gestures.AnyPoint()
    return {math.random(Gestures.Width - 1), math.random(Gestures.Height - 1)}
end

-- The middle of a control that a finger reaches; any point when there is none.
function Gestures.AnyControl()
    local objects = Drive.FindAll {}
    while #objects > 0 do
        local object = table.remove(objects, math.random(#objects))
        if object:GetComponent(Native.Engine.IPointerClickHandler) and Drive.CanReach(object) then
            return Drive.PointOf(object)
        end
    end
    return Gestures.AnyPoint()
end

return Gestures
