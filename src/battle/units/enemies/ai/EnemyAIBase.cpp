/*
 * Gates the per-frame work of an enemy's behaviours: OnStartFight clears Block and enables the
 * component, and Update then reaches OnUpdate only while nothing blocks and the battle is not
 * paused.
 */
#include "battle/units/enemies/ai/EnemyAIBase.h"

#include "battle/Game.h"
#include "battle/units/enemies/Enemy.h"

namespace App::GamePlay::AI {

EnemyAIBase::~EnemyAIBase() = default;

const Ref<Enemy>& EnemyAIBase::Owner() const {
    if (!_owner) _owner = GetComponent<Enemy>();
    return _owner;
}

Ref<GamePlay::Game> EnemyAIBase::Game() const {
    return Owner()->Game();
}

void EnemyAIBase::OnStartFight(const Ref<GamePlay::Game>& game) {
    Block = 0;
    SetEnabled(true);
}

void EnemyAIBase::Update() {
    if (Block > 0) return;
    const Ref<GamePlay::Game> game = Game();
    if (game && !game->Pause()) OnUpdate();
}

float EnemyAIBase::AwayFromTower() const {
    return Game()->ReverseY ? -1 : 1;
}

void EnemyCreatorInfo::SetCreator(int id, const Map<int, float>& fields) {
    _id = id;
    // Handing over {1: 5} and later {1: 9} leaves 5, although the id becomes the later one.
    for (const auto& [field, value] : fields) _fields.TryAdd(field, value);
}

bool EnemyCreatorInfo::TryGetSkillValue(int field, float& value) const {
    value = _fields.GetOrDefault(field);
    return _fields.ContainsKey(field);
}

void EnemyCreatorInfo::OnDied(bool forced) {
    // Without this clearing, the next life would keep the old values, since SetCreator does not
    // overwrite them.
    _id = 0;
    _fields.Clear();
}

}  // namespace App::GamePlay::AI
