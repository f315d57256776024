-- From a fresh data folder to the first drawn frame of the login screen.
local frames = 0
Drive.WaitUntil(function()
    frames = frames + 1
    return Drive.Find("LoginLayer")
end)
Drive.Shot("login")
Drive.Print("seconds " .. Drive.WallSeconds())
Drive.Print("frames " .. frames)
