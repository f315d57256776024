// The one-click formation: spends every step on a board laid out by a recipe.
#include "battle/board/automerge/AutoMergeCore.h"

#include "base/Parse.h"
#include "base/Random.h"
#include "base/Text.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/board/merging/MergeTip.h"
#include "battle/skills/SkillSet.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "config/tables/TileTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::AutoMerge {

namespace {

using Recipe = Ref<OneClickFormationConfig>;

// Trades the remaining steps for a board full of heroes and has that board solved. AutoMergeAsync
// sets the order: spend the steps, lay out the board, solve it, with a pause around each stage.
// MergeBoard does the layout: it picks a recipe and parses its rules, rolls heroes for the lineup,
// fits their number to the cells, deals them into rows and puts them on the board. The parsed
// rules are kept in members, so LoadConfig must succeed before the heroes are rolled and dealt.
constexpr float SecondsBeforeLayout = 3;
constexpr float SecondsBeforeSolve = 2;
constexpr float SecondsBeforeFight = 1;
constexpr int DiamondQuality = 2;
constexpr int TicketQuality = 3;

// The grade takes the low eight bits and the quality those above: quality 2 with grade 3 gives 512
// + 3 = 515. Keys stay distinct as long as grades lie between 0 and 255.
int RuleKey(int quality, int grade) {
    return grade | quality << 8;
}

int QualityOf(int heroID) {
    return ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(heroID)->Quality;
}

List<int> ParseEntry(const std::string& entry) {
    return Strings::Split(entry, ':').Select([](const std::string& number) { return ParseInt(number); });
}

/// Of the recipes that `step` allows, those that ask for the most.
List<Recipe> RecipesFor(int step) {
    List<Recipe> recipes = ConfigManager::GetConfig<OneClickFormationConfigTable>()->Rows().Values();
    recipes.RemoveAll([&](const Recipe& row) { return row->MinStep > step; });
    const Recipe highest = EnumerableExtend::MaxObject(recipes, [](const Recipe& row) { return row->MinStep; });
    // With 12 steps and recipes that start at 0, 10, 10 and 20, the two that start at 10 remain.
    return recipes.Where([&](const Recipe& row) { return row->MinStep == highest->MinStep; });
}

template <class T>
void MoveFromEnd(List<T>& from, List<T>& to, int count) {
    // A count of zero or less moves nothing, and a short source gives what it has.
    for (int i = 0; i < count && !from.IsEmpty(); ++i) to.Add(from.TakeLast());
}

}  // namespace

Task<> AutoMergeCore::DoAutoMerge(int state, CancellationToken cancellationToken) {
    return Run([&] { return AutoMergeAsync(state, cancellationToken); });
}

Task<> AutoMergeCore::AutoMergeAsync(int state, CancellationToken cancellationToken) {
    const auto game = Game();
    game->MergeTip()->Reset();
    // Read before ClearStep spends the steps, because the recipe is chosen by this number.
    const int step = game->Step();
    ClearStep();
    game->DispatchEvent<AutoMergeStartEvent>();
    co_await Delay(SecondsBeforeLayout, cancellationToken);

    MergeBoard(step, state);
    co_await Delay(SecondsBeforeSolve, cancellationToken);

    co_await game->Solver()->SolveAsync(cancellationToken);
    game->MergeTip()->Reset();
    // Spends whatever steps are there after the solve, before the finish event goes out.
    ClearStep();
    game->DispatchEvent<AutoMergeFinishedEvent>();
    co_await Delay(SecondsBeforeFight, cancellationToken);
}

void AutoMergeCore::ClearStep() {
    if (Game()->Step() > 0) Game()->ConsumeStep(Game()->Step());
}

