// All that the indexes ask about the player and the running battle, and the one thing that they report.
#pragma once

#include "foundation/Prelude.h"

class HeroSkinConfig;
class LordSkillValueConfig;

namespace App::GamePlay {
class Game;
}

namespace App::Config::PlayerFacts {

struct LordRank {
    int Level = 0;
    int Star = 0;
};

/// Empty for a hero that is not owned.
std::optional<int> HeroLevel(int heroId);
/// Of a talent or a guardian; 0 when it is locked.
int TalentLevel(int talentId);
bool IsInLineUp(int heroId);
int ItemCount(int itemId);
/// Empty for a lord that is not owned.
std::optional<LordRank> RankOfLord(int lordId);
Base::Ref<HeroSkinConfig> WornSkin(int heroId);
/// The skin row of a skin id, as the skin service gives it.
Base::Ref<HeroSkinConfig> SkinOf(int skinId);
/// The lord rule's row in force for a level and star, which a script may have replaced.
Base::Ref<LordSkillValueConfig> EffectiveLordSkill(int level, int star, int skillId);

List<int> HeroesIn(GamePlay::Game& game);
int DayOf(GamePlay::Game& game);
int TimesLearned(GamePlay::Game& game, int skillValueId);

void ReportBondUnlock(int bondId, int bondLevel);

}  // namespace App::Config::PlayerFacts
