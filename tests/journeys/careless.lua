-- The last chapter, with the heroes at their first level: a sensible player wins it; one who spends the few moves that
-- the skip button asks for on swaps that line nothing up, throws the rest of each day's moves away with that button and
-- never looks at a skill loses it.
-- long
local Battle = require "support/battle"
local Login = require "support/login"

local function kinds(board)
    local found = {}
    for x = 0, board:ColumnCount() - 1 do
        for y = 0, board:RowCount() - 1 do
            local item = board:Item(x, y):Item()
            local face = item and item:GetComponent(Native.IMerge)
            if face and face:CanMerge() then found[x .. "," .. y] = face:MergeID() end
        end
    end
    return found
end

local function lineThrough(cells, x, y)
    local function run(dx, dy)
        local length = 0
        while cells[x + dx * (length + 1) .. "," .. y + dy * (length + 1)] == cells[x .. "," .. y] do
            length = length + 1
        end
        return length
    end
    return 1 + math.max(run(1, 0) + run(-1, 0), run(0, 1) + run(0, -1))
end

-- The swap that makes the shortest line, none at all if it can, so that nothing grows; a swap of the turn when the last
-- one was refused, as those of a locked tile are.
local function worstSwap(board, turn, refused)
    local cells, worst, shortest, any = kinds(board), nil, math.huge, {}
    for x = 0, board:ColumnCount() - 1 do
        for y = 0, board:RowCount() - 1 do
            for _, step in ipairs {{1, 0}, {0, 1}} do
                local toX, toY = x + step[1], y + step[2]
                local from, to = x .. "," .. y, toX .. "," .. toY
                if cells[from] and cells[to] and cells[from] ~= cells[to] then
                    cells[from], cells[to] = cells[to], cells[from]
                    local length = math.max(lineThrough(cells, x, y), lineThrough(cells, toX, toY))
                    cells[from], cells[to] = cells[to], cells[from]
                    local swap = {board:Item(x, y), board:Item(toX, toY)}
                    any[#any + 1] = swap
                    if length < shortest then worst, shortest = swap, length end
                end
            end
        end
    end
    return table.unpack((not refused and worst) or any[turn % #any + 1])
end

local LastChapter = 5

Login.WithProgress {chapter = LastChapter}
Battle.DismissPopups()
Native.GameManager.Instance():StartLevel(LastChapter, Native.LevelMode.Main)
Battle.WaitForMove()
Battle.PlayUntil(Battle.IsOver)
Drive.WaitFor("GameVictoryLayer")
Drive.Print(("The sensible player won with %d of the wall left"):format(Battle.Game():Tower():Hp()))
-- Leaving from the result screen keeps no skill for the next battle.
Drive.WaitGone("WaitAnim")
Native.GameManager.Instance():ExitGame()
Battle.DismissPopups()

Native.GameManager.Instance():StartLevel(LastChapter, Native.LevelMode.Main)
Battle.WaitForMove()

local turn, refused = 0, false
for _ = 1, 3000 do
    if Battle.IsOver() then break end
    local card = Drive.Find("SkillSelectLayer/Cards/Card3")
    if card and card:GetComponent(Native.Oxbow.UI.Button):Interactable() then
        Drive.Tap(card)
    elseif Drive.Find("OrderSkillLayer/ButtonClose") then
        Drive.Tap("OrderSkillLayer/ButtonClose")
    elseif Drive.Find("GameResurrectionLayer") then
        Drive.Tap("GameResurrectionLayer/RootTrans/CloseButton")
        Drive.WaitGone("GameResurrectionLayer")
    elseif Drive.Find("SkipButton") and Battle.CanMove() then
        Drive.Tap("SkipButton")
        Drive.Wait(0.5)
    elseif Battle.CanMove() then
        turn = turn + 1
        local moves = Battle.Game():Step()
        local from, to = worstSwap(Battle.Game():Board(), turn, refused)
        Drive.Drag(Battle.PointOf(from), Battle.PointOf(to), 0.1)
        Drive.Wait(0.2)
        refused = Battle.Game():Step() == moves
    else
        Drive.Wait(0.2)
    end
end

Drive.WaitFor("GameFailureLayer", 60)
Drive.Print(("The careless player lost on day %d of %d"):format(Battle.Game():Day(),
                                                               Battle.Game():ChapterController():EndDay()))
Drive.WaitGone("WaitAnim")
Drive.Wait(1)
Drive.Shot("defeat")
Battle.GoHome()
