-- Start-up and the login: a first launch, a return with the saved token, a logout, and a token that is refused.
local Login = require "support/login"
local function LoginManager() return Native.LoginManager.Instance() end

Drive.Launch(function()
    Drive.WaitFor {text = "Reading your save..."}
    Drive.Shot("loading")
    Drive.WaitFor("LoginLayer")
    assert(Drive.Text("TextVersion"):find("%.0001$"))
    Drive.Equal(#Drive.Server.Requests("ping"), 1, "pings before a login")
    local steps = {}
    for _, report in ipairs(Drive.Reports("analytics", "Game_Loading_Step")) do
        steps[#steps + 1] = report.properties.Step_Name
    end
    Drive.Equal(table.concat(steps, " "), "InitSDKs LoadVersionInfo FetchServerAddress LoadPreloadAssetBundles " ..
        "InitDataCenter LoadConfig InitManagers InitLuaEnv CheckVersion LoadServerData PostProcessData")

    Drive.Tap("NodeQQ")
    Drive.WaitFor {contains = "Please accept"}
    Drive.Wait(0.6)
    Drive.Shot("login")
    Drive.Equal(#Drive.Server.Requests("login"), 0, "logins without the agreement")

    Login.ToStartButton()
    Drive.Equal(Drive.Reports("analytics", "LogIn_Finish")[1].properties.LogInType, "Tencent")
    Drive.Wait(1)
    Drive.Shot("start")
    Drive.Tap("AgeButton")
    Drive.Shot("young-players")
    Drive.Tap("Ok")

    Drive.Tap("StartButton")
    Drive.WaitFor("FightStoryLayer")
    Drive.Wait(4.5)
    Drive.Shot("story")
    Drive.Kept.user = Native.DB.User:Id()
    Drive.Server.Arrange {chapter = 2}
end)

Drive.Launch(function()
    Drive.WaitUntil(function()
        assert(not Drive.Find("LoginLayer"), "the saved token was not used")
        return Drive.Find("StartButton")
    end)
    Drive.Equal(Native.DB.User:Id(), Drive.Kept.user)
    Login.Start()
    Drive.Equal(Native.Engine.SceneManager.ActiveSceneName(), "Main")

    LoginManager():Logout()
    Drive.WaitFor("LoginLayer")
    Drive.Equal(LoginManager():Token(), "")
    Login.Start()
    Drive.Equal(Native.DB.User:MaxChapter(), 2)

    Drive.Server.Publish("release/patch/android/" .. Native.Engine.Application.Version() .. "/version.txt", "2")
    Drive.Minimize(60)
    Drive.WaitFor {contains = "An update is ready"}
    Drive.Shot("update-ready")
    Drive.Tap {text = "Cancel"}
    Drive.WaitGone {contains = "An update is ready"}
    assert(not Drive.HasQuit(), "a declined update quits")
    Drive.Minimize(60)
    -- The game quits within the tap, which then finds no frame to run.
    pcall(Drive.Tap, {text = "OK"})
    assert(Drive.HasQuit(), "the game to quit for its update")
end)

-- With the storage host down and the token refused, the player can still log in.
Drive.Launch(function()
    for _, file in ipairs {"version.txt", "server_address.txt", "version.json"} do
        Drive.Server.Fault {only = file, silent = true}
    end
    Drive.Server.Fault {only = "login", code = 2022001, times = 1}
    Drive.WaitFor("LoginLayer", 19)
    Drive.Equal(LoginManager():Token(), "")
    Login.ToStartButton()
end)

Drive.Launch(function()
    Drive.Server.Publish("release/version/android/version.json", '{"minVersion": "99.0.0"}')
    Drive.WaitUntil(Drive.HasQuit, 5, "an outdated application to quit")
end)
