-- When gold is short for a level-up and no gift is on offer, points the player to the store.
local Gold = 0

function Awake()
    local screen = self:GetComponent(Native.HeroDetailLayer)
    self:RegisterListener(Native.HeroLevelUpLackEvent, function()
        Native.MessageLackLayer.Create(Gold, function() screen:Close() end)
    end)
end