void AutoMergeCore::MergeBoard(int step, int mergeQuality) {
    // A first run with 12 steps keeps 12 for later runs, even if they start with 5. A value below
    // 1 is not kept for good, so the next call may still set it.
    if (_step < 1) _step = step;
    _mergeQuality = mergeQuality;
    if (!LoadConfig()) return;

    List<HeroData> heroes;
    for (const auto& [heroID, level] : Game()->AppearHeroes()) CreateHeroesIntoList(heroID, level, heroes);
    FixCreateHeroDataListCount(heroes);
    CreateHeroesIntoBoard(CreateFillMap(heroes));
}

bool AutoMergeCore::LoadConfig() {
    _mergeConfig = SelectMergeConfig();
    if (!_mergeConfig) return false;
    ParseHeroCreateConfig(_mergeConfig->CreateRule);
    // Without a create rule there is nothing to roll. Fill rules may be absent, since
    // CreateFillMap deals the heroes they do not claim into the free cells.
    if (_heroCreateConfigDictionary.IsEmpty()) return false;

    _fillRuleConfigList.Clear();
    // Mends a stall: an empty fill-rule entry would fail the run after its steps are spent, and no fight would start.
    for (const std::string& entry : Strings::SplitNonEmpty(_mergeConfig->FillRule, "|")) {
        // The order is row, grade, count: "1:2:3" reserves up to three places in row 1 for heroes
        // of grade 2.
        const List<int> numbers = ParseEntry(entry);
        _fillRuleConfigList.Add({numbers[0], numbers[1], numbers[2]});
    }
    return true;
}

Recipe AutoMergeCore::SelectMergeConfig() const {
    const List<Recipe> candidates = RecipesFor(_step);
    if (candidates.IsEmpty()) return nullptr;

    const auto learned = [this](int skill) { return Game()->SkillSet()->GetLearnedSkillValueCount(skill) > 0; };
    // A recipe that requires no skill is not related, as Any finds nothing in an empty list. It
    // can be chosen only when no candidate has a learned skill.
    const List<Recipe> related = candidates.Where([&](const Recipe& row) { return row->RequireSkills.Any(learned); });
    const List<Recipe> fulfilled =
        related.Where([&](const Recipe& row) { return row->RequireAll == 1 && row->RequireSkills.All(learned); });
    const List<Recipe>& preferred = !fulfilled.IsEmpty() ? fulfilled : !related.IsEmpty() ? related : candidates;
    // The recipes that are fully met go before the related ones, and those before the rest.
    // Weights decide only within the chosen group, and the draw gives an index into it.
    return preferred[ListExtend::Weight(preferred, [this](const Recipe& row) { return GetWeight(row); })];
}

int AutoMergeCore::GetWeight(const Recipe& row) const {
    return _mergeQuality == DiamondQuality || _mergeQuality == TicketQuality ? row->DiamonWeight : row->FreeWeight;
}

void AutoMergeCore::ParseHeroCreateConfig(const std::string& text) {
    _heroCreateConfigDictionary.Clear();
    List<std::string> entries = Strings::Split(text, '|');
    // Split keeps empty pieces, so a text that ends in '|' has an empty last entry. It is dropped
    // here, or it would be reported as malformed.
    if (!entries.IsEmpty() && entries.Last().empty()) entries.TakeLast();
    try {
        for (const std::string& entry : entries) {
            const List<int> numbers = ParseEntry(entry);
            const HeroCreateConfig config{numbers[0], numbers[1], numbers[2], numbers[3]};
            _heroCreateConfigDictionary.Set(RuleKey(config.Quality, config.Grade), config);
        }
    } catch (const Error& error) {
        Log::Error(Format("【自动合成】解析Create Rule字段错误:{0}", error.what()));
    }
}

bool AutoMergeCore::TryGetHeroCreateConfig(int quality, int grade, HeroCreateConfig& config) const {
    // A missing rule leaves zero counts in config, so callers must go by the result to tell it
    // from a rule that asks for none.
    config = _heroCreateConfigDictionary.GetOrDefault(RuleKey(quality, grade));
    return _heroCreateConfigDictionary.ContainsKey(RuleKey(quality, grade));
}

bool AutoMergeCore::HasDefaultTurningSkill(int heroID) const {
    return Game()->SkillSet()->GetHeroFieldValue(heroID, SkillField::AllHeroUpgrade) > 0;
}

