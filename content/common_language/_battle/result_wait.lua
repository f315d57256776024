-- The result screen's sign that it waits for the server. When the player gives up on reconnecting, no answer will come.
function Start()
    self:RegisterListener(Native.GamePlayResultConnectionFailedEvent, function()
        self:GetGameObject():SetActive(false)
    end)
end
