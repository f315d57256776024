// Rules that start a battle with skills.
#include "battle/rules/SkillRules.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/skills/SkillSet.h"
#include "config/ConfigManager.h"

namespace App::GamePlay::Rules {

namespace {

/// A hero's skills, and a skill's value rows, are numbered from its id followed by "01".
int FirstIdUnder(int id) {
    // Hero 12 has its first skill at 1201, and skill 1201 its first value row at 120101. Two
    // digits leave room for 99 entries under an id; a hundredth would be numbered 1300, outside
    // the range of 12.
    return id * 100 + 1;
}

// These are the two fields that GameStartHeroTurning handles.
bool UpgradesHeroes(int field) {
    return field == static_cast<int>(SkillField::InSceneHeroUpgrade) ||
           field == static_cast<int>(SkillField::AllHeroUpgrade);
}

/// An absent list has no heroes.
template <class Hero>
bool Includes(const ListRef<Hero>& heroes, int id) {
    return heroes && heroes->Any([&](const Hero& hero) { return hero.ID == id; });
}

/// Learns every row, at its best value, of the groups that pass.
template <class Test>
void LearnGroups(SkillSet& skills, Test test) {
    for (const auto& group : skills.ValidSkillGroups()) {
        if (!test(*group)) continue;
        for (const auto& [grade, row] : group->SkillValueConfigs()) skills.LearnSkill(row, row->ValueMax);
    }
}

}  // namespace

void GameStartExtraSkillRule::OnGameWillStart() {
    _game = Game();
    // Only registers the job: the skill is learned once the board has been filled, not at this
    // call.
    _game->RegisterPostLevelLoadAfterBoardFillingAsyncJob(Bind(this, &GameStartExtraSkillRule::LearnSkill));
}

Task<> GameStartExtraSkillRule::LearnSkill(CancellationToken token) {
    const auto row = ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(_skillID);
    return _game->SkillSet()->AddSkill(row, _value, token);
}

// The field decides when the job runs, after the board is filled or before. With any other field
// nothing is registered, and the rule has no effect.
void GameStartHeroTurning::OnGameWillStart() {
    const GamePlay::Game::PostLoadJob job = Bind(this, &GameStartHeroTurning::LearnTransferSkill);
    const auto field = static_cast<SkillField>(_typeParam);
    _game = Game();
    if (field == SkillField::InSceneHeroUpgrade) _game->RegisterPostLevelLoadAfterBoardFillingAsyncJob(job);
    if (field == SkillField::AllHeroUpgrade) _game->RegisterPostLevelLoadBeforeBoardFillingAsyncJob(job);
}

Task<> GameStartHeroTurning::LearnTransferSkill(CancellationToken token) {
    // The strong reference keeps the battle alive across the awaits in the loop.
    const Ref<GamePlay::Game> game = _game.Lock();
    for (const int id : GetTransferHeroSkillIDList()) {
        const auto row = ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(id);
        // A hero without a skill of the wanted field names a value row that does not exist: reading it would throw
        // out of the battle's loading.
        if (row) co_await game->SkillSet()->AddSkill(row, row->ValueMax, token);
    }
}

// A hero without a fitting skill still uses up a draw, so fewer than _count may learn one. If
// _count exceeds the number of heroes, each is drawn once.
List<int> GameStartHeroTurning::GetTransferHeroSkillIDList() const {
    List<int> heroes = _game->AppearHeroes().Keys();
    List<int> ids;
    while (ids.Count() < _count && !heroes.IsEmpty()) {
        // Moving the pick to the end and taking it off prevents a second draw. From {7, 8, 9}, a
        // draw of index 0 gives {9, 8, 7}; 7 is taken, and {9, 8} remain.
        std::swap(heroes[Random::Range(0, heroes.Count())], heroes.Last());
        ids.Add(GetTurnSkillValueID(heroes.TakeLast()));
    }
    return ids;
}

int GameStartHeroTurning::GetTurnSkillValueID(int heroID) const {
    const auto skills = ConfigManager::GetConfig<SkillConfigTable>();
    int id = FirstIdUnder(heroID);
    // Stops at the first skill with the field or at the first id without a row, so a hero's skills
    // must be numbered without gaps. If 1202 fits, the result is 120201.
    for (auto skill = skills->GetRowData(id); skill && skill->FieldId != _typeParam; skill = skills->GetRowData(id))
        ++id;
    // Only a negative hero id gets below 1 here, as hero 0 already starts at 1.
    return id < 1 ? 0 : FirstIdUnder(id);
}

void GameStartGlobalSkillFieldRule::OnGameWillStart() {
    Game()->SkillSet()->AddGlobalFieldValue(_field, _value);
}

void GameStartAddHeroAllSkillsRule::OnGameWillStart() {
    const auto guardians = Game()->ChapterDataSource()->GuardianHeroes();
    // If the guardians' list is absent, no hero is held back by it.
    LearnGroups(*Game()->SkillSet(), [&](const SkillSet::SkillGroup& group) {
        return group.HeroID != 0 && !UpgradesHeroes(group.SkillConfig()->FieldId) && !Includes(guardians, group.HeroID);
    });
}

void GameStartAddGuardianHeroSkillsRule::OnGameWillStart() {
    const auto lineup = Game()->ChapterDataSource()->AppearHeroes();
    // Guardians are recognised by their absence from the line-up, so without a line-up the skills
    // of all heroes pass. Skills that upgrade heroes are not left out here.
    LearnGroups(*Game()->SkillSet(), [&](const SkillSet::SkillGroup& group) {
        return group.HeroID != 0 && !Includes(lineup, group.HeroID);
    });
}

void GameStartAddAllGlobalSkillsRule::OnGameWillStart() {
    LearnGroups(*Game()->SkillSet(), [](const SkillSet::SkillGroup& group) { return group.HeroID <= 0; });
}

}  // namespace App::GamePlay::Rules
