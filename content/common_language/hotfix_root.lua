-- Runs before every other script and installs the patches that a release needs. See docs/scripting.md.

-- Each entry mends the methods of one class:
--     {class = Native.App.Bag.BagManager, upTo = "1.0.0", methods = {GetItemCount = function(self, id) ... end}}
-- `upTo` is the last application version that has the fault, so that a patch never shadows the real fix.
local fixes = {}

local version = require "version"
local hotfix = {}

local function install(fix, isOn)
    for name, replacement in pairs(fix.methods) do
        Native.Patch(fix.class, name, isOn and replacement or nil)
    end
end

function hotfix.Apply(fix)
    if not fix.upTo or not version.IsNewer(version.Application, fix.upTo) then install(fix, true) end
end

function hotfix.Clear(fix)
    install(fix, false)
end

for _, fix in ipairs(fixes) do
    hotfix.Apply(fix)
end

return hotfix
