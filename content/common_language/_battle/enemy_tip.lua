-- Names and describes the enemy on the card that introduces it.

function SetDesc(enemyId)
    local enemy = Native.ConfigManager.GetConfig(Native.EnemyConfigTable):GetRowData(enemyId)
    SetLabel(title, Localize(enemy.Name))
    SetLabel(description, Localize(enemy.Desc))
end
