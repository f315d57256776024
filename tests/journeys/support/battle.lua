-- Plays a battle as a fair player would: by real drags, always the swap that makes the longest line.
local Battle = {}

function Battle.Game()
    return Native.GameManager.Instance():SelfGame()
end

function Battle.PointOf(slot)
    local world = slot:Position()
    local point = Native.Engine.Camera.Main():WorldToScreenPoint {world.x, world.y, 0}
    return {point.x, point.y}
end

-- What each cell merges with, by "x,y"; nil where nothing can. A swap needs both cells free to move and to fill:
-- a chained cell, which shows its lock, is neither.
local function readBoard(board)
    local kinds, movable = {}, {}
    for x = 0, board:ColumnCount() - 1 do
        for y = 0, board:RowCount() - 1 do
            local slot = board:Item(x, y)
            local item = slot:Item()
            local face = item and item:GetComponent(Native.IMerge)
            if face and face:CanMerge() then kinds[x .. "," .. y] = face:MergeID() end
            movable[x .. "," .. y] = item and slot:Interactable() and slot:CanFill()
        end
    end
    return kinds, movable
end

local function lineThrough(kinds, x, y)
    local function run(dx, dy)
        local length = 0
        while kinds[x + dx * (length + 1) .. "," .. y + dy * (length + 1)] == kinds[x .. "," .. y] do length = length + 1 end
        return length
    end
    return 1 + math.max(run(1, 0) + run(-1, 0), run(0, 1) + run(0, -1))
end

-- `turn` varies the choice among equally good swaps.
local function bestSwap(board, turn)
    local kinds, movable = readBoard(board)
    local best, longest = {}, 0
    for x = 0, board:ColumnCount() - 1 do
        for y = 0, board:RowCount() - 1 do
            for _, step in ipairs {{1, 0}, {0, 1}} do
                local toX, toY = x + step[1], y + step[2]
                local from, to = x .. "," .. y, toX .. "," .. toY
                if kinds[from] and kinds[to] and kinds[from] ~= kinds[to] and movable[from] and movable[to] then
                    kinds[from], kinds[to] = kinds[to], kinds[from]
                    local length = math.max(lineThrough(kinds, x, y), lineThrough(kinds, toX, toY))
                    kinds[from], kinds[to] = kinds[to], kinds[from]
                    if length > longest then best, longest = {}, length end
                    if length == longest then best[#best + 1] = {board:Item(x, y), board:Item(toX, toY)} end
                end
            end
        end
    end
    if #best == 0 then error("no swap is left on the board") end
    return table.unpack(best[turn % #best + 1])
end

local function skillIsOffered()
    local card = Drive.Find("SkillSelectLayer/Cards/Card1")
    return card and card:GetComponent(Native.Oxbow.UI.Button):Interactable()
end

-- A screen over the board holds its touches: an advert, or the waiting mask, unseen for the first seconds of a battle.
function Battle.CanMove()
    local game = Battle.Game()
    if not (game and game:Loaded() and not game:Pause() and game:Step() > 0 and game:OperationFinished()) then
        return false
    end
    local board = game:Board()
    local middle = board:Item(board:ColumnCount() // 2, board:RowCount() // 2)
    return not Drive.Find("TransitionLayer") and not Drive.Find("TutorialsView") and Drive.CanReach(middle:GetGameObject())
end

function Battle.IsOver()
    return Drive.Find("GameVictoryLayer") or Drive.Find("GameFailureLayer")
end

-- Counted for each battle, so that the same seed and the same board give the same moves in every battle of a run.
local turn, turnBattle = 0, nil

-- The swaps that the board refused, each with the board's picture.
Battle.Refused = 0

-- The tactical-order screens that were closed, and what to do before each closes.
Battle.OrdersSeen = 0
Battle.OnOrder = nil

function Battle.Move()
    local game = Battle.Game()
    if game:GetGameUniqueID() ~= turnBattle then turn, turnBattle = 0, game:GetGameUniqueID() end
    turn = turn + 1
    local from, to = bestSwap(game:Board(), turn)
    local items = {from:Item(), to:Item()}
    Drive.Drag(Battle.PointOf(from), Battle.PointOf(to), 0.1)
    Drive.Wait(0.2)
    -- A refused item springs back, and both cells hold what they held.
    if from:Item() == items[1] and to:Item() == items[2] then
        Battle.Refused = Battle.Refused + 1
        Drive.Shot("refused-" .. Battle.Refused)
    end
end

-- Moves and picks skills until `condition` holds. With `idle`, it only picks.
function Battle.PlayUntil(condition, idle)
    for _ = 1, 6000 do
        if condition() then return end
        if Drive.Find("TutorialsView/SkipButton") then
            Drive.Tap("TutorialsView/SkipButton")
        elseif skillIsOffered() then
            Drive.Tap("SkillSelectLayer/Cards/Card1")
        elseif Drive.Find("OrderSkillLayer/ButtonClose") then
            Battle.OrdersSeen = Battle.OrdersSeen + 1
            if Battle.OnOrder then Battle.OnOrder() end
            Drive.Tap("OrderSkillLayer/ButtonClose")
            Drive.WaitGone("OrderSkillLayer")
        elseif Drive.Find("GameResurrectionLayer") then
            Drive.Tap("GameResurrectionLayer/RootTrans/CloseButton")
            Drive.WaitGone("GameResurrectionLayer")
        elseif not idle and Battle.CanMove() then
            Battle.Move()
        else
            Drive.Wait(0.2)
        end
    end
    Drive.Shot("stuck")
    error("the battle does not get there")
end

function Battle.WaitForMove()
    Battle.PlayUntil(Battle.CanMove, true)
end

-- Waits for the home screen, and closes the celebrations that greet the player there.
function Battle.DismissPopups()
    Drive.WaitUntil(function() return Drive.Find("HomeLayer") or Drive.Find("GiftEntry") end, 30, "the home screen")
    Drive.Wait(1.5)
    while Drive.Find("ButtonClose") do
        local buttons = Drive.FindAll("ButtonClose")
        Drive.Tap(buttons[#buttons])
        Drive.Wait(1)
    end
    while Drive.Find("GiftEntry") do
        Drive.Tap("GiftEntry/Footer/CloseButton")
        Drive.Wait(1)
    end
end

-- From the result screen, through the lottery if there is one, to the home screen with its popups dismissed.
function Battle.GoHome()
    Drive.WaitGone("WaitAnim")
    Drive.Tap("CloseBtn")
    Drive.Wait(0.3)
    if Drive.Find("RetainSkillsLayer") then
        Drive.Tap("DriveLoopTrain/ButtonStart")
        Drive.WaitGone("RetainSkillsLayer")
    end
    Battle.DismissPopups()
end

return Battle
