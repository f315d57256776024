-- The same seed and the same moves give the same battle, to its result and statistics, in two runs of the game and
-- again later in the same run. A chapter that was won before changes no progress that a battle reads, and leaving from
-- the result screen keeps no skill for the next battle.
local Login = require "support/login"

-- The battle's time on the clock is counted in whole seconds, so it starts on one.
local function playPinned()
    local Battle = require "support/battle"
    Battle.DismissPopups()
    Drive.MoveClock((1000 - Native.Base.Clock.UtcMilliseconds() % 1000) / 1000)
    Native.Base.Random.Pin(7)
    Native.GameManager.Instance():StartLevel(1, Native.LevelMode.Main)
    Battle.WaitForMove()
    Battle.PlayUntil(Battle.IsOver)
    local game = Battle.Game()
    local outcome = ("%s on day %d: %s"):format(game:Victory() and "won" or "lost", game:Day(),
                                                game:GetGameResultCheckDataToJson())
    Drive.WaitGone("WaitAnim")
    Native.GameManager.Instance():ExitGame()
    Battle.DismissPopups()
    return outcome
end

Drive.Launch(function()
    Login.WithProgress {chapter = 2}
    Drive.Kept.outcome = playPinned()
    Drive.Print(Drive.Kept.outcome)
end)

Drive.Launch(function()
    Login.WithProgress {chapter = 2}
    Drive.Equal(playPinned(), Drive.Kept.outcome, "the battle of that seed in the second run")
    Drive.Frames(5)
    Drive.Equal(playPinned(), Drive.Kept.outcome, "the battle of that seed played again in the same run")
end)