void AutoMergeCore::CreateHeroesIntoList(int heroID, int level, List<HeroData>& list) const {
    const int quality = QualityOf(heroID);
    const int shift = HasDefaultTurningSkill(heroID) ? 1 : 0;
    // The shift moves the rules up by one grade. With a maximum of 5, a shifted hero gets grades 2
    // to 5 from the rules for 1 to 4, and the rule for 5 is not used.
    for (int grade = 1 + shift; grade <= BoardSupport::MaxGradeOf(heroID); ++grade) {
        HeroCreateConfig config;
        if (!TryGetHeroCreateConfig(quality, grade - shift, config)) continue;
        // The upper bound is exclusive, hence the added 1: counts of 1 and 3 call Range(1, 4),
        // which gives 1, 2 or 3.
        for (int left = Random::Range(config.MinCount, config.MaxCount + 1); left > 0; --left) {
            list.Add({heroID, quality, grade, level});
        }
    }
}

void AutoMergeCore::FixCreateHeroDataListCount(List<HeroData>& list) const {
    const int cells = Game()->Board()->RowCount() * Game()->Board()->ColumnCount();
    if (list.Count() > cells) {
        // Sorted so that the cut drops the lowest grades first and, within a grade, the lowest
        // qualities. For 30 cells and 34 heroes, the last four go.
        list.SortByDescending([](const HeroData& hero) { return std::pair(hero.Grade, hero.Quality); });
        list.Resize(cells);
    }
    const Map<int, int>& lineup = Game()->AppearHeroes();
    const List<int> heroIDs = lineup.Keys();
    while (list.Count() < cells) {
        const int heroID = Random::Pick(heroIDs);
        // Fillers come in at the hero's entry grade, which is 2 with the skill and 1 without. The
        // lineup must hold a hero whenever the list is short.
        list.Add({heroID, QualityOf(heroID), HasDefaultTurningSkill(heroID) ? 2 : 1, lineup[heroID]});
    }
}

AutoMergeCore::FillMap AutoMergeCore::CreateFillMap(const List<HeroData>& list) const {
    const int columns = Game()->Board()->ColumnCount();
    Map<int, List<HeroData>> byGrade;
    for (const HeroData& hero : list) byGrade.GetOrAdd(hero.Grade).Add(hero);
    // Heroes are taken from the end of a group, so without the shuffle those added last would
    // always get the reserved places.
    for (auto& group : byGrade) ListExtend::Shuffle(group.Value);

    FillMap rows(Game()->Board()->RowCount());
    for (const FillRuleConfig& rule : _fillRuleConfigList) {
        List<HeroData>& row = rows[rule.Row];
        if (List<HeroData>* group = byGrade.Find(rule.Grade)) {
            // Limited by the free places too: with 5 columns and 3 heroes already in the row, a
            // rule for 4 moves at most 2.
            MoveFromEnd(*group, row, Math::Min(rule.Count, columns - row.Count()));
        }
    }

    List<HeroData> rest;
    for (const auto& group : byGrade) rest.AddRange(group.Value);
    ListExtend::Shuffle(rest);
    // The list holds one hero for each cell, so what the rules left over is just enough to fill
    // every row.
    for (List<HeroData>& row : rows) MoveFromEnd(rest, row, columns - row.Count());
    return rows;
}

void AutoMergeCore::CreateHeroesIntoBoard(FillMap fillMap) {
    for (int y = 0; y < fillMap.Count(); ++y) {
        List<HeroData>& row = fillMap[y];
        // The reserved heroes were dealt first and would otherwise always stand at the start of
        // the row.
        ListExtend::Shuffle(row);
        for (int x = 0; x < row.Count(); ++x) {
            Game()->RemoveHero({x, y}, true);
            Game()->CreateHero({x, y}, row[x].ID, row[x].Grade);
        }
    }
}

}  // namespace App::GamePlay::AutoMerge
