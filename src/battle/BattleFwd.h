// The names of a battle's classes, for headers that only pass them along.
#pragma once

// Declares classes without defining them, which is enough for references, pointers and template
// arguments in a header. Code that creates one, calls its members or derives from it must include
// the full definition. A declaration has to stay in the namespace of its definition, or it names a
// different type: the first group is global, and the others belong to `App::GamePlay` or a
// namespace nested in it.
class AssetRef;
class ChapterConfig;
class GamePlayConst;
class GameViewConst;
class HeroConfig;
class SceneConfig;
class SkillValueConfig;

namespace App::GamePlay {

class AsyncOperator;
class Board;
class BoardFiller;
class DamageShowSystem;
class Enemy;
class EnemyRefresher;
class FightGround;
class FireOutFactory;
class Game;
class GameData;
class GameSkillData;
class GoalCenter;
class HeroGlobal;
class IAttacker;
class ItemDestroyer;
class ItemMover;
class LordItem;
class MergeSolver;
class MergeTip;
class PropertyCollectionCenter;
class SceneBackground;
class SceneTransfer;
class SkillSet;
class TileItemHighlighter;
class Tower;

namespace AutoMerge {
class AutoMergeCore;
}
namespace Buff {
class GameBuffSet;
}
namespace ChapterSource {
class IChapterController;
class IChapterDataSource;
class IChapterRewardSource;
class IChapterWave;
class IChapterWaveSource;
}  // namespace ChapterSource
namespace EnemySearch {
class EnemyQuerySystem;
}
namespace Rules {
class RuleCenter;
}
namespace Tiles {
class TileItem;
class TileSlot;
}  // namespace Tiles
namespace Tween {
class ItemCreateAsyncJob;
class ItemDestroyAsyncJob;
class ItemsMoveAsyncJob;
}  // namespace Tween

}  // namespace App::GamePlay
