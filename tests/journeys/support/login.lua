-- Gets a journey past start-up, by the taps that a player makes.
local Login = {}

-- Ticks the agreement and logs in with the device's account.
function Login.ChooseAccount()
    Drive.Tap("Agreement")
    Drive.Tap("NodeQQ")
end

-- Ends with the start button on the screen. A saved login is used when there is one.
function Login.ToStartButton()
    Drive.WaitUntil(function() return Drive.Find("LoginLayer") or Drive.Find("StartButton") end, 30, "the login")
    if Drive.Find("LoginLayer") then Login.ChooseAccount() end
    Drive.WaitFor("StartButton")
end

-- Logs in and taps Start; the opening story is skipped. Also serves after a restart or a logout.
function Login.Start()
    Login.ToStartButton()
    Drive.Tap("StartButton")
    Drive.WaitGone("StartLoading")
    if Drive.Find("FightStoryLayer") then Drive.Tap("SkipButton") end
end

-- Ends as chapter 1 begins.
Login.AsNewPlayer = Login.Start

-- Ends on the way home. `progress` is that of `Drive.Server.Arrange`, and has chapter 1 won unless it says otherwise.
-- Call it before the first frame.
function Login.WithProgress(progress)
    progress = progress or {}
    progress.chapter = progress.chapter or 2
    Drive.Server.Arrange(progress)
    Login.Start()
end

return Login
