-- The hero collection's buttons for the filter and for the guardians.
local collection, setter

function Awake()
    collection = self:GetComponent(Native.HeroesLayer)
    filterButton:GetComponent(Native.Oxbow.UI.Button):AddClick(function()
        setter = setter or Native.HeroFilterLuaSetter(collection)
        local dialog = OpenLayer(5, "ui/hero/HeroFilterDialog")
        dialog:GetComponent(Native.LuaBehaviour):CallFunctionObject("Initialize", setter)
    end)
    self:RegisterListener(Native.HeroItemListFilterResetEvent, function() setter = nil end)
end

-- Making a setter gives the collection the remembered order.
function Start()
    setter = Native.HeroFilterLuaSetter(collection)
end

function OnEnable()
    local guardians = Native.ConfigManager.GetConfig(Native.GuardianConfigTable):GetRowCount()
    local chapter = Native.ConfigManager.GetConfig(Native.ConstConfig).SupportSkillsUnlockChapter
    formationButton:SetActive(guardians > 0 and Native.DB.User:SafeMaxChapter() > chapter)
end

-- The collection drops its filter when it is left.
function OnDisable()
    setter = nil
end

function SelectTab(index)
    collection:OnClickSelectTabMenu(index)
end
