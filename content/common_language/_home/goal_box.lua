-- The box of the daily challenge's goal number `index`. A tap claims it, or else shows the goal.
local Open, Reached, Claimed = 0, 1, 2
local looks = {
    [Open] = {animation = "close", text = "challenge_goal_open"},
    [Reached] = {animation = "hint", text = "challenge_goal_reached"},
    [Claimed] = {animation = "open-idle", text = "challenge_goal_claimed"},
}

local function manager() return Native.DailyChallengeChapterManager.Instance() end

local function goal()
    local challenge = manager():Data()
    return challenge and challenge.goals[index]
end

function SetState()
    local status = goal().status
    chest:GetComponent(Engine.SkeletonGraphic):State():SetAnimation(0, looks[status].animation, status == Reached)
    SetLabel(label, Localize(looks[status].text, index))
    dot:SetActive(status == Reached)
end

local function tap()
    if goal().status == Reached then
        manager():ClaimChallengeBox(goal().id, function(data) Native.CommonResponseDataHandle.ReceiveAward(data) end)
    else
        -- The popup is too wide to stand above an outer box.
        local height = chest:GetTransform():Position().Y
        Native.ChallengeChapterGoalBoxDetail.Create(goal().id, {0, height, 0})
    end
end

local function showIfUsed()
    self:GetGameObject():SetActive(goal() ~= nil)
end

function Start()
    self:GetComponent(Native.Oxbow.UI.Button):AddClick(tap)
    self:RegisterListener(Native.DailyChallengeDataRefreshedEvent, showIfUsed)
    showIfUsed()
end
