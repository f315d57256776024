-- The settings screen: versions and id, the legal pages, the account offers, logout and account deletion.
local Login = require "support/login"
local Languages = require "support/languages"

local function shown(query) return Drive.Find(query) ~= nil end

local function openSettings()
    Drive.Tap("Settings")
    Drive.WaitFor("SettingLayer/RootTrans/Body/TextVersion")
    Drive.Wait(0.4)
end

local function askToLogOut(section)
    Drive.Tap(section .. "/Logout")
    Drive.WaitFor("SettingLogoutDialog")
    Drive.Wait(0.4)
end

Drive.Launch(function()
    Login.WithProgress {chapter = 2}
    require("support/battle").DismissPopups()
    openSettings()
    Drive.Shot("settings")

    -- Logged in with the device's account: its own section, and both other accounts on offer.
    assert(shown("NodeQQLogin/Logout") and shown("AppleLogin") and shown("WechatHelper"), "the QQ section and the offers")
    assert(not shown("NodeWeChatLogin") and not shown("NodeAppleLogin") and not shown("NodeThirdLogin"), "other sections")
    assert(Drive.Text("TextVersion"):match("^Version %d+%.%d+%.%d+%.%d%d%d%d$"), Drive.Text("TextVersion"))

    Drive.Tap("Identity/Copy")
    Drive.WaitFor {contains = "Copied"}
    Drive.Equal(Native.Engine.Application.Clipboard(), "ID:" .. Native.DB.User:Id(), "the copied id")

    Drive.Tap("AppleLogin")
    Drive.WaitFor "Apple accounts can be used only on Apple devices."

    local opened = {}
    Native.Engine.Application.UrlOpener = function(url) opened[#opened + 1] = url end
    for _, link in ipairs {"Terms", "Privacy", "ThirdShare", "CollectPermission", "ICP"} do Drive.Tap(link) end
    Drive.Equal(#opened, 5, "the legal pages opened")
    for i = 1, 5 do
        for j = i + 1, 5 do assert(opened[i] ~= opened[j], "two links open " .. opened[i]) end
    end

    -- Deleting needs the toggle.
    Drive.Tap("NodeQQLogin/Delete")
    Drive.WaitFor("DeleteAccountDialog")
    Drive.Wait(0.4)
    Drive.Shot("delete")
    Drive.Equal(Drive.Reports("analytics", "Account_Delete_Click")[1].properties.Max_Level_ID, 2, "the chapter reported")
    Drive.Tap("DeleteBtn")
    Drive.Wait(1)
    Drive.Equal(#Drive.Server.Requests("deleteUser"), 0, "deletions without the toggle")
    Drive.Tap("DeleteAccountDialog/RootTrans/CloseButton")
    Drive.WaitGone("DeleteAccountDialog")

    askToLogOut("NodeQQLogin")
    Drive.Shot("logout")
    Drive.Tap {name = "Cancel", under = "SettingLogoutDialog"}
    Drive.WaitGone("SettingLogoutDialog")
    assert(shown("SettingLayer"), "cancelling keeps the settings")

    Drive.Tap("ExpandBtn")
    Drive.Tap(Languages.Item("ChineseSimplified"))
    Drive.WaitFor("设置")
    Drive.Wait(0.4)
    Drive.Shot("settings-chinese")
    Drive.Tap("AppleLogin")
    Drive.WaitFor "Apple 账号只能在 Apple 设备上使用。"
    askToLogOut("NodeQQLogin")
    Drive.Shot("logout-chinese")
    Drive.Tap {name = "Cancel", under = "SettingLogoutDialog"}
    Drive.Tap("NodeQQLogin/Delete")
    Drive.WaitFor("DeleteAccountDialog")
    Drive.Wait(0.4)
    Drive.Shot("delete-chinese")
    Drive.Tap("DeleteAccountDialog/RootTrans/CloseButton")
    Drive.Tap("ExpandBtn")
    Drive.Tap(Languages.Item("English"))
    Drive.WaitFor("Settings")

    -- The WeChat offer switches the game to that account.
    local user = Native.DB.User:Id()
    Drive.Tap("WechatHelper")
    Login.Start()
    Drive.Equal(Native.LoginManager.Instance():LoginType(), 2, "the login type")
    Drive.Equal(Native.DB.User:Id(), user, "the phone's one account")
    require("support/battle").DismissPopups()
    openSettings()
    Drive.Shot("settings-wechat")
    assert(shown("NodeWeChatLogin/Logout") and not shown("WechatHelper") and not shown("NodeQQLogin"), "the WeChat section")

    askToLogOut("NodeWeChatLogin")
    Drive.Tap {name = "Logout", under = "SettingLogoutDialog"}
    Drive.WaitFor("LoginLayer")
    Drive.Equal(Native.LoginManager.Instance():Token(), "", "the token after a logout")
    local logouts = Drive.Reports("analytics", "LogIn_Out")
    Drive.Equal(logouts[#logouts].properties.LogInType, "Wechat", "the account type reported")
    local opened = 0
    for _, report in ipairs(Drive.Reports("analytics", "Home_Button_Click")) do
        if report.properties.Type == "Set" then opened = opened + 1 end
    end
    Drive.Equal(opened, 2, "the settings opened, once for each account")
end)
