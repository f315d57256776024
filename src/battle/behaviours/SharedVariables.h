// The types of tree variable that carry the objects of a battle.
#pragma once

#include "engine/behaviour/TreeTask.h"
#include "foundation/Prelude.h"

class SkillStatusBar;

namespace App::GamePlay {

class BoomVFXController;
class Enemy;
class FightElement;
class FireOut;
class Game;
class Hero;
class HeroGlobal;
class Lord;
class ProgressBar;
class VFXController;
enum class BuffProviderType;
enum class LordAttributeField;
enum class SkillField;

namespace Buff {
class EnemyDotBuff;
enum class EnemyBuffType;
}  // namespace Buff

}  // namespace App::GamePlay

namespace App::GamePlay::Behaviors {

using namespace Engine::Trees;

using SharedComponent = Shared<Ref<Component>>;
using SharedElement = Shared<Ref<FightElement>>;
using SharedEnemy = Shared<Ref<Enemy>>;
using SharedEnemyDotBuff = Shared<Ref<Buff::EnemyDotBuff>>;
using SharedFireOut = Shared<Ref<FireOut>>;
using SharedHero = Shared<Ref<Hero>>;
using SharedLordField = Shared<LordAttributeField>;
using SharedSkillField = Shared<SkillField>;

using SharedBuffProviderTypeList = SharedList<BuffProviderType>;
using SharedElementList = SharedList<Ref<FightElement>>;
using SharedEnemyBuffTypeList = SharedList<Buff::EnemyBuffType>;
using SharedEnemyList = SharedList<Ref<Enemy>>;
using SharedFireOutList = SharedList<Ref<FireOut>>;
using SharedFloatList = SharedList<float>;
using SharedHeroList = SharedList<Ref<Hero>>;
using SharedIntList = SharedList<int>;
using SharedVector2List = SharedList<Vector2>;

/// A copy of the items, which is safe to walk while handlers edit the list. Empty for a parameter without a list.
template <class T>
List<T> ItemsOf(const SharedList<T>& parameter) {
    return parameter ? List<T>(*parameter) : List<T>();
}

/// The list itself, to be edited. A parameter without one is given an empty list.
template <class T>
List<T>& ListOf(SharedList<T>& parameter) {
    if (!parameter) parameter = NewList<T>();
    return *parameter;
}

/// Cuts the parameters off from their variables, and leaves them at zero or none.
template <class... T>
void ResetParameters(Shared<T>&... parameters) {
    (parameters.Replace({}), ...);
}

}  // namespace App::GamePlay::Behaviors

namespace GameCore::Behaviors {

using namespace App::GamePlay;
using namespace App::GamePlay::Behaviors;

using SharedBoomVFXController = Shared<Ref<BoomVFXController>>;
using SharedProgressBar = Shared<Ref<ProgressBar>>;
using SharedSkillStatusBar = Shared<Ref<::SkillStatusBar>>;
using SharedVFXController = Shared<Ref<VFXController>>;
/// Board cells, as column and row.
using SharedVector2IntList = SharedList<Vector2Int>;

}  // namespace GameCore::Behaviors

namespace App::GamePlay::Behaviors {

using GameCore::Behaviors::SharedBoomVFXController;
using GameCore::Behaviors::SharedProgressBar;
using GameCore::Behaviors::SharedSkillStatusBar;
using GameCore::Behaviors::SharedVector2IntList;
using GameCore::Behaviors::SharedVFXController;

}  // namespace App::GamePlay::Behaviors
