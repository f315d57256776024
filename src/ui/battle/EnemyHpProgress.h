// The bar over a boss: one colour for each stage, with its shield marker and resistance icons.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace Engine
namespace App::GamePlay {
class Enemy;
}
namespace App::UI::Common {
class GameObjectLayout;
}

namespace App::GamePlay::UI {

class EnemyHpProgress : public Engine::Component {
public:
    void Init(const Ref<Enemy>& enemy);
    void SetStage(int stageIndex, int stageCount, const List<int>& enemyExtraType);
    void SetHpProgress(float progress);
    /// Shows the marker while the enemy has a shield.
    void SetShield();
    void SetBuffResistanceIcon();

private:
    Ref<SpriteRenderer> _spriteRenderer;
    /// The bar beneath, which shows through as this one empties.
    Ref<SpriteRenderer> _nextSpriteRenderer;
    Ref<WorldText> _text;
    List<Ref<Sprite>> _bars;
    Ref<GameObject> _shield;
    Ref<App::UI::Common::GameObjectLayout> _buffResistanceLayout;
    Ref<GameObject> _buffIconTemplate;
    Weak<Enemy> _owner;
};

}  // namespace App::GamePlay::UI
