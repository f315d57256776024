-- Marks the trials' entry while an open trial has an attempt left.
function UpdateShow()
    local manager = Native.ActivityChapterManager.Instance()
    local waiting = false
    for _, trial in ipairs(manager:Data()) do
        waiting = waiting or (manager:InActivityTime(trial.id) and manager:GetActivityRemainingTimes(trial.id) > 0)
    end
    dot:SetActive(waiting)
end
