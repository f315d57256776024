-- Keeps the chapter panel's entries of the daily challenge and the trials up to date.
local panel

local function refresh()
    panel:RefreshDailyChallengeButtonState()
    panel:RefreshActivityLevelButtonState()
end

local function explainLock()
    local unlock = Native.ConfigManager.GetConfig(Native.ActivityChapterConstConfig).ActivityUnlockChapterId
    Native.MessageTip.Create(Localize("home_unlocks_after", unlock - 1))
end

function Start()
    panel = self:GetComponent(Native.HomeLevelPanel)
    lockedTrials:GetComponent(Native.Oxbow.UI.Button):AddClick(explainLock)
    self:RegisterListener(Native.DailyChallengeDataRefreshedEvent, refresh)
    self:RegisterListener(Native.ActivityChapterDataRefreshedEvent, refresh)
    refresh()
end

function OnEnable()
    if panel then refresh() end
end
