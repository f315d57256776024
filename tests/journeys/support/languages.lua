-- Finds the entries of the settings' language list by the language they stand for.
local Languages = {}

-- Waits until the list shows the entry of that language id, such as "ChineseSimplified".
function Languages.Item(key, limit)
    return Drive.WaitUntil(function()
        for _, object in ipairs(Drive.FindAll {name = "Cell"}) do
            local item = object:GetComponent(Native.SettingLanguageItem)
            if item and item.Key == key then return object end
        end
        return nil
    end, limit, "the language " .. key)
end

return Languages
