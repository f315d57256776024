// All that the indexes ask about the player and the running battle, and the one thing that they report.
#include "config/indexes/PlayerFacts.h"

#include "battle/Game.h"
#include "battle/skills/SkillSet.h"
#include "data/DB.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/LordUtility.h"
#include "meta/progression/SkinManager.h"
#include "platform/analytics/LogEvent.h"

namespace App::Config::PlayerFacts {

// Passes each question on to the store or service that holds the answer and keeps no state, so an
// answer is as current as its source. Missing heroes and lords become empty optionals here, which
// spares the indexes the stores' own types. Facts about a running battle come from the `Game`
// passed in, not from the player's stored data.
std::optional<int> HeroLevel(int heroId) {
    // The pointer leads into the store, so the level is copied out. An owned hero of level 0 stays
    // distinct from one that is not owned.
    const int* level = DB::Hero->Contents.AsDict().Find(heroId);
    return level ? std::optional(*level) : std::nullopt;
}

int TalentLevel(int talentId) {
    return DB::Hero->Talents.GetOrDefault(talentId);
}

bool IsInLineUp(int heroId) {
    return DB::Hero->Appear.Contains(heroId);
}

int ItemCount(int itemId) {
    return BagManager::Instance()->GetItemCount(itemId);
}

std::optional<LordRank> RankOfLord(int lordId) {
    const auto lord = DB::Lords->GetLordById(lordId);
    if (!lord) return std::nullopt;
    return LordRank{lord->Level(), lord->Star()};
}

Base::Ref<HeroSkinConfig> WornSkin(int heroId) {
    return SkinManager::Instance()->GetHeroSkinConfig(heroId);
}

Base::Ref<HeroSkinConfig> SkinOf(int skinId) {
    return SkinManager::Instance()->GetSkinConfig(skinId);
}

List<int> HeroesIn(GamePlay::Game& game) {
    return game.AppearHeroes().Keys();
}

int DayOf(GamePlay::Game& game) {
    return game.Day();
}

int TimesLearned(GamePlay::Game& game, int skillValueId) {
    return game.SkillSet()->GetLearnedSkillValueCount(skillValueId);
}

void ReportBondUnlock(int bondId, int bondLevel) {
    const auto event = LogEvent::I()->Track("Hero_Bond_Unlock")->IsNew()->AddMaxChapter();
    // `Send` comes last, once both values are attached.
    event->Add("Bond_ID", bondId)->Add("Bond_level", bondLevel)->Send();
}

Base::Ref<LordSkillValueConfig> EffectiveLordSkill(int level, int star, int skillId) {
    return Lord::LordUtility::GetEffectiveSkillValueConfig(level, star, skillId);
}

}  // namespace App::Config::PlayerFacts
