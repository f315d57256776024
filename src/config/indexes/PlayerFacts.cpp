// All that the indexes ask about the player and the running battle, and the one thing that they report.
#include "config/indexes/PlayerFacts.h"

#include "data/DB.h"

namespace App::Config::PlayerFacts {

namespace {

[[noreturn]] void ThrowNotConnected(const std::string& source) {
    throw InvalidOperationError("the configuration indexes are not connected to " + source + " yet");
}

}  // namespace

std::optional<int> HeroLevel(int heroId) {
    const int* level = DB::Hero->Contents.AsDict().Find(heroId);
    return level ? std::optional(*level) : std::nullopt;
}

int TalentLevel(int talentId) {
    return DB::Hero->Talents.GetOrDefault(talentId);
}

bool IsInLineUp(int heroId) {
    return DB::Hero->Appear.Contains(heroId);
}

int ItemCount(int /*itemId*/) {
    ThrowNotConnected("the bag");  // TODO(BagManager): GetItemCount
}

std::optional<LordRank> RankOfLord(int lordId) {
    const auto lord = DB::Lords->GetLordById(lordId);
    if (!lord) return std::nullopt;
    return LordRank{lord->Level(), lord->Star()};
}

Base::Ref<HeroSkinConfig> WornSkin(int /*heroId*/) {
    ThrowNotConnected("the skins");  // TODO(SkinManager): GetHeroSkinConfig
}

List<int> HeroesIn(GamePlay::Game& /*game*/) {
    ThrowNotConnected("the battle");  // TODO(Game): the keys of AppearHeroes
}

int DayOf(GamePlay::Game& /*game*/) {
    ThrowNotConnected("the battle");  // TODO(Game): Day
}

int TimesLearned(GamePlay::Game& /*game*/, int /*skillValueId*/) {
    ThrowNotConnected("the skill set");  // TODO(SkillSet): GetLearnedSkillValueCount
}

void ReportBondUnlock(int /*bondId*/, int /*bondLevel*/) {
    // TODO(LogEvent): "Hero_Bond_Unlock" with the builder's "IsNew" and "Max_Level_ID", then "Bond_ID" and "Bond_level"
    ThrowNotConnected("analytics");
}

}  // namespace App::Config::PlayerFacts
