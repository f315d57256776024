// Snapshots of a board and of its learned skills: their text, and how a battle makes and takes them.
#include "battle/GameData.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/TileFactory.h"
#include "battle/board/items/TileItemCoin.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/skills/SkillSet.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"
#include "engine/reflect/JsonMapping.h"

namespace App::GamePlay {

using Config::Ref::SkillRef;

namespace {

template <class T>
Ref<T> TryRead(const std::string& json) {
    // An `Error` from parsing or from mapping the fields becomes null, so callers test the result
    // instead of catching. Other exception types pass through.
    try {
        return FromJson<Ref<T>>(Json::Parse(json));
    } catch (const Error&) {
        return nullptr;
    }
}

int LastIndexOf(const List<int>& ids, int id) {
    // The search runs from the end, so a repeated id gives its last place: 7 in {7, 9, 7} gives 2.
    // An empty list starts at -1 and returns it.
    int index = ids.Count() - 1;
    while (index >= 0 && ids[index] != id) --index;
    return index;
}

Ref<SkillRef::SkillGroup> FindGroupWith(const Game::SkillGroups& groups, int valueId) {
    // The value id may belong to any grade of a group, and the first group containing it wins.
    for (const auto& group : groups) {
        for (const auto& grade : group->SkillValueConfigs()) {
            if (grade.Value->Id == valueId) return group;
        }
    }
    return {};
}

}  // namespace

std::string GameData::Serialize() const {
    return ToJson(*this).Write();
}

Ref<GameData> GameData::Deserialize(const std::string& json) {
    return TryRead<GameData>(json);
}

int GameData::FindHeroCell(int row, int col, int heroCount) const {
    const auto rules = ConfigManager::GetConfig<GamePlayConst>();
    // Cells are stored row by row: if a row had 5 columns, row 2 and column 3 would give 3 + 2 * 5
    // = 13.
    const int index = col + row * rules->BoardInitColumnCount;
    // The bound comes from the configured size, so `BoardItems` must hold at least that many
    // cells.
    if (index >= rules->BoardInitColumnCount * rules->BoardInitRowCount) return -1;
    const int position = HeroPosition(BoardItems[index]);
    // A position beyond the line-up counts as no hero, which lets `GetHeroInfo` index
    // `appearHeroes` without a further check.
    return position >= 0 && position < heroCount ? index : -1;
}

std::pair<int, int> GameData::GetHeroInfo(int row, int col, const List<int>& appearHeroes) const {
    const int index = FindHeroCell(row, col, appearHeroes.Count());
    if (index < 0) return {0, 0};
    // Cell 35 is split into 35 >> 4 = 2, less 1 for position 1, and 35 & 15 = 3 for the grade.
    return {appearHeroes[HeroPosition(BoardItems[index])], BoardItems[index] & ItemInfoMask};
}

void GameData::SetHeroInfo(int row, int col, int id, int grade, const List<int>& appearHeroes) {
    const int index = FindHeroCell(row, col, appearHeroes.Count());
    const int position = LastIndexOf(appearHeroes, id);
    if (index >= 0 && position >= 0) BoardItems[index] = HeroCell(position, grade);
}

std::string GameSkillData::Serialize() const {
    return ToJson(*this).Write();
}

Ref<GameSkillData> GameSkillData::Deserialize(const std::string& json) {
    return TryRead<GameSkillData>(json);
}

Ref<GameData> Game::SaveGameData() const {
    // Cells store a place in this list instead of a hero id, so a snapshot has to be loaded
    // against a line-up in the same order.
    const List<int> lineup = _chapterDataSource->AppearHeroes()->Select([](const auto& hero) { return hero.ID; });
    const auto data = New<GameData>();
    for (const auto& slot : *_board) {
        int cell = slot->GetComponent<Tiles::Module::TileItemCoin>() ? GameData::CoinTypeID : GameData::EmptyID;
        if (const auto hero = slot->GetComponent<Tiles::Module::TileItemHero>()) {
            const int position = LastIndexOf(lineup, hero->HeroConfig()->Id);
            // Position 1 with grade 3 becomes 3 | (2 << 4) = 35. The grade has to stay within 15,
            // or its bits would run into the position.
            if (position >= 0) cell = GameData::HeroCell(position, hero->GradeConfig()->Grade);
        }
        // Each slot adds exactly one cell, even when empty, because loading pairs cells with slots
        // by order alone.
        data->BoardItems.Add(cell);
    }
    return data;
}

void Game::LoadGameData(const Ref<GameData>& data) {
    const auto heroes = _chapterDataSource->AppearHeroes();
    const List<ChapterSource::HeroData>& lineup = *heroes;
    int index = 0;
    for (const auto& slot : *_board) {
        // A snapshot shorter than the board ends the loading here, and the remaining slots keep
        // what they hold.
        if (!data->BoardItems.HasIndex(index)) return;
        const int cell = data->BoardItems[index++];
        const int position = GameData::HeroPosition(cell);
        // A cell that is neither a coin nor a hero of the line-up leaves its slot untouched, so
        // loading does not clear items already on the board.
        if (cell == GameData::CoinTypeID) {
            slot->SetItem(TileFactory::CreateCoin());
        } else if (lineup.HasIndex(position)) {
            const auto& hero = lineup[position];
            // The level comes from the current line-up, as the cell holds just position and grade.
            slot->SetItem(TileFactory::CreateHero(hero.ID, cell & GameData::ItemInfoMask, hero.Level));
        }
    }
}

Ref<GameSkillData> Game::SaveGameSkillData() const {
    const auto data = New<GameSkillData>();
    const auto& groups = _skillSet->ValidSkillGroups();
    const auto& learned = _skillSet->LearnedSkills();

    for (const auto& row : learned) {
        // Skills tied to a hero are left out here; those of guardians are gathered by the second
        // loop.
        if (ConfigManager::Instance()->SkillRef()->GetSkillGroup(row->SkillId)->HeroID != 0) continue;
        const auto group = FindGroupWith(groups, row->Id);
        if (!group) continue;
        const int field = group->SkillConfig()->FieldId;
        const auto& ownSkills = GameManager::Instance()->SelfGame()->SkillSet();
        const float value = ownSkills->GetHeroFieldValue(group->HeroID, field);
        data->GlobalSkillList.Add(row->Id);
        // Adding 0.5 before the floor rounds to the nearest thousandth: 0.3337 becomes 333.7, then
        // 334, and loads as 0.334. Rows sharing a field write the same key again.
        data->GlobalFieldMap.Set(field, Math::FloorToInt(value * GameSkillData::FieldScale + 0.5f));
    }

    for (const auto& guardian : ItemsOrNone(_chapterDataSource->GuardianHeroes())) {
        for (const auto& group : groups) {
            if (!guardian.Effective() || group->HeroID != guardian.ID) continue;
            for (const auto& row : learned) {
                // The match is on the skill, not on one grade, so every learned row of that skill
                // is listed.
                if (row->SkillId == group->SkillConfig()->Id) data->GuardianSkillList.Add(row->Id);
            }
        }
    }
    return data;
}

void Game::LoadGameSkillData(const Ref<GameSkillData>& data) {
    const auto learn = [&](const List<int>& valueIds) {
        for (const int valueId : valueIds) {
            // Mends a crash: an id without a row would add an empty row that every later walk of the learned list fails
            // on.
            if (const auto row = _skillSet->GetSkillValueConfig(valueId)) _skillSet->MarkLearned(row);
        }
    };
    learn(data->GlobalSkillList);
    for (const auto& [field, value] : data->GlobalFieldMap) {
        // `FieldScale` is a float, so the division keeps the fraction. Values are saved for global
        // skills alone; guardian skills are restored by their ids.
        _skillSet->AddGlobalFieldValue(static_cast<SkillField>(field),
                                       static_cast<float>(value) / GameSkillData::FieldScale);
    }
    learn(data->GuardianSkillList);
}

}  // namespace App::GamePlay
