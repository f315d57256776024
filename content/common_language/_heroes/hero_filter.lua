-- The dialog that sorts and filters a list of heroes. Each choice is a toggle that is named after its value.
local Attribute, Quality = 1, 2
local setter

local function bind(group, isOn, onChange)
    for _, toggle in ipairs(group:GetComponentsInChildren(Engine.Toggle)) do
        local value = tonumber(toggle:Name():match("%d+"))
        toggle:SetIsOn(isOn(value))
        toggle.OnValueChanged:AddListener(function(on) onChange(value, on) end)
    end
end

local function bindFilter(group, kind)
    bind(group, function(value) return not setter:IsEmptyFilter(kind) and setter:ContainsFilter(kind, value) end,
         function(value, on)
             if on then setter:AddFilter(kind, value) else setter:RemoveFilter(kind, value) end
         end)
end

function Initialize(filterSetter)
    setter = filterSetter
    setter:CancelSet()
    bind(orders, function(tag) return tag == setter:SortTag() end, function(tag, on)
        if on then setter:SetSort(tag) end
    end)
    bindFilter(qualities, Quality)
    bindFilter(attributes, Attribute)
    confirm:GetComponent(Native.Oxbow.UI.Button):AddClick(function()
        setter:ConfirmSet()
        self:GetComponent(Native.LayerContent):Close()
    end)
end
