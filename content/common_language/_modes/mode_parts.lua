-- What the modes that scripts define are put together from.
local Parts = {}

local BoardKey = "Practice.Board"

-- The facts of a chapter's row, with nobody on the board yet.
function Parts.ChapterData(mode, chapterId)
    local chapter = Native.ChapterSteps.RequireChapter(chapterId)
    local data = Native.AnonymousChapterDataSource()
    data.Mode = mode
    data.ChapterID = chapterId
    data.EndDay = chapter.PassDay
    data.TowerHp = chapter.Hp
    data.EnemyDeathEffect = chapter.EnemyDeathEffect
    data.OnGetSceneId = function() return chapter.Scenes[1] end
    data.OnGetSkillBox = function(tier) return chapter["SkillBox" .. tier] end
    return data
end

-- The same with the player's heroes, talents and treasures.
function Parts.PlayerData(mode, chapterId)
    local data = Parts.ChapterData(mode, chapterId)
    for slot, hero in ipairs(Native.DB.Hero:GetAppearHeroes()) do data:SetHero(slot - 1, hero) end
    data:AddElementTalentRules()
    data:AddGlobalTalents(Native.GlobalTalentData.Instance():GetGlobalTalentValueListByMode(mode))
    data:AddPropertyData(Native.TreasureWarpData.Instance():GetTreasureProperties())
    Native.DB.User:SetChapter(chapterId)
    return data
end

-- Practice has nothing to settle with the server, so the screen is told at once that no rewards are coming.
function Parts.ShowResult(controller, game)
    Native.GameResultLayer.Create(game)
    controller:SendGamePlayResultReceivedEvent(game:Mode(), nil)
end

function Parts.SaveBoard(game)
    Native.PlayerPrefsOperator.SetString(BoardKey, game:SaveGameData():Serialize())
end

-- The board of the last line-up battle, or nil.
function Parts.SavedBoard()
    if not Native.PlayerPrefsOperator.IsHave(BoardKey) then return nil end
    return Native.GameData.Deserialize(Native.PlayerPrefsOperator.GetString(BoardKey, ""))
end

return Parts
