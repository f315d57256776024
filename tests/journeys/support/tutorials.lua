-- Follows the tutorials that stand in a journey's way, by the taps that they ask for.
local Tutorials = {}

local function stepType()
    local manager = Native.TutorialsManager.Instance()
    return manager:IsPlay() and manager:GetCurrentStepConfig().type or nil
end

-- The hero screen's introduction of the guardians, once they are open: there and back again. Does nothing when it
-- does not come. `shoot`, when given, is called with a name at each step.
function Tutorials.FollowGuardians(shoot)
    Drive.Wait(1)
    if not Drive.Find("TutorialsView") then return end
    Drive.WaitUntil(function() return stepType() == "Button" end, 5, "the switch to the guardians")
    Drive.Wait(0.5)
    if shoot then shoot("guardians-switch") end
    Drive.Tap {name = "TabFormationButton", under = "TutorialsView"}
    Drive.WaitUntil(function() return stepType() == "Target" end, 5, "the guardian slots")
    Drive.Wait(0.5)
    if shoot then shoot("guardian-slots") end
    Drive.Tap {270, 300}
    Drive.WaitUntil(function() return stepType() == "Button" end, 5, "the switch back")
    if shoot then shoot("guardians-back") end
    Drive.Tap {name = "TabFormationButton", under = "TutorialsView"}
    Drive.WaitGone("TutorialsView")
end

return Tutorials
