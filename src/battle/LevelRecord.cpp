// The members of a saved battle that have an encoding of their own.
#include "battle/LevelRecord.h"

#include "battle/board/TileFactory.h"
#include "battle/board/TileItemCreator.h"
#include "battle/board/items/TileItemGuardianHero.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/items/TileItemObstacle.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "config/tables/SkillTables.h"

namespace App::GamePlay::LevelRecord {

using ChapterSource::PropertyData;
using namespace Tiles;
using TileType = TileItemCreator::TileType;

namespace {

// Turns the board, the guardian slots, the learned skills and the chapter properties of a saved
// battle into compact JSON and back. Each slot becomes an object of the same four numbers,
// whatever it holds, and reading builds a new item from them through the factory. Skills are
// stored as ids and looked up again in the config table, so they take the values of the current
// table. Every Write has a Read that must change with it, or older records stop making sense.
Json ItemInfo(TileType type, int heroId = 0, int grade = 0, int level = 0) {
    return JsonObject{{"Type", type}, {"HeroID", heroId}, {"Grade", grade}, {"Level", level}};
}

// A member that is absent reads as 0, so a record may leave out numbers that its item does not
// need.
int NumberOf(const Json& info, const char* name) {
    const Json* number = info.AsObject().Find(name);
    return number ? number->AsInt() : 0;
}

TileType TypeOfItem(const Json& info) {
    return static_cast<TileType>(NumberOf(info, "Type"));
}

Json WriteSlot(const Ref<TileSlot>& slot) {
    // Empty slots must be handled first, as the last line takes whatever is left for a coin.
    if (slot->Vacant()) return ItemInfo(TileType::None);
    if (const auto hero = slot->GetComponent<Module::TileItemHero>()) {
        return ItemInfo(TileType::Hero, hero->HeroConfig()->Id, hero->GradeConfig()->Grade, hero->LevelConfig()->Level);
    }
    if (const auto obstacle = slot->GetComponent<Module::TileItemObstacle>()) {
        // An obstacle keeps its hit points in the HeroID field: with 3 left it is written with
        // HeroID 3, and ReadItem hands that number to CreateObstacle.
        return ItemInfo(TileType::Obstacle, obstacle->Hp());
    }
    // Any other occupied slot is written as a coin, so a new kind of item needs its own branch
    // both here and in ReadItem.
    return ItemInfo(TileType::Gold);
}

Ref<TileItem> ReadItem(const Json& info) {
    switch (TypeOfItem(info)) {
        case TileType::Hero:
            return TileFactory::CreateHero(NumberOf(info, "HeroID"), NumberOf(info, "Grade"), NumberOf(info, "Level"));
        case TileType::Obstacle: return TileFactory::CreateObstacle(NumberOf(info, "HeroID"));
        case TileType::Gold: return TileFactory::CreateCoin();
        // An empty slot and any type not handled above both give no item, and SlotWith then leaves
        // the slot vacant.
        default: return nullptr;
    }
}

template <class Slot>
Ref<Slot> SlotWith(const Ref<TileItem>& item) {
    const auto slot = New<Slot>();
    if (item) slot->SetItem(item);
    return slot;
}

}  // namespace

// The outer array holds the columns, and each inner array the slots of one column.
Json TileSlotJsonConverter::Write(const Grid<Ref<TileSlot>>& slots) {
    return slots.Select([](const List<Ref<TileSlot>>& column) { return Json(column.Select(WriteSlot)); });
}

Grid<Ref<TileSlot>> TileSlotJsonConverter::Read(const Json& json) {
    // The first column is looked up inside the lambda, so an empty array gives an empty grid
    // without reading json[0].
    return json.AsArray().Select([&](const Json& column) {
        // Mends a crash outside the record's guard: a column longer than the first leaves slots that the board never
        // sets up.
        if (column.Count() != json[0].Count()) throw FormatError("the board's columns differ in length");
        return column.AsArray().Select([](const Json& info) { return SlotWith<TileSlot>(ReadItem(info)); });
    });
}

Json GuardianTileSlotJsonConverter::Write(const List<Ref<GuardianTileSlot>>& slots) {
    return slots.Select([](const Ref<GuardianTileSlot>& slot) {
        const auto hero = slot->GetComponent<Module::TileItemGuardianHero>();
        if (!hero) return ItemInfo(TileType::None);
        // The grade is the same constant for all guardians and is not used when reading.
        return ItemInfo(TileType::GuardianHero, hero->HeroConfig()->Id, Module::TileItemGuardianHero::Grade,
                        hero->LevelConfig()->Level);
    });
}

List<Ref<GuardianTileSlot>> GuardianTileSlotJsonConverter::Read(const Json& json) {
    return json.AsArray().Select([](const Json& info) {
        // Other types give an empty slot rather than being skipped, so the list keeps its length
        // and each guardian its position.
        if (TypeOfItem(info) != TileType::GuardianHero) return New<GuardianTileSlot>();
        return SlotWith<GuardianTileSlot>(
            TileFactory::CreateGuardianHero(NumberOf(info, "HeroID"), NumberOf(info, "Level")));
    });
}

Json SkillListJsonConverter::Write(const List<Ref<SkillValueConfig>>& skills) {
    return skills.Select([](const Ref<SkillValueConfig>& row) { return row->Id; });
}

List<Ref<SkillValueConfig>> SkillListJsonConverter::Read(const Json& json) {
    List<Ref<SkillValueConfig>> skills;
    // A null in the record gives an empty list.
    if (json.IsNull()) return skills;
    for (const Json& id : json.AsArray()) {
        // An id whose row is no longer in the table is dropped. The rest keep their order, but the
        // list may come back shorter.
        if (const auto row = ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(id.AsInt())) skills.Add(row);
    }
    return skills;
}

Json PropertyDataJsonConverter::Write(const List<Ref<PropertyData>>& properties) {
    // Parse has to understand what ToString writes, so the two must change together.
    return properties.Select([](const Ref<PropertyData>& property) { return property->ToString(); });
}

List<Ref<PropertyData>> PropertyDataJsonConverter::Read(const Json& json) {
    if (json.IsNull()) return {};
    return json.AsArray().Select([](const Json& text) { return PropertyData::Parse(text.AsString()); });
}

}  // namespace App::GamePlay::LevelRecord
