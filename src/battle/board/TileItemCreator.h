// Who decides which item enters the board next: a weighted draw, or a tutorial's fixed sequence.
#pragma once

#include "battle/board/TileItem.h"

class TileCreatorWeightConfig;

namespace App::GamePlay::Tiles::Module {

class ITileItemCreator {
public:
    virtual ~ITileItemCreator() = default;
    /// A loaded item; empty when this creator has none for the column.
    virtual Ref<TileItem> CreateItem(const Ref<GamePlay::Game>& game, int column) = 0;
};

}  // namespace App::GamePlay::Tiles::Module

namespace App::GamePlay::Tiles {

/// Draws heroes and coins. A kind grows likelier the longer it has been neither drawn nor merged.
class TileItemCreator : public Object, public Module::ITileItemCreator {
public:
    /// The saved level holds these numbers.
    enum class TileType { None, Hero, Gold, GuardianHero, Box, Obstacle };

    class TileInfo : public Object {
    public:
        int Weight() const;

        TileType Type = TileType::None;
        int HeroID = 0;
        int Level = 0;
        Ref<TileCreatorWeightConfig> Config;
        int WeightAdded1 = 0;  ///< Grows by moves.
        int WeightAdded2 = 0;  ///< Grows by merges.
        int WeightAdded3 = 0;  ///< Cancels the kind.
    };

    /// `appearHero` maps hero id to level. Throws when the weight table has too few rows.
    void Init(const Ref<GamePlay::Game>& game, const Map<int, int>& appearHero);
    Ref<TileItem> CreateItem(const Ref<GamePlay::Game>& game, int column) override;

    /// Once per move of the player.
    void CalculateCreateWeightAdded();
    /// Once per merge; 0 stands for coins.
    void CalculateHeroMergeWeightAdded(int heroID);
    /// No coin is drawn for the rest of the battle.
    Task<> CancelCreateGoldItem(CancellationToken cancellationToken);

private:
    void AddTileInfo(TileType type, int heroID, int level);
    bool HasLearnedToCancelGold() const;

    Weak<GamePlay::Game> _game;
    List<Ref<TileInfo>> _tileInfos;
    Ref<TileInfo> _goldTileInfo;
    List<int> _heroIndexes;
    int _heroWeightLoopIndex = -1;
    int _heroCount = 0;
};

}  // namespace App::GamePlay::Tiles

namespace App::GamePlay {

/// Replays a queue of items for each column.
class TileItemCustomCreator : public Object, public Tiles::Module::ITileItemCreator {
public:
    struct TileItemInfo {
        int type = 0;  ///< 0 for a coin, 1 for a hero.
        int heroID = 0;
        int grade = 0;
        int level = 0;
    };

    /// "heroID:grade:level"; hero 0 is a coin. Columns must be begun in ascending order.
    void AddTileItem(const std::string& param, int column);
    Ref<Tiles::TileItem> CreateItem(const Ref<Game>& game, int column) override;

private:
    List<ListRef<TileItemInfo>> _tileItems;
};

/// Like `TileItemCustomCreator`, with heroes named by their place in the line-up.
class TileItemCustomLayoutCreator : public Object, public Tiles::Module::ITileItemCreator {
public:
    struct TileItemInfo {
        int index = 0;
        int grade = 0;
    };

    /// "index:grade"; an index outside the line-up is a coin.
    void AddTileItem(const std::string& param, int column);
    Ref<Tiles::TileItem> CreateItem(const Ref<Game>& game, int column) override;

private:
    List<ListRef<TileItemInfo>> _tileItems;
};

}  // namespace App::GamePlay
