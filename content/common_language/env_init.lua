-- Defines the globals that all scripts share. This script has a table of its own, so they are set through `_G`.
_G.Json = require "rapidjson"
_G.Engine = Native.Engine
_G.Await = Native.Await

-- The text of the current language, with the further arguments in place of {0}, {1} and so on.
function _G.Localize(key, ...)
    local text = Native.LanguageManager.Instance():GetLanguage(key, key)
    local arguments = {...}
    return (text:gsub("{(%d)}", function(index)
        local argument = arguments[index + 1]
        return argument and tostring(argument)
    end))
end

-- Sets the text of a label's object.
function _G.SetLabel(object, text)
    object:GetComponent(Engine.Text):SetText(text)
end

-- Opens a screen or a dialog by its "bundle/asset" path.
function _G.OpenLayer(layer, path)
    return Native.Oxbow.UI.Layer.LayerManager.Instance():LoadContent(layer, path)
end

local events = Native.Oxbow.EventSystem

-- Raises an event on the global dispatcher: `RaiseEvent(Native.DialogOpenEvent, "Shop")`.
function _G.RaiseEvent(class, ...)
    events.EventSender.DispatchEvent({Dispatcher = events.EventDispatcher.Global()}, class, {...})
end
