-- A piece of the lord's equipment on a large reward card.
function SetData(equipId, count)
    item:GetComponent(Native.CommonItem):FreshEquipUI(equipId, count)
end
