-- Follows the tutorials that stand in a journey's way, by the taps that they ask for.
local Tutorials = {}

-- The hero screen's introduction of the guardians, once they are open: there and back again. Does nothing when it
-- does not come.
function Tutorials.FollowGuardians()
    Drive.Wait(1)
    if not Drive.Find("TutorialsView") then return end
    Drive.Tap {name = "TabFormationButton", under = "TutorialsView"}
    Drive.WaitFor {contains = "guardian talent"}
    Drive.Tap {270, 300}
    Drive.Tap {name = "TabFormationButton", under = "TutorialsView"}
    Drive.WaitGone("TutorialsView")
end

return Tutorials
