-- Adds the labels that "UserGroupConfig" may filter by, beyond the built-in ones.
local Application = Native.Engine.Application

function Fetch()
    local labels = Native.Oxbow.UserLabel.UserLabelManager.Instance()
    labels:SetLabel("app_version", Application.Version())
    labels:SetLabel("system_language", Application.SystemLanguage())
    labels:SetLabel("memory_mb", Native.Engine.SystemInfo.SystemMemorySize())
end
