-- The lord's energy, and a button for each active skill.
local SLOTS = 2

local game = Native.GameManager.Instance():SelfGame()
local subscriber = Native.EventSubscriber()
local buttons = {}

local function part(root, path)
    return root:GetTransform():Find(path):GetGameObject()
end

-- The key of the tip that says why the skill cannot be used now; nil when it can.
local function refusal(skill)
    local lord = game:LordItem()
    for _, mode in ipairs(skill.SkillConfig.ForbiddenMode) do
        if mode == game:Mode() then return skill.SkillConfig.ForbiddenTip end
    end
    if lord:GetLastCd(skill.SkillConfig.Id) >= 1 then return "lord_not_ready" end
    if lord:Energy() < skill.SkillValueConfig.EnergyConsumption then return "lord_no_energy" end
    if not game:FightGround():Fighting() then return "lord_fight_only" end
end

local function refresh()
    if not next(buttons) then return end
    local lord = game:LordItem()
    part(body, "Energy/Fill"):GetComponent(Engine.Image).FillAmount = lord:Energy() / math.max(lord:MaxEnergy(), 1)
    SetLabel(part(body, "Energy/Label"), string.format("%d/%d", math.floor(lord:Energy()), lord:MaxEnergy()))
    for button, skill in pairs(buttons) do
        local days = lord:GetLastCd(skill.SkillConfig.Id)
        SetLabel(part(button, "Cooldown"), days >= 1 and Localize("lord_days", days) or "")
        part(button, "Cover"):SetActive(refusal(skill) ~= nil)
    end
end

local function release(skill)
    local reason = refusal(skill)
    if reason then return Native.MessageTip.Create(reason) end
    game:LordItem():ReleaseSkill(skill.SkillConfig.Id)
end

local function show()
    for slot = 1, SLOTS do
        local button, skill = part(body, "Skill" .. slot), game:LordItem():GetSkillBySlot(slot)
        button:SetActive(skill ~= nil)
        if skill then
            buttons[button] = skill
            part(button, "Icon"):GetComponent(Engine.Image):SetSprite(Native.App.UI.LoadSprite(skill.SkillConfig.Icon))
            SetLabel(part(button, "Cost/Label"), tostring(skill.SkillValueConfig.EnergyConsumption))
            button:GetComponent(Native.Oxbow.UI.Button):AddClick(function() release(skill) end)
        end
    end
    body:SetActive(next(buttons) ~= nil)
    refresh()
end

function Awake()
    subscriber:Subscribe(Native.GameLoadedEvent, show, game)
    for _, event in ipairs {
        Native.LordEnergyChangedEvent, Native.LordLastCdChangedEvent, Native.GameDayPassedEvent,
        Native.GameFightStartedEvent, Native.GameFightRealStartedEvent, Native.GameFightFinishedEvent,
    } do
        subscriber:Subscribe(event, refresh, game)
    end
end

function OnDestroy()
    subscriber:Dispose()
end
