-- Asked for the four sources of every battle on one board. A mode that is not answered here is the game's own.
local modes = require "solo_modes"

local function getter(part)
    return function(mode, chapterId, param)
        local definition = modes[mode]
        return definition and definition[part](mode, chapterId, param)
    end
end

ChapterControllerGetter = getter("Controller")
ChapterDataSourceGetter = getter("DataSource")
ChapterWaveSourceGetter = getter("WaveSource")
ChapterRewardSourceGetter = getter("RewardSource")
