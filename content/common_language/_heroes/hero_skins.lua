-- The skin dialog of one hero. The server checks ownership and price; this only offers what makes sense.
local ForSale = 1
local heroId
local cells = {}

local function skins() return Native.SkinManager.Instance() end

local function owns(skin)
    return skin.Id == skins():GetHeroDefaultSkinID(heroId) or Native.DB.Skin.Bought:Contains(skin.Id)
end

local function button(cell, name) return cell:GetTransform():Find(name):GetGameObject() end

local function refresh()
    local worn = skins():GetHeroSkinID(heroId)
    for _, cell in ipairs(cells) do
        local skin, owned = cell.skin, owns(cell.skin)
        button(cell.object, "Worn"):SetActive(skin.Id == worn)
        button(cell.object, "Wear"):SetActive(owned and skin.Id ~= worn)
        button(cell.object, "Buy"):SetActive(not owned and skin.LockType == ForSale)
    end
end

local function fill(cell, skin)
    local object = cell.object
    local find = function(path) return object:GetTransform():Find(path) end
    find("Portrait/Icon"):GetComponent(Engine.Image):SetSprite(Native.App.UI.LoadSprite(skin.Icon))
    SetLabel(find("Name"), Localize(skin.SkinName))
    SetLabel(find("Description"), Localize(skin.ShowDes ~= "" and skin.ShowDes or "hero_skin_default"))
    SetLabel(find("Buy/Row/Label"), tostring(skin.LockValue))
    find("Worn"):GetComponent(Native.Oxbow.UI.Button):SetInteractable(false)
    find("Wear"):GetComponent(Native.Oxbow.UI.Button):AddClick(function() skins():UseSkin(skin.Id) end)
    find("Buy"):GetComponent(Native.Oxbow.UI.Button):AddClick(function()
        local currency = tonumber(skin.LockParam)
        if Native.BagManager.Instance():GetItemCount(currency) < skin.LockValue then
            Native.MessageLackLayer.Create(currency)
        else
            skins():BuySkin(skin.Id)
        end
    end)
end

function Initialized(id)
    heroId = id
    for _, skin in ipairs(skins():GetHeroSkinList(heroId)) do
        local object = Engine.Instantiate(card, content:GetTransform())
        object:SetName("Skin" .. skin.Id)
        object:SetActive(true)
        local cell = {object = object, skin = skin}
        fill(cell, skin)
        cells[#cells + 1] = cell
    end
    refresh()
end

function Start()
    self:RegisterListener(Native.HeroSkinUpdate, function(event)
        -- 0 when any hero's skin may have changed.
        if event:HeroId() == heroId or event:HeroId() == 0 then refresh() end
    end)
end
