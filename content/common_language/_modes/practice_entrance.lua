-- The home screen's way to the modes that scripts define.

local PopupLayer = 8

function Awake()
    self:GetComponent(Native.Oxbow.UI.Button):AddClick(function()
        OpenLayer(PopupLayer, "ui/home_levelpanel/PracticeDialog")
    end)
end
