-- Versions such as "1.2.10".
local version = {Application = Native.Engine.Application.Version()}

local function numbers(text)
    local parts = {}
    for digits in text:gmatch("%d+") do
        parts[#parts + 1] = tonumber(digits)
    end
    return parts
end

-- A missing part counts as 0.
function version.IsNewer(a, b)
    a, b = numbers(a), numbers(b)
    for i = 1, math.max(#a, #b) do
        local left, right = a[i] or 0, b[i] or 0
        if left ~= right then return left > right end
    end
    return false
end

return version
