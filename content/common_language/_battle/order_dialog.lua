-- Announces the step that a tactical order has reached, and the skill that the step taught.

local function rowOf(rows, id)
    return Native.ConfigManager.GetConfig(rows):GetRowData(id)
end

function Awake()
    close:GetComponent(Native.Oxbow.UI.Button):AddClick(function()
        self:GetComponent(Native.OrderSkillLayer):Close()
    end)
end

function Initialize(_, progress, orderId)
    local order = rowOf(Native.TacticalOrderConfigTable, orderId)
    local steps = order.TacticalOrderCumulTime
    local step = 1
    for index, count in ipairs(steps) do
        if count == progress then
            step = index
            break
        end
    end
    SetLabel(title, Localize("skill_order_step", Localize(order.Name), step, #steps))

    -- The screen opens only for a step that taught a skill.
    local taught = rowOf(Native.TacticalOrderSkillConfigTable,
        Native.TacticalOrderData.Instance():GetSkillId(orderId, step))
    icon:GetComponent(Engine.Image):SetSprite(Native.App.UI.LoadSprite(taught and taught.Icon or order.Icon))
    SetLabel(skill, taught and Localize(taught.Name) or "")
    SetLabel(description, Localize(taught and taught.Des or order.Des))
end
