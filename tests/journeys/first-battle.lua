-- A new player wins the first chapter by real drags, and arrives home with its rewards.
local Battle = require "support/battle"
local Login = require "support/login"

Login.AsNewPlayer()
Battle.WaitForMove()
Drive.Shot("merge")

Battle.PlayUntil(function() return Battle.Game():Day() == 3 and Battle.Game():FightGround():Fighting() end)
Drive.Wait(3)
Drive.Shot("fight")

Battle.PlayUntil(function() return Drive.Find("SkillSelectLayer") end)
Drive.Wait(0.5)
Drive.Shot("skills")

Battle.WaitForMove()
Drive.Tap("PauseBtn")
Drive.Wait(0.5)
Drive.Shot("pause")
Drive.Tap("HeroSkillNode/Hero2/HeroQuality")
Drive.Wait(0.5)
Drive.Shot("hero-skills")
Drive.Tap("HeroDetailDialog/RootTrans/CloseButton")
Drive.Tap("ContinueBtn")

Battle.PlayUntil(Battle.IsOver)
Drive.WaitFor("GameVictoryLayer")
Drive.WaitGone("WaitAnim")
Drive.Wait(1)
Drive.Shot("victory")
Drive.Equal(#Drive.Server.Requests("settleChapter"), 1, "settlements")

Battle.GoHome()
Drive.WaitFor {contains = "2.", under = "Heading"}
Drive.Shot("home")
