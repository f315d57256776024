// The four slots beside the board's corners in which guardian heroes stand.
#include "battle/board/BoardGuardian.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/TileFactory.h"
#include "battle/skills/SkillSet.h"

namespace App::GamePlay {

using ChapterSource::GuardianHeroData;

namespace {

constexpr Vector2 ArrivalOffset{0, 0.1f};

bool IsGuardianField(int fieldId) {
    return fieldId > static_cast<int>(SkillField::HeroGuardianFieldStart) &&
           fieldId < static_cast<int>(SkillField::HeroGuardianFieldEnd);
}

}  // namespace

BoardGuardian::BoardGuardian(const Ref<GamePlay::Game>& game) : _game(game) {
    for (int i = 0; i < SlotCount; ++i) _tileSlot.Add(New<Tiles::GuardianTileSlot>());
}

Ref<Board> BoardGuardian::Board() const {
    return _game->Board();
}

Vector2Int BoardGuardian::SlotIndex(int slot) const {
    return {slot % 2 == 0 ? -1 : Board()->ColumnCount(), slot < 2 ? 0 : Board()->RowCount() - 1};
}

void BoardGuardian::InitSlots() {
    const auto heroes = _game->ChapterDataSource()->GuardianHeroes();
    if (!heroes || !heroes->Any([](const GuardianHeroData& hero) { return hero.Effective(); })) return;
    // Mends a crash: every one of the four slots is loaded, also those beyond the chapter's guardians.
    for (int i = 0; i < SlotCount; ++i) _tileSlot[i]->Init(Game(), SlotIndex(i));
    _initialized = true;
}

void BoardGuardian::CheckRestored() {
    // Mends a stalled fight: a damaged record's extra guardians would stand in a slot that is nowhere.
    if (_tileSlot.Count() > SlotCount) throw FormatError("the board keeps four guardian slots");
    if (_initialized) return;
    // Mends a stalled fight: guardians saved before the chapter lost its own would join the fight without views.
    for (const auto& slot : ValidSlots()) {
        slot->Item()->Recycle();
        slot->SetItem(nullptr);
    }
}

void BoardGuardian::LoadSlots() {
    if (!_initialized) return;
    for (const auto& slot : _tileSlot) {
        slot->Load();
        if (!slot->Vacant()) slot->Place(slot->Item());
    }
}

void BoardGuardian::AddRow() {
    if (!_initialized) return;
    InitSlots();
    for (const auto& slot : _tileSlot) {
        slot->RefreshPosition();
        if (!slot->Vacant()) slot->Item()->GetTransform()->SetPosition(slot->Position());
    }
}

List<Ref<Tiles::GuardianTileSlot>> BoardGuardian::ValidSlots() const {
    return _tileSlot.Where([](const auto& slot) { return !slot->Vacant(); });
}

void BoardGuardian::OnSkillLearned(int heroId, int fieldId) {
    if (!IsGuardianField(fieldId) || heroId <= 0 || !_initialized) return;
    const auto heroes = _game->ChapterDataSource()->GuardianHeroes();
    if (!heroes) return;
    const int slot = heroes->FindIndex([&](const GuardianHeroData& hero) { return hero.ID == heroId; });
    if (!_tileSlot.HasIndex(slot) || !_tileSlot[slot]->Vacant()) return;
    CreateHero(slot);
    _game->SkillSet()->AddGuardianPassiveSkills((*heroes)[slot]);
}

void BoardGuardian::CreateHero(int slot) {
    if (!_initialized) return;
    const GuardianHeroData hero = (*_game->ChapterDataSource()->GuardianHeroes())[slot];
    const Ref<Tiles::TileItem> item = TileFactory::CreateGuardianHero(hero.ID, hero.Level);
    const Ref<Tiles::TileSlot> place = _tileSlot[slot];
    if (!place->Vacant()) place->Item()->Recycle();
    place->Place(item);
    item->GetTransform()->SetPosition(place->Position() + ArrivalOffset);
    if (_game->FightGround()->Fighting()) _game->FightGround()->CreateHeroInFighting(place);
}

}  // namespace App::GamePlay
