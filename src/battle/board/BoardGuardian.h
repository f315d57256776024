// The four slots beside the board's corners in which guardian heroes stand.
#pragma once

#include "base/Marks.h"
#include "battle/board/TileSlot.h"

namespace App::GamePlay {

class Board;
class Game;

/// Slot k belongs to entry k of the chapter's guardian heroes; entries past the fourth are ignored.
/// In a chapter without guardians nothing here has any effect.
class BoardGuardian : public Object {
public:
    static constexpr int SlotCount = 4;

    explicit BoardGuardian(const Ref<GamePlay::Game>& game);

    void InitSlots();
    /// Throws when a saved board has other than four slots; drops saved guardians that its chapter now lacks.
    void CheckRestored();
    void LoadSlots();
    /// Follows the board after it has grown.
    void AddRow();
    /// The first guardian skill of a hero calls that hero to its slot.
    void OnSkillLearned(int heroId, int fieldId);

    /// The slots that hold a hero.
    List<Ref<Tiles::GuardianTileSlot>> ValidSlots() const;
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    Ref<GamePlay::Board> Board() const;

private:
    Vector2Int SlotIndex(int slot) const;
    void CreateHero(int slot);

    Weak<GamePlay::Game> _game;
    SAVED ENCODED_BY(GuardianTileSlotJsonConverter) List<Ref<Tiles::GuardianTileSlot>> _tileSlot;
    bool _initialized = false;
};

}  // namespace App::GamePlay
