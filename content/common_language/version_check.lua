-- Decides whether this version of the application may go on.
-- The description is {"minVersion": "1.0.0", "storeUrl": "https://..."}; without a readable minimum everyone may.
local json = require "rapidjson"
local version = require "version"

function CheckVersion(text, onResult)
    local description = json.decode(text)
    local minimum = type(description) == "table" and description.minVersion
    local isTooOld = type(minimum) == "string" and version.IsNewer(minimum, version.Application)
    if isTooOld and type(description.storeUrl) == "string" and description.storeUrl:find("^https://") then
        Native.Engine.Application.OpenUrl(description.storeUrl)
    end
    onResult(not isTooOld)
end
