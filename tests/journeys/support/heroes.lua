-- Finds the cells of the hero collection by the hero they show.
local Heroes = {}

-- The shown cell of that hero, or nil.
function Heroes.Cell(heroId)
    for _, object in ipairs(Drive.FindAll {name = "HeroItem"}) do
        local cell = object:GetComponent(Native.HeroItem)
        if cell and cell:HeroId() == heroId then return object end
    end
    return nil
end

function Heroes.WaitCell(heroId, limit)
    return Drive.WaitUntil(function() return Heroes.Cell(heroId) end, limit, "the cell of hero " .. heroId)
end

function Heroes.WaitGone(heroId, limit)
    Drive.WaitUntil(function() return not Heroes.Cell(heroId) end, limit, "the cell of hero " .. heroId .. " to go")
end

return Heroes
