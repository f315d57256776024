-- Counts the total battle power to its new figure, and leaves.
local CountSeconds, ShownSeconds = 0.6, 1.6

local function show(label, text) label:GetComponent(Native.Engine.Text):SetText(text) end

function Initialize(before, after)
    local colour = after > before and "#8cf25a" or "#ff6a5a"
    show(change, string.format("<color=%s>%+d</color>", colour, after - before))
    show(total, tostring(before))
    Native.Engine.Tweens.Int(before, after, CountSeconds, function(power)
        if Native.IsAlive(total) then show(total, tostring(power)) end
    end)
    local content = self:GetComponent(Native.LayerContent)
    self:InvokeAfter(ShownSeconds, function() content:Close() end)
end
