-- Announces the step that a tactical order has reached.

function Awake()
    close:GetComponent(Native.Oxbow.UI.Button):AddClick(function()
        self:GetComponent(Native.OrderSkillLayer):Close()
    end)
end

function Initialize(_, progress, orderId)
    local row = Native.ConfigManager.GetConfig(Native.TacticalOrderConfigTable):GetRowData(orderId)
    icon:GetComponent(Engine.Image):SetSprite(Native.App.UI.LoadSprite(row.Icon))
    SetLabel(order, Localize("skill_order_step", Localize(row.Name), progress))
    SetLabel(description, Localize(row.Des))
end
