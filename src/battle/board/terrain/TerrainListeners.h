// The interfaces through which the board and the battle reach terrains.
#pragma once

#include "battle/board/TileCapabilities.h"

namespace App::GamePlay {
class Hero;
}

namespace App::GamePlay::Tiles::Module {

class ISlotCanFillModifier {
public:
    virtual ~ISlotCanFillModifier() = default;
    virtual bool CanFill() const = 0;
};

class ISlotInteractableModifier {
public:
    virtual ~ISlotInteractableModifier() = default;
    virtual bool SlotMovable() const = 0;
};

class ITileItemMergeBlockModifier {
public:
    virtual ~ITileItemMergeBlockModifier() = default;
    virtual bool MergeBlocked() const = 0;
};

class ITileItemChangeListener {
public:
    virtual ~ITileItemChangeListener() = default;
    virtual void TileItemChanged(const Ref<TileSlot>& slot) = 0;
};

class IHeroCreateListener {
public:
    virtual ~IHeroCreateListener() = default;
    /// The hero item on the cell has made its fighting unit.
    virtual void OnHeroCreated(const Ref<GamePlay::Hero>& hero) = 0;
};

class IFightListener {
public:
    virtual ~IFightListener() = default;
    /// Only on a cell whose item fights.
    virtual void StartFight() = 0;
    /// On every cell.
    virtual void EndFight() = 0;
};

class IBeforeFightStartListener {
public:
    virtual ~IBeforeFightStartListener() = default;
    virtual void OnBeforeFightStart() = 0;
};

class IDayChangeListener {
public:
    virtual ~IDayChangeListener() = default;
    /// Before the board is refilled for the new day.
    virtual void OnDayChanged(int day) = 0;
};

class IElementMatchedListener {
public:
    virtual ~IElementMatchedListener() = default;
    /// A match that covers the cell has merged.
    virtual void OnMatched(const List<Vector2Int>& matchedIndexes) = 0;
};

/// For a terrain whose effect must follow when two items change places during a fight.
class IPersistentEffectTerrain {
public:
    virtual ~IPersistentEffectTerrain() = default;
    virtual void CancelEffectInFighting() = 0;
    virtual void ResumeEffectInFighting() = 0;
};

}  // namespace App::GamePlay::Tiles::Module
