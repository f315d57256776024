-- Closes the reward dialogs as a player does, by a tap beside the rewards where the dialog says to.
local Rewards = {}

-- With `andLevelUps`, goes on through the level-up dialogs that follow the rewards.
function Rewards.Close(andLevelUps)
    local open = andLevelUps and "ButtonClose" or "ButtonClose/Hint"
    repeat
        Drive.WaitFor("ButtonClose/Hint")
        Drive.Wait(0.3)
        Drive.Tap(Drive.PointOf("ButtonClose/Hint"))
        Drive.Wait(0.5)
    until not Drive.Find(open)
end

return Rewards
