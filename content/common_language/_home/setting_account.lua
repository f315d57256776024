-- The account part of the settings: a logout is confirmed first, and the Apple offer says why it cannot be used here.
local Dialog = 10

local function button(path) return self:GetTransform():Find(path):GetComponent(Native.Oxbow.UI.Button) end

local function confirmFirst(path, logout)
    local logoutButton = button(path)
    logoutButton:RemoveAllClick()
    logoutButton:AddClick(function()
        local dialog = OpenLayer(Dialog, "ui/setting/SettingLogoutDialog"):GetComponent(Native.SettingLogoutDialog)
        dialog:SetClickCallBack(function()
            dialog:Close()
            logout()
        end)
    end)
end

function Start()
    local screen = self:GetComponent(Native.SettingLayer)
    for _, section in ipairs {"NodeAppleLogin", "NodeWeChatLogin", "NodeThirdLogin"} do
        confirmFirst("RootTrans/Body/" .. section .. "/Logout", function() screen:ClickButtonLogout() end)
    end
    confirmFirst("RootTrans/Body/NodeQQLogin/Logout", function() screen:ClickLogoutQQ() end)
    button("RootTrans/Body/Offers/AppleLogin"):AddClick(function()
        Native.MessageTip.Create("setting_apple_unavailable")
    end)
end
