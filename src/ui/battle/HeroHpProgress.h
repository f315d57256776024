// The hit-point bar over a hero.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Engine {
class SpriteRenderer;
}
namespace App::GamePlay {
class Hero;
}

namespace App::GamePlay::UI {

class HeroHpProgress : public Engine::Component {
public:
    void Init(const Ref<Hero>& hero);
    /// A full or an empty bar is hidden.
    void SetHpProgress(float hpProgress);
    /// Shows the marker while the hero has a shield.
    void SetShield();

private:
    Ref<SpriteRenderer> _hpRenderer;
    Ref<GameObject> _shield;
    Weak<Hero> _owner;
};

}  // namespace App::GamePlay::UI
