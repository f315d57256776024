-- Marks the daily challenge's entry while it has a free attempt or a box to claim.
local Reached = 1

function UpdateShow()
    local manager = Native.DailyChallengeChapterManager.Instance()
    local waiting = manager:GetDailyChallengeRemainingTimes() > 0
    for _, goal in ipairs(manager:Data().goals) do
        waiting = waiting or goal.status == Reached
    end
    dot:SetActive(waiting)
end
