-- Fills the gallery's list with the numbers of its rows.
function GetItemPrefab() return row end
function GetItemSize() return 130 end
function OnItemShown(item, index) item:GetComponentInChildren(Native.Engine.Text):SetText("Row " .. index) end
function Start() self:GetComponent(Native.App.UI.Utility.UIComplexListView):AddMultipleNewItems(30) end
