-- Times the frames of a real fight, HUD included: a full board of heroes against a crowd that cannot die.
local ENEMIES = Drive.Parameter("enemies", 300)
local FRAMES = Drive.Parameter("frames", 600)
local WARM_UP_SECONDS = 5
local HEROES, GRADES = {101, 102, 103, 104}, {2, 3, 4}
local KINDS = {1001, 1002, 1003, 1004, 1005, 1006}
local ENDLESS_HP = 100000000

local function startBattle()
    Drive.Server.Arrange {chapter = 2, items = {[2] = 30}}
    Drive.Tap("Agreement", 30)
    Drive.Tap("NodeQQ")
    Drive.Tap("StartButton")
    Drive.WaitFor("HomeLayer")
    Drive.Wait(2)
    local manager = Native.GameManager.Instance()
    manager:StartLevel(2, Native.LevelMode.Main)
    local game = manager:SelfGame()
    Drive.WaitUntil(function() return game:Loaded() and game:OperationFinished() and not game:Pause() end)
    return game
end

local function fillBoard(game)
    local board, count = game:Board(), 0
    for y = 0, board:RowCount() - 1 do
        for x = 0, board:ColumnCount() - 1 do
            count = count + 1
            game:RemoveHero({x, y}, false)
            assert(game:CreateHero({x, y}, HEROES[(x + 2 * y) % #HEROES + 1], GRADES[count % #GRADES + 1]))
        end
    end
end

-- The crowd creeps, so that all of it stays on the field, and does the heroes no harm.
local function summonCrowd(game)
    local board = game:Board()
    for i = 1, ENEMIES do
        local enemy = game:EnemyRefresher():CreateEnemy(KINDS[i % #KINDS + 1])
        local column, row = math.random() * (board:ColumnCount() - 1), math.random() * 8 - 5
        enemy:InitMove(board, column, 0)
        enemy:GetGameObject():SetActive(true)
        local place = board:Index2Position(column, row)
        enemy:GetTransform():SetPosition {place.x, place.y, 0}
        enemy:SetSpeedRate(0.05)
        enemy:AddMaxHp(ENDLESS_HP)
        enemy:SetHeroAttack(0)
    end
end

local function medianFrameMilliseconds()
    local times = {}
    for frame = 1, FRAMES do
        local start = Drive.ProcessorSeconds()
        Drive.Frames()
        times[frame] = (Drive.ProcessorSeconds() - start) * 1000
    end
    table.sort(times)
    return times[FRAMES // 2]
end

math.randomseed(1)
local game = startBattle()
fillBoard(game)
game:EnemyRefresher():CustomEnemies {KINDS[1] .. ":0:0"}
game:ClearStep()
Drive.WaitUntil(function() return game:FightGround():Fighting() end)
summonCrowd(game)
Drive.Wait(WARM_UP_SECONDS)

local damageBefore = game:TotalDamage()
local milliseconds = medianFrameMilliseconds()
assert(game:FightGround():Fighting() and not game:Pause() and game:TotalDamage() > damageBefore, "nobody fought")
assert(#game:EnemyRefresher():AliveEnemyList() >= ENEMIES, "the crowd has thinned")

local drawCalls = Drive.Shot("battle-" .. ENEMIES)
Drive.Print(("battle_frame_ms %.3f"):format(milliseconds))
Drive.Print(("battle_draw_calls %d"):format(drawCalls))
Drive.Print(("peak_memory_mb %.0f"):format(Drive.PeakMegabytes()))
