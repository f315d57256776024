-- Asked for the four sources of every battle on one board. A mode that is not answered here is the game's own.
-- Each getter is given the mode, the chapter and the parameters of the level.
local modes = require "solo_modes"

local function getter(part)
    return function(mode, chapterId, param)
        local definition = modes[mode]
        return definition and definition[part](mode, chapterId, param)
    end
end

-- The player's tactical-order pages, which the battle reads as it is set up. The sample game has no screen to arrange
-- them: each step of an order teaches the next of the order's skills, by id.
local function placeOrderSkills()
    local pages = {}
    for id, row in pairs(Native.ConfigManager.GetConfig(Native.TacticalOrderSkillConfigTable):Rows()) do
        pages[row.SkillType] = pages[row.SkillType] or {}
        table.insert(pages[row.SkillType], id)
    end
    local orders = Native.TacticalOrderData.Instance()
    for page, ids in pairs(pages) do
        table.sort(ids)
        for slot, id in ipairs(ids) do orders:SetTacticalOrderData(page, slot, id) end
    end
end

placeOrderSkills()

ChapterControllerGetter = getter("Controller")
ChapterDataSourceGetter = getter("DataSource")
ChapterWaveSourceGetter = getter("WaveSource")
ChapterRewardSourceGetter = getter("RewardSource")
