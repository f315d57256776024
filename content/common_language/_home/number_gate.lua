-- The home screen's way into the number-gate game. It plays the first mission that is not won yet, or else the last.
local Missions = 3

local function request(command, body, onReply)
    local holder = Native.HttpManager.Instance():Command(command, body):SetMaskEnable(true)
    holder.OnSucceed = onReply
    Native.HttpHolderExtends.Send(holder, true)
end

local function play(mission)
    Native.ArcadeManager.Instance():StartGame {
        CreateGame = function()
            local game = Native.NumberGateGame()
            game.GameId = mission
            return game
        end,
        ProcessGameResult = function(_, game, won)
            if not won then return end
            request("settleNumberGate", {missionId = mission}, function(reply)
                Native.CommonResponseDataHandle.UpdateDataResponse(reply)
                game:SendSettleEvent(reply.firstPass)
            end)
        end,
    }
end

function Awake()
    self:GetComponent(Native.Oxbow.UI.Button):AddClick(function()
        request("getNumberGate", {}, function(reply) play(math.min(reply.won + 1, Missions)) end)
    end)
end
